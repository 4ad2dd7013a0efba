/*
 * Shows the chance of each card grade at one collection level and lets the player step through the
 * levels. The popup opens at the level reached by the side that the popup's data name gives. The
 * rows are built once, and a step only replays their hop and rewrites their texts and opacity. The
 * level being viewed is kept in _lv alone, so browsing leaves the player's own level as it is.
 */
#include "cards/gatcha_percent.h"

#include <fmt/format.h>

#include "cards/card_layouts.h"
#include "cards/card_look.h"
#include "cards/card_side.h"
#include "flow/popup_host.h"
#include "widgets/readouts.h"

namespace tavern {

using namespace widgets;

void GatchaPercent::OnEnable() {
    _lv = CardSide::Named(PopupHandler::instance->dataName).CollectLv();
    SetGrade();
}

void GatchaPercent::OnTouch(bool isAfter) {
    PlayUi("Btn");
    const int next = _lv + (isAfter ? 1 : -1);
    // Levels run from 1 to the number of table rows. A step past either end makes the click sound
    // but changes nothing else.
    if (next < 1 || next > GatchaPercentData::CountEntities()) return;
    _lv = next;
    PlayAnim();
    SetGrade();
}

std::string GatchaPercent::GetPercent(int value) {
    // One millionth is 0.0001 percent, so four decimals show each share exactly: 12345 becomes
    // 1.2345 and 1000000 becomes 100.0000.
    return InReadingOrder({fmt::format("{:.4f}", value * 1e-4), "%"});
}

void GatchaPercent::SetGrade() {
    constexpr float kImpossibleAlpha = 0.45f;
    // Levels count from 1 and table rows from 0. The row is used without a check, so _lv must stay
    // within the table, as OnTouch sees to when stepping.
    const GatchaPercentData& level = *GatchaPercentData::GetEntity(_lv - 1);
    gradeText->SetText(TwoToneLevelText(_lv));
    for (int i = 0; i < kCardGradeCount; ++i) {
        const int share = level.Share(i + 1);
        gradeP[i]->SetText(GetPercent(share));
        gradeAnim[i]->alpha = share > 0 ? 1 : kImpossibleAlpha;
    }
}

void GatchaPercent::PlayAnim() {
    for (int i = 0; Node * row : gradeAnim) {
        // A quick second tap can catch a row in mid-hop. The old motion is dropped and the new one
        // starts from 0, so the offsets don't add up.
        tween::Kill(*row);
        tween::Sequence(*row)
            .AppendInterval(0.02 * i++)
            .Append(tween::MoveY(*row, -20, 0.1).From(0).SetEase(Ease::outCubic))
            .Append(tween::MoveY(*row, 0, 0.2).SetEase(Ease::outBounce));
    }
}

void BuildGatchaPercent(Node& host) {
    constexpr float kRowsTop = 168;
    constexpr float kRowPitch = 60;
    auto popup = Popup(host, "GatchaPercent", {.title = "GInfo_Title", .height = 748, .dark = true});
    auto& self = popup.Add<GatchaPercent>();
    Node& body = popup.body;

    Text(body.AddChild("Context").Top(4, 54), Tr("GInfo_Context"), {.wrap = true});
    Text(body.AddChild("Name").Top(62, 28), Tr("GInfo_Name"),
         {.size = theme::kSmallSize, .color = theme::kMuted});
    self.gradeText = &Stepper(
        body.AddChild("Level").Top(92, 58, 100, 100), [&self](bool isNext) { self.OnTouch(isNext); },
        theme::kWhite);

    for (int i = 0; i < kCardGradeCount; ++i) {
        // The pitch of 60 leaves 6 between rows 54 high: the third one spans 288 to 342.
        Node& slot = body.AddChild(fmt::format("Grade{}", i + 1)).Top(kRowsTop + i * kRowPitch, 54);
        Node& row = slot.AddChild("Row").Fill();
        Picture(row.AddChild("Frame").Pin(anchor::left, {}, {54, 54}), fmt::format("card/back_{}", i + 1));
        const NameValue line = NameValueRow(row.AddChild("Line").Fill({.left = 62}), GradeName(i + 1), false);
        line.name->color = GradeColor(i + 1);
        line.value->color = theme::kWhite;
        line.name->size = line.value->size = theme::kNameSize;
        MirrorForArabic(row);
        self.gradeAnim[i] = &row;
        self.gradeP[i] = line.value;
    }
    Text(body.AddChild("Detail").Bottom(0, 50), Tr("GInfo_Detail"),
         {.size = theme::kSmallSize, .color = theme::kMuted, .wrap = true});
}

}  // namespace tavern
