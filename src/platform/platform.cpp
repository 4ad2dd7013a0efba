#include "platform/platform.h"

#include <stdexcept>
#include <vector>

namespace tavern {
namespace {

// Never destroyed, so that a platform held by a static can still leave it.
std::vector<Platform*>& LivePlatforms() {
    static auto& platforms = *new std::vector<Platform*>;
    return platforms;
}

}  // namespace

Platform& Platform::Current() {
    if (LivePlatforms().empty()) throw std::logic_error("No platform has been made yet");
    return *LivePlatforms().back();
}

Platform::Platform(const PlatformServices& services) : PlatformServices(services) {
    LivePlatforms().push_back(this);
}

Platform::~Platform() {
    std::erase(LivePlatforms(), this);
}

}  // namespace tavern
