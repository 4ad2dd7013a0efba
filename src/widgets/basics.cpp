/*
 * Adds labels, pictures, panels and touch blockers to nodes that are already placed. The larger
 * pieces are built from the smaller: Card outlines a Panel, and Dim stacks a Panel, a blocker and
 * a fade on a new child. Reading direction matters in two places, the alignment of text and
 * MirrorForArabic.
 */
#include "widgets/basics.h"

#include "engine/ui/touchable.h"
#include "tables/sound_manager.h"
#include "widgets/motions.h"

namespace tavern::widgets {
namespace {

TextAlign Resolve(Align align) {
    if (align == Align::center) return TextAlign::center;
    // In Arabic `end` is the left side, elsewhere `start` is; `left` and `right` stay put in every
    // language.
    const bool left = align == Align::left || align == (IsRightToLeft() ? Align::end : Align::start);
    return left ? TextAlign::left : TextAlign::right;
}

}  // namespace

Label& Text(Node& node, std::string_view text, const TextLook& look) {
    auto& label = node.Add<Label>();
    label.SetText(text);
    label.size = look.size;
    // The smaller of the two, so that a text set below kSmallestSize does not get a minimum above
    // its own size.
    label.minSize = std::min(look.size, theme::kSmallestSize);
    label.color = look.color;
    label.align = Resolve(look.align);
    label.verticalAlign = look.vertical;
    label.wrap = look.wrap;
    if (look.outline) {
        label.outlineColor = theme::kInk;
        // An eighth of the text size within limits: 24 gives 3, 12 is raised to 2, and anything
        // over 48 stays at 6.
        label.outlineWidth = std::clamp(look.size / 8, 2.0f, 6.0f);
    }
    return label;
}

Label& Paragraph(Node& node, std::string_view text, Align align) {
    return Text(node, text, {.color = theme::kInk, .align = align, .wrap = true});
}

Image& Picture(Node& node, Sprite sprite, Image::Fit fit) {
    return node.Add<Image>(std::move(sprite), fit);
}

Shape& Panel(Node& node, Color color, float radius) {
    return node.Add<Shape>(color, radius);
}

Shape& Card(Node& node, Color color, float radius) {
    return Panel(node, color, radius).SetOutline(theme::kOutline, theme::kInk);
}

void BlockTouches(Node& node) {
    node.Add<Blocker>();
}

Node& Dim(Node& parent) {
    Node& dim = parent.AddChild("Dim").Fill();
    Panel(dim, theme::kDim, 0);
    BlockTouches(dim);
    dim.Add<FadeIn>();
    return dim;
}

Node& RedDot(Node& owner, Vec2 offset) {
    Node& dot = owner.AddChild("RedDot").Hidden().Pin(anchor::topRight, {}, {26, 26}).At(offset);
    dot.sortOrder = 1;
    Picture(dot, "ui/red_dot");
    dot.Add<Pulse>(1.15f, 0.6f);
    return dot;
}

// Anchors of 0 to 0.3 become 0.7 to 1, so the smaller one stays first, and a position of 160
// becomes -160. Only direct children move, and a second call would put them back.
void MirrorForArabic(Node& parent) {
    if (!IsRightToLeft()) return;
    for (const auto& child : parent.children()) {
        // The exchange reads the old minimum before this assignment overwrites it.
        child->anchorMin.x = 1 - std::exchange(child->anchorMax.x, 1 - child->anchorMin.x);
        child->pivot.x = 1 - child->pivot.x;
        child->position.x = -child->position.x;
    }
}

void PlayUi(std::string_view clip) {
    if (SoundManager::instance) SoundManager::instance->Play(Audio::ui, clip);
}

}  // namespace tavern::widgets
