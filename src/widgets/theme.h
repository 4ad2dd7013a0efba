#pragma once

#include "engine/math.h"

// The game's colours and measures. Screens take theirs from here.
namespace tavern::theme {

inline constexpr Color kInk = Color::Hex(0x3b2a35);
inline constexpr Color kBar = Color::Hex(0x1f1c35);
inline constexpr Color kPage = Color::Hex(0x2b2747);
inline constexpr Color kWell = Color::Hex(0x39345c);
inline constexpr Color kRow = Color::Hex(0x4a4470);
inline constexpr Color kPaper = Color::Hex(0xfdeebe);
inline constexpr Color kCream = Color::Hex(0xfff8ec);
inline constexpr Color kLantern = Color::Hex(0xffd978);
inline constexpr Color kWood = Color::Hex(0x9a5b34);
inline constexpr Color kRose = Color::Hex(0xd83073);
inline constexpr Color kEmphasis = Color::Hex(0xf72469);
inline constexpr Color kIncome = Color::Hex(0x5dc5ff);
inline constexpr Color kJade = Color::Hex(0x3dbb8f);
inline constexpr Color kAmber = Color::Hex(0xffb53d);
inline constexpr Color kWhite = Color::Hex(0xffffff);
// Second-rank text on a dark ground.
inline constexpr Color kMuted = Color::Hex(0xc4bde6);
inline constexpr Color kDim = Color::Hex(0x120f22, 0.72f);

inline constexpr float kMargin = 11;
inline constexpr float kGap = 11;
inline constexpr float kCorner = 20;
inline constexpr float kButtonCorner = 16;
inline constexpr float kOutline = 3;
// Nothing is tappable in less than this, counting its invisible margin.
inline constexpr float kFingerSize = 64;

inline constexpr float kTitleSize = 30;
inline constexpr float kNameSize = 24;
inline constexpr float kBodySize = 21;
inline constexpr float kSmallSize = 18;
inline constexpr float kSmallestSize = 14;

}  // namespace tavern::theme
