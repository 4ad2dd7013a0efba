#pragma once

namespace tavern {

// The reminders that the system shows while the player is away.
class LocalPush {
public:
    LocalPush() = delete;

    static void RequestAllow();
    // One for the moment the stores are full, and a greeting from Velka on each of the next three days.
    static void SetSchedule();
};

}  // namespace tavern
