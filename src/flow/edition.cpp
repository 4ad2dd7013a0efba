#include "flow/edition.h"

#include "engine/text/rich_text.h"
#include "flow/game_manager.h"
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
    node().position.y += offset - std::exchange(_pos, offset);
}

void Btn_QX_Share::OnEnable() {
    tween::Scale(node(), 1, 0.5).From(0).SetEase(Ease::outBack);
    Invoke(3.5, [this] { Close(); });
}

void Btn_QX_Share::Close() {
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
        Node& node = column.AddChild(name).At({0, 64 * column.children().size() - 64}).Sized({56, 56});
        IconButton(node, std::move(icon), std::move(onClick));
        return node;
    };
    button("Btn_QX_Record", "ui/play", {});
    Node& share = button("Btn_QX_Share", "ui/share", {}).Hidden();
    auto& offer = share.Add<Btn_QX_Share>();
    share.Get<Button>()->onClick.Subscribe(offer, [&offer] { offer.OnShare(); });
    button("Btn_AppTagOpen", "ui/star", {}).Add<EditionOnly>();
    button("BtnIosVip", "ui/gift", {}).Add<EditionOnly>();

    Picture(Popup(*hub.screen.popups, "QX_RecodePopup", {.title = "Title_Noti", .height = 320}).body,
            "ui/play");
    auto vip = Popup(*hub.screen.popups, "QxVipPopup", {.title = "Title_Noti", .height = 240});
    auto& self = vip.Add<QxVipPopup>();
    TextButton(FooterSlot(vip.body, "Copy"), LiteralText(Publisher()), Tone::plain,
               [&self] { self.CopyText(); });
}

}  // namespace tavern
