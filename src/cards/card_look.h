#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/render/sprite.h"

// How cards and their numbers read on every card screen.
namespace tavern {

struct GatchaCardData;

// The name must be a card's.
const GatchaCardData& CardRow(std::string_view name);
Sprite CardPicture(const GatchaCardData& card);

Color GradeColor(int grade);
std::string GradeName(int grade);

// "2 / 5"
std::string ProgressText(int have, int need);
// "+ 25%"
std::string BonusText(double percent);

}  // namespace tavern
