#pragma once

#include <stdexcept>
#include <string>

// The trials of tavern-stress; docs/testing.md says what each proves.
namespace tavern::stress {

// One round of a trial. Its number seeds all its chance, so a round that fails can be had again alone.
struct Round {
    int number = 1;
    bool isTraced = false;  // Prints each step before it is made.

    void Trace(const std::string& step) const;
};

// The game broke a promise.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw Failure(otherwise);
}

// Each plays one round, and throws when it fails.
void MonkeyRound(const Round& round);
void KillRound(const Round& round);
void DamageRound(const Round& round);
void HostileRound(const Round& round);
void DiskRound(const Round& round);
void SoakRound(const Round& round);
void SimmerRound(const Round& round);

}  // namespace tavern::stress
