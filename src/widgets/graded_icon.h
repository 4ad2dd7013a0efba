#pragma once

#include <string_view>

#include "engine/render/image.h"

namespace tavern::widgets {

// The icon of an upgrade or an achievement: a background, its subject and the frame of its grade.
struct GradedIcon {
    // Dresses a square node. It starts as the placeholder.
    static GradedIcon On(Node& node);

    // For a row of UpgradeData or AchieveData.
    template <class Row>
    void Show(const Row& row) const {
        Show(row.BgImage, row.IconImage, row.GradeImage);
    }
    void Show(std::string_view background, std::string_view subject, std::string_view grade) const;
    // The placeholder for something not reached yet.
    void ShowNone() const { Show("None", "None", "None"); }

    Image* bgImage = nullptr;
    Image* iconImage = nullptr;
    Image* iconGrade = nullptr;
};

}  // namespace tavern::widgets
