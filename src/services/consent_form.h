#pragma once

#include <functional>

#include "engine/routine.h"
#include "platform/consent.h"

namespace tavern {

class Node;

// Puts the yes-or-no privacy form over whatever scene is up, on a canvas of its own under `host`.
Routine ShowConsentForm(Node& host, ConsentRegion region, std::function<void(bool isAgreed)> close);

}  // namespace tavern
