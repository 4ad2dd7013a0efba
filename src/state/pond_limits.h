#pragma once

namespace tavern {

// The most axes that can be held for the Spirit's pond, and the most points on each of its gauges.
inline constexpr int kMaxDailyTickets = 114;
inline constexpr int kMaxAxePoints = 99;

}  // namespace tavern
