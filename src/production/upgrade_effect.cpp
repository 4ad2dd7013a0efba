/*
 * Raises a small panel over a row, writes the percentage gained in it, then fades and destroys it.
 * Write reads IncreaseCount while the panel is being built, so the caller has to set it before
 * calling ShowUpgradeEffect. The first letter of the row's name picks the wording and the scale.
 */
#include "production/upgrade_effect.h"

#include <algorithm>
#include <limits>

#include "engine/tween.h"
#include "production/bonus_percent.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

// The fade ends at 1.6 + 0.6 = 2.2 seconds, so the node is destroyed only after it has faded out.
constexpr double kShownSeconds = 2.4;
// The wall's gain is written out in full for as long as that fits.
constexpr double kLargestInFull = 1e9;
constexpr float kWidth = 160;
constexpr float kFacilityScale = 2;
constexpr float kStaffScale = 1.8f;
constexpr widgets::TextLook kLook{.size = 17, .color = theme::kCream, .outline = true};

void Write(Node& effect, const std::string& rowName) {
    // Hundreds of milestones at once outgrow a double.
    const BigAmount gain =
        BonusPercent(std::min(DataManager::instance->IncreaseCount, std::numeric_limits<double>::max()));
    const std::string amount = GoldStringChanger::GetGoldString(gain);
    if (rowName.starts_with('E')) {
        widgets::Text(effect, InReadingOrder({Tr("BonusEffectText"), " + ", amount, "%"}), kLook);
    } else if (rowName.starts_with('G')) {
        widgets::IconAndAmount(effect, "ui/power", kLook)
            .amount->SetText(InReadingOrder({"+", " ", amount, "%"}));
    } else {
        const std::string figures = gain < kLargestInFull ? FormatN0(gain.ToDouble()) : amount;
        widgets::IconAndAmount(effect, "ui/heart", kLook)
            .amount->SetText(InReadingOrder({"+", " ", figures, "%"}));
    }
}

}  // namespace

void ShowUpgradeEffect(Node& row) {
    // Rows that are neither E nor G, such as the wall's, swell by the staff scale.
    const float scale = row.name.starts_with('E') ? kFacilityScale : kStaffScale;
    // The row's width is divided by the scale so that the swollen panel is no wider than the row:
    // at scale 2 a row of 300 gives 150, and one of 400 stops at 160.
    Node& effect = row.AddChild("UpgradeEffect").Sized({std::min(kWidth, row.Size().x / scale), 30});
    widgets::Panel(effect, theme::kRose, Shape::kRound).SetOutline(1.5f, theme::kLantern);
    effect.sortOrder = 1;
    Write(effect.AddChild("Gain").Fill({8, 0, 8, 0}), row.name);
    tween::Sequence(effect)
        .Insert(0.2, tween::Scale(effect, scale, 1.5).From(0).SetEase(Ease::outQuart))
        .Insert(0.2, tween::MoveY(effect, -row.Size().y / 4, 1.5).SetEase(Ease::outQuart))
        .Insert(1.6, tween::Fade(effect, 0, 0.6).SetEase(Ease::outQuart))
        .InsertCallback(kShownSeconds, [&effect] { effect.Destroy(); });
}

}  // namespace tavern
