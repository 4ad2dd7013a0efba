#pragma once

namespace tavern {

class GameManager;

// The pieces of BuildBattle.

// The sky, the hills, the flag, and what fever and night add to them.
void BuildBackdrop(GameManager& hub);
// The staff and what they throw.
void BuildStaff(GameManager& hub);
// The day, the served bar, the guests left and the fever meter.
void BuildStageHud(GameManager& hub);
// The banners of a cleared day, of a record and of fever.
void BuildBanners(GameManager& hub);

}  // namespace tavern
