/*
 * Builds the skill bar, its cut-ins, the list controls and the total-power plate, and hands the
 * components the nodes they drive. BuildListHeaders makes the skill bar first, because its
 * BuildState holds the cut-ins that BuildCutIns fills in next. The hub's buildSimple and
 * guardianSimple are dereferenced on the way, so they must be set beforehand. BuildChallengeSkills
 * makes a second bar that borrows the cut-ins of the first and so has to run later.
 */
#include <fmt/format.h>

#include "defence/skill_cut_in.h"
#include "defence/skill_reset_popup.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/build_state.h"
#include "production/detail_info.h"
#include "production/guardian_state.h"
#include "production/information_popup.h"
#include "production/list_header.h"
#include "production/simple_change_btn.h"
#include "production/skill_button.h"
#include "state/data_manager.h"
#include "widgets/buttons.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr Vec2 kSkillSize{66, 66};
constexpr float kSkillPitch = 71;
constexpr Vec2 kSmallButtonSize{50, 50};
constexpr Vec2 kBulkButtonSize{148, 60};
// Between the bulk-buy button and the switch there is room for the card button.
constexpr float kSwitchFromRight = 238;
constexpr float kCutInHeight = 320;
constexpr float kStandCutInHeight = 216;
constexpr float kCompactStandCutInHeight = 162;

// Lays the buttons from firstSkill onward 71 units apart. They are appended, so entry 0 of
// `buttons` is firstSkill, which need not be skill 0. After the loop `place` is one pitch past the
// last button, where the reset goes: with three buttons, 213 units beyond the margin.
BuildState& BuildSkillBar(Node& strip, int firstSkill) {
    Node& bar = strip.AddChild("Skills").Fill();
    auto& self = bar.Add<BuildState>();
    Vec2 place{theme::kMargin, 0};
    for (int index = firstSkill; index < kSkillCount; ++index, place.x += kSkillPitch) {
        Node& node = bar.AddChild(fmt::format("Skill{}", index + 1)).Pin(anchor::left, place, kSkillSize);
        SkillButton& button = BuildSkillButton(node, index);
        Tappable(node, [&self, &button] { self.SkillTouch(button); });
        self.buttons.push_back(&button);
    }

    self.resetCover = &bar.AddChild("ResetCover").Pin(anchor::left, place, kSmallButtonSize);
    Panel(*self.resetCover, theme::kBar.WithAlpha(0.45f), Shape::kRound);
    Picture(self.resetCover->AddChild("Icon").Fill(12), "ui/lock").color.a = 0.25f;
    // Shares the cover's place but starts hidden, so the dimmed lock is what shows at first.
    self.resetBtn = &bar.AddChild("Reset").Hidden().Pin(anchor::left, place, kSmallButtonSize);
    IconButton(*self.resetBtn, "ui/refresh", [&self] { self.CallSkillResetPopup(); });
    return self;
}

// The auto-tap's cut-in lies over the stand, and the others over the battlefield.
void BuildCutIns(const MainScreen& screen, BuildState& skills) {
    // Both bands are built for skill 0: the taller for the normal stand, the other for the compact
    // one.
    const auto overStand = [&](const char* name, float height) {
        Node& band = screen.buildPage->AddChild(name).Top(kListHeaderHeight, height);
        band.sortOrder = 2;
        return &BuildSkillCutIn(band, 0);
    };
    skills.cutIns[0] = overStand("Skill1CutIn", kStandCutInHeight);
    skills.skill1CutinSimple = overStand("Skill1CutInSimple", kCompactStandCutInHeight);

    // The battlefield's anchors, position and size are copied once, so it must be laid out before
    // this runs, and a later change to it does not reach the cut-ins.
    Node& field = screen.banners->AddChild("CutIns");
    field.anchorMin = screen.battle->anchorMin;
    field.anchorMax = screen.battle->anchorMax;
    field.At(screen.battle->position).Sized(screen.battle->size);
    // Starts at 1 because slot 0 was filled above.
    for (int index = 1; index < kSkillCount; ++index) {
        Node& band = field.AddChild(fmt::format("Skill{}CutIn", index + 1)).Bottom(0, kCutInHeight);
        skills.cutIns.at(index) = &BuildSkillCutIn(band, index);
    }
}

// Answers with the bulk-buy button, which an upgrade reveals.
Node& BuildListControls(Node& header, UpgradeBtnGrade& mode, const char* captionKey, SimpleChangeBtn& lists) {
    // ListHeader keeps a reference to `mode`, which must therefore outlive the header; the callers
    // pass fields of the data manager.
    auto& self = header.Add<ListHeader>(mode, captionKey);
    self.simpleBtn =
        &header.AddChild("Compact").Hidden().Pin(anchor::right, {-kSwitchFromRight, 0}, kSmallButtonSize);
    BuildCompactSwitch(*self.simpleBtn, lists);

    Node& bulk = header.AddChild("Bulk").Hidden().Pin(anchor::right, {-theme::kMargin, 0}, kBulkButtonSize);
    // The caption starts empty; ListHeader writes it from the mode.
    self.upgradeBtnText = TextButton(bulk, {}, Tone::plain, [&self] { self.OnChangeState(); }).caption;
    self.upgradeBtnText->wrap = !IsRightToLeft();
    self.upgradeBtnText->size = theme::kBodySize;
    return bulk;
}

void BuildTotalPower(Node& header) {
    Node& plate = header.AddChild("TotalPower").Pin(anchor::left, {theme::kMargin, 0}, {330, 66});
    Panel(plate, theme::kBar.WithAlpha(0.6f));
    Node& icon = plate.AddChild("Icon").Pin(anchor::left, {10, 0}, {50, 50});
    Picture(icon, "ui/power");
    icon.Add<Pulse>(1.08f, 0.9f);
    Text(plate.AddChild("Name").Top(4, 25, 70, 12), Tr("StateAtkName"),
         {.size = theme::kSmallSize, .color = theme::kMuted, .align = Align::start});
    plate.Add<GuardianState>().atkAmountText =
        &Text(plate.AddChild("Amount").Bottom(3, 37, 70, 12), {},
              {.size = 28, .color = theme::kLantern, .align = Align::start});
    MirrorForArabic(plate);
}

}  // namespace

void BuildChallengeSkills(Node& strip) {
    // Starting at the last skill gives a bar of one button. The cut-in pointers are copied, so
    // both bars drive the same nodes.
    BuildSkillBar(strip, kSkillCount - 1).cutIns = GameManager::instance->buildState->cutIns;
}

void BuildListHeaders(GameManager& hub) {
    MainScreen& screen = hub.screen;
    DataManager& data = *DataManager::instance;

    hub.buildState = &BuildSkillBar(*screen.buildHeader, 0);
    BuildCutIns(screen, *hub.buildState);
    screen.unlockables.buildMultiBtn =
        &BuildListControls(*screen.buildHeader, data.buildBtnGrade, "Btn_BuildUpgrade", *hub.buildSimple);

    BuildTotalPower(*screen.foodHeader);
    screen.unlockables.guardianMultiBtn = &BuildListControls(*screen.foodHeader, data.guardianBtnGrade,
                                                             "Btn_GuardianUpgrade", *hub.guardianSimple);

    BuildSkillResetPopup(*screen.subPages);
    BuildInformationPopup(*screen.subPages);
    BuildDetailInfo(*screen.popups);
}

}  // namespace tavern
