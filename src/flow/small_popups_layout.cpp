/*
 * Builds the small popups hidden or ready to be opened, and wires their buttons to the components'
 * methods. The quit and confirm pages go under popup hosts, which find them by name, while the
 * loading screen and the touch blocker go on the covers layer and are reached through pointers
 * kept in the hub. The screen's layers must exist before BuildSmallPopups is called.
 */
#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/small_popups.h"
#include "widgets/motions.h"

namespace tavern {
namespace {

using namespace widgets;

void BuildGameQuit(Node& host) {
    auto popup = Popup(host, "GameQuit", {.title = "Quit_Title", .height = 340, .closeButton = false});
    auto& self = popup.Add<GameQuitPopup>();
    Node& words = popup.body.AddChild("Words").Top(0, 146);
    Picture(words.AddChild("Velka").Pin(anchor::left, {6, 0}, {140, 140}), "face/G001");
    // The picture ends at 6 + 140 = 146, so an inset of 164 leaves 18 between it and the text.
    Paragraph(words.AddChild("Context").Fill({.left = 164}), Tr("Quit_Context"), Align::start);
    MirrorForArabic(words);
    // An edition that keeps the game in a store's cloud offers a last upload here; this one never shows it.
    Node& backup = popup.body.AddChild("Backup").Top(150, 64).Hidden();
    // The button is 190 wide, so 200 leaves a gap of 10.
    Paragraph(backup.AddChild("Text").Fill({.right = 200}), Tr("Quit_Backup"), Align::start);
    TextButton(backup.AddChild("Save").Pin(anchor::right, {}, {190, 64}), Tr("Cfg_Save"), Tone::buy,
               [&self] { self.CallBackUp(); });
    MirrorForArabic(backup);
    // Closes through the host and not by hiding the node, so the dim and the page state follow.
    TextButton(FooterSlot(popup.body, "Close", 0, 2), Tr("Btn_Close"), Tone::plain,
               [] { PopupHandler::instance->ClosePopup(); });
    TextButton(FooterSlot(popup.body, "Quit", 1, 2), Tr("Quit_CloudQuit"), Tone::selected,
               [&self] { self.GameQuit(); });
}

void BuildConfirm(Node& host) {
    // The name must stay as it is: EndPopupHandler::ClosePopup compares against it to decide
    // whether the notice may close.
    auto popup = Popup(host, "ConfirmPopup", {.title = "Title_Noti", .height = 500, .closeButton = false});
    auto& self = popup.Add<ConfirmPopup>();
    Node& velka = popup.body.AddChild("Velka").Pin(anchor::top, {}, {128, 128});
    Picture(velka, "face/G001");
    velka.Add<Bob>(4.0f, 1.3f);
    // The pointer is kept because ConfirmPopup::OnEnable writes the notice into it each time it is
    // shown. The bottom inset keeps a long text off the button.
    self.context = &Paragraph(popup.body.AddChild("Context").Fill({0, 124, 0, kFooterHeight + theme::kGap}));
    TextButton(FooterSlot(popup.body, "Confirm"), Tr("Btn_Confirm"), Tone::buy, [&self] { self.OnTouch(); });
}

Node& BuildLoading(Node& layer) {
    Node& node = layer.AddChild("LoadingPopup").Hidden().Fill();
    // Added before the icon and the text, so that it lies beneath them.
    Dim(node);
    Node& icon = node.AddChild("Icon").At({0, -40}).Sized({150, 150});
    icon.Add<SpinEffect>(1.95f);
    // No sprite is named here: LoadingPopup::OnEnable picks it at each showing.
    node.Add<LoadingPopup>().icon = &Picture(icon);
    Text(node.AddChild("Text").At({0, 76}).Sized({520, 44}), Tr("LoadingText"),
         {.size = 28, .outline = true});
    return node;
}

}  // namespace

void BuildSmallPopups(GameManager& hub) {
    BuildGameQuit(*hub.screen.popups);
    BuildConfirm(*hub.screen.endPopups);
    hub.loadingPopup = &BuildLoading(*hub.screen.covers);

    // A later sibling than the loading screen, and so above it. It starts hidden, and
    // CloseEscape::Set switches this same node on and off.
    Node& blocker = hub.screen.covers->AddChild("CloseEscape").Hidden().Fill();
    BlockTouches(blocker);
    hub.closeEscape = &blocker.Add<CloseEscape>();
}

}  // namespace tavern
