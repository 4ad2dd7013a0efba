/*
 * Lays out the power saving screen and hands its labels and nodes to the PowerSaveingMode
 * component, which fills them while the mode is on. Band places a centred strip, Reading puts an
 * icon, a caption and a value in such a strip, and BuildBattery draws the gauge. The screen starts
 * hidden and is reached through hub.savingMode. Its close button ends the mode.
 */
#include "flow/game_manager.h"
#include "services/notice_layout.h"
#include "services/power_saveing_mode.h"
#include "services/settings_layouts.h"
#include "widgets/motions.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr Color kFaint = Color::Hex(0x8d86b3);
constexpr Color kNightLight = Color::Hex(0xa59ec4);

// Offsets are from the middle of the screen and grow downwards, from -420 for the time to 430 for
// the close button.
Node& Band(Node& screen, const char* name, float y, float height, float width = 480) {
    return screen.AddChild(name).At({0, y}).Sized({width, height});
}

// In a strip 480 wide the caption runs from 50 to 260 and the value from 260 to the far edge, so
// they meet without overlapping. A narrower strip would squeeze the caption first. Mirroring comes
// last, when the icon, caption and value are all in the line.
Label& Reading(Node& line, Sprite icon, std::string_view key) {
    Picture(line.AddChild("Icon").Pin(anchor::left, {}, {38, 38}), std::move(icon)).color = kNightLight;
    Text(line.AddChild("Name").Fill({50, 0, 220, 0}), Tr(key), {.color = kFaint, .align = Align::start});
    Label& value = Text(line.AddChild("Value").Fill({260, 0, 0, 0}), {},
                        {.size = 27, .color = theme::kMuted, .align = Align::end});
    MirrorForArabic(line);
    return value;
}

void BuildBattery(Node& line, PowerSaveingMode& self) {
    Node& cell = line.AddChild("Cell").At({-32, 0}).Sized({42, 22});
    Panel(cell, kFaint, 6).SetOutline(2, kFaint).hollow = true;
    Panel(cell.AddChild("Cap").Pin(anchor::right, {5, 0}, {4, 9}), kFaint, 2);
    // The fill hangs in an inner node 4 in from the cell's edges, so its anchor is a share of the
    // inside and not of the outline. The cell is 42 wide and its inside 34; a level of 0.5 gives a
    // bar of 17.
    self.batteryFill = &cell.AddChild("Inside").Fill(4).AddChild("Fill").Fill();
    Panel(*self.batteryFill, theme::kJade, 2);
    self.batteryPercent = &Text(line.AddChild("Percent").At({44, 0}).Sized({80, 30}), {},
                                {.color = kFaint, .align = Align::left});
}

}  // namespace

// It has no ground of its own: the black of an empty screen costs nothing to draw.
void BuildPowerSaving(GameManager& hub) {
    Node& screen = hub.screen.root->AddChild("SavingScreen").Hidden();
    // The screen needs a canvas of its own, beside uiCanvas and not under it, because the mode
    // turns uiCanvas off.
    screen.Add<Canvas>().camera = hub.screen.uiCamera;
    // The component is stored in the hub first and then used through that pointer, so both name
    // the same object.
    auto& self = *(hub.savingMode = &screen.Add<PowerSaveingMode>());

    self.currentTime = &Text(Band(screen, "Time", -420, 120), {}, {.size = 88, .color = theme::kMuted});
    BuildBattery(Band(screen, "Battery", -340, 30), self);
    self.sleeper = &Picture(Band(screen, "Velka", -190, 276, 240));
    self.sleeper->color = kNightLight;
    Text(Band(screen, "Context", -20, 54), Tr("Saving_Context"),
         {.size = theme::kSmallSize, .color = kFaint, .wrap = true});

    self.stageNum = &Text(Band(screen, "Day", 50, 50), {}, {.size = 34, .color = theme::kMuted});
    self.enemyCount = &Reading(Band(screen, "Guests", 116, 48), "face/tiger", "Saving_Guests");
    self.currentGoldCount = &Reading(Band(screen, "Hotteok", 168, 48), "ui/hotteok", "Saving_Gold");
    self.cashAmount = &Reading(Band(screen, "Jade", 220, 48), "ui/jade", "Saving_Cash");
    // Hidden until a reward comes; ShowReward turns it on and off again.
    self.reward = &Band(screen, "Reward", 296, 48).Hidden();
    self.reward->Add<PopIn>();
    self.rewardAmount = &Reading(*self.reward, "ui/gift", "Saving_Reward");
    // Replaces the muted colour that Reading gave the value.
    self.rewardAmount->color = theme::kLantern;

    Node& cancel = Band(screen, "Close", 430, kFooterHeight, 280);
    Panel(cancel, kFaint, Shape::kRound).SetOutline(theme::kOutline, kFaint).hollow = true;
    Text(cancel.AddChild("Caption").Fill({20, 6, 20, 6}), Tr("Saving_Cancle"),
         {.size = theme::kNameSize, .color = theme::kMuted});
    // OffSavingMode comes first, so SetPageState already finds isSavingMode cleared.
    Tappable(cancel, WithClick([&hub, &self] {
                 self.OffSavingMode();
                 hub.SetPageState();
             }));
}

}  // namespace tavern
