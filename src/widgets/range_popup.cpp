/*
 * Builds the popup of a single upgrade on top of Popup and hands out pointers to the parts that
 * change. The title, picture and texts start empty and are written by the caller, the level
 * through ShowLevel. ColoredRange prepares two arguments for one translated sentence.
 */
#include "widgets/range_popup.h"

#include <fmt/format.h>

#include "widgets/motions.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern::widgets {
namespace {

constexpr const char* kColorOn = "<color=#F72469FF>";
constexpr const char* kColorOff = "</color>";

}  // namespace

RangePopup RangePopup::On(Node& host, std::string name) {
    PopupFrame popup = Popup(host, std::move(name), {.height = 620});
    Node& body = popup.body;
    RangePopup self{.node = &popup.node, .titleText = &popup.title};

    Rays(body.AddChild("Glow").Pin(anchor::top, {0, -14}, {200, 200}), theme::kLantern);
    Node& icon = body.AddChild("Icon").Pin(anchor::top, {0, 22}, {128, 128});
    self.iconImage = &Picture(icon.AddChild("Picture").Fill());
    // The bobbing sits on the inner picture, so the "Icon" node keeps its place.
    self.iconImage->node().Add<Bob>(4.0f);

    Node& level = body.AddChild("Level").Pin(anchor::top, {0, 162}, {220, 38});
    Panel(level, theme::kWell, Shape::kRound);
    self.lvText = &Text(level, {}, {.color = theme::kLantern});

    Node& context = body.AddChild("Context").Top(214, 122);
    Panel(context, theme::kPaper, 14);
    self.contextText = &Paragraph(context.AddChild("Text").Fill({16, 6, 16, 6}));
    // Ends at 342 + 86 = 428. The body is 620 - 108 = 512 high and the footer starts at 512 - 76 =
    // 436, so 8 are left between them.
    self.flaverText = &Text(body.AddChild("Flavor").Top(342, 86, 10, 10), {},
                            {.size = theme::kSmallSize, .color = theme::kWood, .wrap = true});

    // Needs a PopupOwner on the popup's node or above it by the time of the tap.
    TextButton(FooterSlot(body, "Done"), Tr("Btn_Close"), Tone::plain,
               [&body] { body.GetInParents<PopupOwner>()->ClosePopup(); });
    return self;
}

void RangePopup::ShowLevel(int level, int maxLevel) const {
    lvText->SetText(LevelText(fmt::format("{} / {}", level, maxLevel)));
}

// One colour tag is split over the two strings: normally `first` opens it and `last` closes it, so
// the words between them are coloured too. In Arabic `last` opens it, as it comes first in the
// string there. Both must go into the same text, or the tag stays unpaired.
ColoredRange::ColoredRange(const std::string& from, const std::string& to)
    : first(IsRightToLeft() ? from + kColorOff : kColorOn + from),
      last(IsRightToLeft() ? kColorOn + to : to + kColorOff) {}

}  // namespace tavern::widgets
