/*
 * Builds three notices on the shared notice shape and hangs them on the hub's screen. BuildNotices
 * is the way in; it picks the host node for each builder. A builder makes the frame with
 * BuildNotice, adds a component for the behaviour, gives that component the labels it has to
 * change, and wires the buttons to it. The Notice value is gone when its builder returns, so the
 * button actions capture the component, which stays with the node.
 */
#include "engine/engine.h"
#include "engine/tween.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "flow/popup_host.h"
#include "services/cloud_popup.h"
#include "services/notice_layout.h"
#include "services/save_popup.h"
#include "state/data_manager.h"
#include "widgets/basics.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using widgets::Tone;

constexpr double kRestartSeconds = 0.5;
constexpr float kFootnoteHeight = 84;

// Stands in for the features that need the game clock, and offers to look for it again.
class OfflineModePopup : public Component {
public:
    // SetSaveData runs at once, half a second before the scene is replaced. The tweens are killed
    // before the load, so that none runs on into the title scene.
    void Restart() {
        DataManager::instance->SetSaveData(true, true);
        Invoke(kRestartSeconds, [] {
            tween::KillAll();
            Engine::Current().LoadScene(kTitleScene);
        });
    }
};

// The panel covers the notice's extra node, so the look must have set extraHeight; both callers
// here pass kFootnoteHeight. The text sits 14 in from the sides and 6 from top and bottom, and
// wraps.
void AddFootnote(const Notice& popup, std::string_view textKey) {
    widgets::Panel(popup.extra, theme::kPaper, theme::kButtonCorner);
    widgets::Text(popup.extra.AddChild("Text").Fill({14, 6, 14, 6}), Tr(textKey),
                  {.size = theme::kSmallSize, .color = theme::kWood, .wrap = true});
}

void BuildOfflineModePopup(Node& host) {
    Notice popup = BuildNotice(host, "OfflineMode",
                               {.title = "Offline_Title",
                                .picture = "velka/sleep_0",
                                .textHeight = 110,
                                .extraHeight = kFootnoteHeight,
                                .isHosted = true});
    auto& self = popup.Add<OfflineModePopup>();
    popup.text.SetText(Tr("Offline_Context"));
    AddFootnote(popup, "Offline_Context1");
    popup.AddButtons({{"Cancel", "Btn_Close", Tone::plain, [] { PopupHandler::instance->ClosePopup(); }},
                      {"Restart", "Offline_BtnRestart", Tone::buy, [&self] { self.Restart(); }}});
}

void BuildCloudPopup(Node& host) {
    Notice popup = BuildNotice(
        host, "CloudPopup",
        {.picture = "ui/cloud", .textHeight = 120, .extraHeight = kFootnoteHeight, .isHosted = true});
    auto& self = popup.Add<CloudPopup>();
    // This look has no title key. The component is given the title and text labels instead, and
    // can write both.
    self.titleText = &popup.title;
    self.mainText = &popup.text;
    AddFootnote(popup, "Cfg_Cloud_Guide");
    // Closes through EndPopupHandler because this notice is hosted by endPopups. The offline
    // notice sits in popups and closes through PopupHandler.
    popup.AddButtons({{"No", "Btn_No", Tone::plain, [] { EndPopupHandler::instance->ClosePopup(); }},
                      {"Yes", "Btn_Yes", Tone::buy, [&self] { self.OnYes(); }}});
}

// Not hosted, unlike the other two. The component is returned so that BuildNotices can keep it in
// the hub as saveErrorPopup.
SavePopup& BuildSavePopup(Node& host) {
    Notice popup =
        BuildNotice(host, "SavePopup", {.title = "Title_Noti", .picture = "ui/warning", .textHeight = 260});
    auto& self = popup.Add<SavePopup>();
    self.context = &popup.text;
    popup.AddButtons({{"Confirm", "Btn_Confirm", Tone::buy, [&self] { self.OnTouch(); }}});
    return self;
}

}  // namespace

void BuildNotices(GameManager& hub) {
    BuildOfflineModePopup(*hub.screen.popups);
    BuildCloudPopup(*hub.screen.endPopups);
    hub.saveErrorPopup = &BuildSavePopup(*hub.screen.covers);
}

}  // namespace tavern
