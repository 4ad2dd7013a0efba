/*
 * Builds a hidden column of buttons on the battle's HUD and two popups, and gives them their
 * behaviour. The buttons get their looks from one local helper, and components added to them or to
 * the column shift the column, time the share offer or hide a button. The publisher's name comes
 * from the platform settings, both for the copy button's label and for the clipboard.
 */
#include "flow/edition.h"

#include "engine/text/rich_text.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "widgets/popup.h"

namespace tavern {
namespace {

const std::string& Publisher() {
    return Platform::Current().settings.Text("app.publisher");
}

}  // namespace

void BtnQXWebMover::SetPosition(float screenSize) {
    const float offset = screenSize > 2.2f   ? 125
                         : screenSize > 2.1f ? 105
                         : screenSize > 2.0f ? 90
                         : screenSize > 1.9f ? 75
                                             : 60;
    // Moves by the change since the last call, which keeps the place set by the layout: a ratio of
    // 2.15 adds 105, and a later 1.95 gives 75 - 105, so 30 back.
    node().position.y += offset - std::exchange(_pos, offset);
}

void Btn_QX_Share::OnEnable() {
    tween::Scale(node(), 1, 0.5).From(0).SetEase(Ease::outBack);
    Invoke(3.5, [this] { Close(); });
}

void Btn_QX_Share::Close() {
    // OnShare can hide the button before the 3.5 seconds are up, and then there is nothing left to
    // shrink.
    if (!node().activeSelf()) return;
    tween::Scale(node(), 0, 0.3).SetEase(Ease::inBack).OnComplete([this] { node().SetActive(false); });
}

void QxVipPopup::CopyText() {
    const bool isCopied = Platform::Current().clipboard.Copy(Publisher());
    GameManager::instance->Noti(Tr(isCopied ? "Config_Clipboard" : "Noti_NoSupport"));
}

void BuildEditionPages(GameManager& hub) {
    using namespace widgets;
    Node& column = hub.screen.battleHud->AddChild("Edition").Hidden().Box(76, 10, 56, 56);
    column.Add<BtnQXWebMover>();
    const auto button = [&column](const char* name, Sprite icon, OnClick onClick) -> Node& {
        // The new child is already counted here, so the first button stands at 0 and the second at
        // 64.
        Node& node = column.AddChild(name).At({0, 64 * column.children().size() - 64}).Sized({56, 56});
        IconButton(node, std::move(icon), std::move(onClick));
        return node;
    };
    button("Btn_QX_Record", "ui/play", {});
    Node& share = button("Btn_QX_Share", "ui/share", {}).Hidden();
    auto& offer = share.Add<Btn_QX_Share>();
    // Subscribed after the button is made, since the handler needs the component that is added to
    // it.
    share.Get<Button>()->onClick.Subscribe(offer, [&offer] { offer.OnShare(); });
    button("Btn_AppTagOpen", "ui/star", {}).Add<EditionOnly>();
    button("BtnIosVip", "ui/gift", {}).Add<EditionOnly>();

    // Neither page belongs to this edition, so each says so in Velka's words, or offers what it can.
    const auto words = [](Node& body, const char* text) {
        Node& row = body.AddChild("Words").Top(0, 146);
        Picture(row.AddChild("Velka").Pin(anchor::left, {6, 0}, {140, 140}), "face/G001");
        Paragraph(row.AddChild("Context").Fill({.left = 164}), Tr(text), Align::start);
        MirrorForArabic(row);
    };
    auto record = Popup(*hub.screen.popups, "QX_RecodePopup", {.title = "Title_Noti", .height = 340});
    words(record.body, "Noti_NoSupport");
    TextButton(FooterSlot(record.body, "Close"), Tr("Btn_Close"), Tone::plain,
               [] { PopupHandler::instance->ClosePopup(); });
    auto vip = Popup(*hub.screen.popups, "QxVipPopup", {.title = "Title_Noti", .height = 340});
    auto& self = vip.Add<QxVipPopup>();
    words(vip.body, "Vip_Context");
    TextButton(FooterSlot(vip.body, "Copy"), LiteralText(Publisher()), Tone::plain,
               [&self] { self.CopyText(); });
}

}  // namespace tavern
