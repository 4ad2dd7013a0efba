/*
 * Stacks four pictures on a node and dresses them from sprite names. On builds the layers once and
 * starts them on the placeholder; Show then swaps the sprites through the stored pointers, as
 * often as needed.
 */
#include "widgets/graded_icon.h"

#include "widgets/basics.h"

namespace tavern::widgets {
namespace {

// A share of the node, so a 96 wide icon has a subject 96 * 0.75 = 72 wide.
constexpr float kSubjectMargin = 0.125f;

// The tables borrow pictures from other folders by their whole names.
Sprite IconSprite(std::string_view name) {
    // "None" becomes "icon/None", while a name with a slash, such as "ui/gift", is used as it
    // stands.
    return name.find('/') == name.npos ? Sprite("icon/" + std::string(name)) : Sprite(name);
}

}  // namespace

GradedIcon GradedIcon::On(Node& node) {
    Node& background = node.AddChild("Background").Fill();
    Node& subject = node.AddChild("Subject").Fill();
    subject.anchorMin = {kSubjectMargin, kSubjectMargin};
    subject.anchorMax = {1 - kSubjectMargin, 1 - kSubjectMargin};
    const GradedIcon icon{&Picture(background), &Picture(subject), &Picture(node.AddChild("Grade").Fill()),
                          &Picture(node.AddChild("Rank").Fill())};
    icon.ShowNone();
    return icon;
}

void GradedIcon::Show(std::string_view background, std::string_view subject, std::string_view grade,
                      int rank) const {
    bgImage->sprite = IconSprite(background);
    iconImage->sprite = IconSprite(subject);
    iconGrade->sprite = IconSprite(grade);
    // Rank 0 sets an empty sprite, which also clears stars left by an earlier call.
    rankStars->sprite = rank > 0 ? IconSprite("Rank_" + std::to_string(rank)) : Sprite();
}

}  // namespace tavern::widgets
