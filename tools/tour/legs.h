#pragma once

#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tour/tourist.h"

// The legs of the tour. They go by taps, and reach into the game only for what would take days of play or a
// failing service to come about.
namespace tavern::legs {

inline GameManager& Hub() {
    return *GameManager::instance;
}

inline DataManager& Data() {
    return *DataManager::instance;
}

// legs_services.cpp
void Title(Tourist& t);
void Offline(Tourist& t);
void Notices(Tourist& t);
void Shop(Tourist& t);
void Settings(Tourist& t);
void Profile(Tourist& t);

// legs_tavern.cpp
void Tutorial(Tourist& t);
void Lists(Tourist& t);
void Battle(Tourist& t);
void Skills(Tourist& t);
void Upgrades(Tourist& t);
void Challenge(Tourist& t);

// legs_rewards.cpp
void Rebirth(Tourist& t);
void Cards(Tourist& t);
void Records(Tourist& t);
void Gifts(Tourist& t);
void Daily(Tourist& t);

// legs_texts.cpp: every line and every table row, in the label that shows it.
void Story(Tourist& t);
void Rows(Tourist& t);

}  // namespace tavern::legs
