/*
 * Builds the flying gift, the welcome-back page and the booster page through three builders, and
 * supplies two parts for pages about gifts. GiftSky turns a node into a framed evening sky and
 * returns its clipped inner node, to which a page adds its own content. GiftLine::On builds one
 * line of a bill and returns pointers into it, and GiftLine::Show fills in the icon and the amount
 * later.
 */
#include "flow/layouts.h"
#include "rewards/gift_layouts.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {

using namespace widgets;

void BuildGifts(GameManager& hub) {
    BuildFlyingGift(hub);
    BuildWelcomeBack(hub);
    BuildBoosterPage(hub);
}

Node& GiftSky(Node& node) {
    Card(node, Color::Hex(0x5b4694)).bottomColor = Color::Hex(0xf59a86);
    Node& inside = node.AddChild("Inside").Fill(theme::kOutline);
    inside.clips = true;
    Rays(inside.AddChild("Rays").Sized({420, 420}), theme::kLantern.WithAlpha(0.6f));

    constexpr Vec2 kStars[] = {{-205, -52}, {-150, 38}, {-118, -70}, {128, -62}, {168, 44}, {212, -24}};
    // The step is added before use, so the six stars get 0.81, 0.92 and so on up to 1.36, and no
    // two of them pulse in step.
    for (float seconds = 0.7f; const Vec2 place : kStars) {
        Node& star = inside.AddChild("Star").At(place).Sized({30, 30});
        Picture(star, "fx/sparkle").color = theme::kPaper;
        star.Add<Pulse>(0.45f, seconds += 0.11f);
    }
    return inside;
}

GiftLine GiftLine::On(Node& node, std::string_view name, bool isBest) {
    if (isBest) {
        Card(node, theme::kLantern, theme::kButtonCorner);
    } else {
        Panel(node, theme::kPaper, theme::kButtonCorner);
    }
    // The line only points at widgets under `node`, so it must not be used once they are gone. The
    // hotteok is just a first icon, which Show replaces.
    const GiftLine line{
        .name = &Text(node.AddChild("Name").Pin(anchor::left, {18, 0}, {240, 48}), name,
                      {.color = theme::kInk, .align = Align::start, .wrap = true}),
        .value = IconAndAmount(node.AddChild("Value").Pin(anchor::right, {-18, 0}, {236, 44}), "ui/hotteok",
                               {.size = isBest ? theme::kTitleSize : theme::kNameSize,
                                .color = isBest ? theme::kRose : theme::kInk,
                                .align = Align::end})};
    MirrorForArabic(node);
    return line;
}

void GiftLine::Show(const Sprite& icon, std::string_view amount) const {
    value.icon->sprite = icon;
    value.amount->SetText(std::string(amount));
}

}  // namespace tavern
