#include "rewards/achieve_texts.h"

#include "state/gold_string_changer.h"
#include "widgets/words.h"

namespace tavern {

std::string AchieveValueText(Achieve counter, const BigAmount& value) {
    switch (counter) {
        case Achieve::playTimer: return GoldStringChanger::GetTimeString(value.ToInt());
        case Achieve::bestIncGold:
        case Achieve::bestGetGold:
        case Achieve::accumulateRebirthPoint: return GoldStringChanger::GetGoldString(value);
        default: return FormatN0(value.ToDouble());
    }
}

std::string AchieveGoalText(const AchieveData& tier, std::string_view target) {
    // The tiers of a ladder share one text, under the start of their names.
    constexpr size_t kLadderNameLength = 6;
    return Tr(tier.name.substr(0, kLadderNameLength) + "_C", target);
}

}  // namespace tavern
