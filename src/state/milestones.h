#pragma once

namespace tavern {

// Where a level stands among the milestones that multiply a row's income or serving power.
struct Milestones {
    int reached = 0;
    int levelsToNext = 0;
    // From the last milestone to the next, 0 to 1.
    float progress = 0;

    // Levels 5, 15 and 30, and every 20 levels from there.
    static constexpr Milestones OfFacility(int level) {
        if (level < 5) return Every(5, level, 0);
        if (level < 15) return Every(10, level - 5, 1);
        if (level < 30) return Every(15, level - 15, 2);
        return Every(20, level - 30, 3);
    }

    static constexpr Milestones OfStaff(int level) { return Every(10, level, 0); }

private:
    static constexpr Milestones Every(int step, int levels, int earlier) {
        const int past = levels % step;
        return {earlier + levels / step, step - past, static_cast<float>(past) / static_cast<float>(step)};
    }
};

}  // namespace tavern
