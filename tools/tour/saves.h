#pragma once

#include <string>
#include <string_view>

namespace tavern {

// Early: every feature is open, but little is owned and the numbers are short. Late: the opposite.
enum class Era { early, late };

// For GameSetup::save. `keys` is a JSON object of save keys to lay over it.
std::string SaveOfEra(Era era, std::string_view keys);

}  // namespace tavern
