/*
 * Builds a message popup out of an optional picture, a paragraph, a space for the caller's own
 * content and a footer, which AddButtons fills afterwards. The parts are stacked by their heights,
 * so the popup is as tall as its content asks.
 */
#include "services/notice_layout.h"

#include "engine/node.h"
#include "widgets/basics.h"
#include "widgets/motions.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr float kFrameHeight = 108;
constexpr float kPictureHeight = 176;

void AddPicture(Node& body, std::string_view picture) {
    // The sprite's path decides the size: a small square for icons under "ui/", a taller figure
    // for the rest.
    const bool isIcon = picture.starts_with("ui/");
    Node& stage = body.AddChild("Stage").Top(0, kPictureHeight);
    widgets::Panel(stage.AddChild("Halo").Sized({156, 156}), theme::kPaper, Shape::kRound);
    Node& figure = stage.AddChild("Picture").Sized(isIcon ? Vec2{116, 116} : Vec2{160, 184});
    widgets::Picture(figure, Sprite(picture));
    figure.Add<Bob>(4.0f, 1.3f);
}

}  // namespace

widgets::OnClick WithClick(widgets::OnClick action) {
    return [action = std::move(action)] {
        widgets::PlayUi("Btn");
        action();
    };
}

Notice BuildNotice(Node& host, std::string name, const NoticeLook& look) {
    // With a picture, a text of 100 starts at 176 and the extra space at 276; without one they
    // start at 0 and 100.
    const float textTop = look.picture.empty() ? 0 : kPictureHeight;
    const float extraTop = textTop + look.textHeight;
    const float bodyHeight = extraTop + look.extraHeight + theme::kGap + widgets::kFooterHeight;
    // A hosted notice gets a close button and no dimming; one on its own gets the reverse.
    const widgets::PopupFrame frame = widgets::Popup(host, std::move(name),
                                                     {.title = look.title,
                                                      .height = kFrameHeight + bodyHeight,
                                                      .closeButton = look.isHosted,
                                                      .dim = !look.isHosted});
    if (!look.picture.empty()) AddPicture(frame.body, look.picture);
    return {frame, widgets::Paragraph(frame.body.AddChild("Text").Top(textTop, look.textHeight, 8, 8)),
            frame.body.AddChild("Extra").Top(extraTop, look.extraHeight)};
}

std::vector<widgets::PushButton*> Notice::AddButtons(std::initializer_list<NoticeButton> buttons) const {
    std::vector<widgets::PushButton*> added;
    for (const NoticeButton& button : buttons) {
        // Slots are counted from 0 within each call, so all buttons of a notice belong in one
        // call.
        Node& slot = widgets::FooterSlot(body, button.name, static_cast<int>(added.size()),
                                         static_cast<int>(buttons.size()));
        added.push_back(&widgets::TextButton(slot, Tr(button.textKey), button.tone, WithClick(button.onTap)));
    }
    return added;
}

}  // namespace tavern
