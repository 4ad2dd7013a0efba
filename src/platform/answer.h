#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"

namespace tavern {

// How a service replies: on the main thread, from a later Platform::Pump, and only if the owner that was
// passed with the request still exists.
template <class... Results>
using Answer = std::function<void(const Results&...)>;

// A reply that is only an error text, empty on success.
using Outcome = Answer<std::string>;

}  // namespace tavern
