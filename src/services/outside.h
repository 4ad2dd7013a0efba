#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "platform/sharing.h"

// The ways out of the game. Each tells the player, in a toast, what came of it.
namespace tavern::outside {

// Opens the address under a setting such as "links.store". False when it is empty or nothing opened.
bool OpenLink(std::string_view setting);

// A mail to support that ends with the device and the app's version, and holds the error if one is given.
bool OpenSupportMail(std::string_view error = {});

// Says where the picture went and whether the words were copied, then calls `onClosed` if `owner` still
// exists.
void Share(
    const Tracked& owner, const ShareRequest& request,
    std::function<void(bool isShared)> onClosed = [](bool) {});

}  // namespace tavern::outside
