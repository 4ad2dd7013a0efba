#pragma once

namespace tavern {

// Switches a skill's effect by its index: the auto-tap, the tap income, all facilities, all staff.
void SwitchSkill(int index, bool isOn);

}  // namespace tavern
