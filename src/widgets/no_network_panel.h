#pragma once

#include "widgets/buttons.h"

namespace tavern::widgets {

// A new, hidden child that covers the body of a dark page and says that there is no connection.
Node& NoNetworkPanel(Node& body, OnClick onRetry);

}  // namespace tavern::widgets
