#pragma once

#include <string>

#include "platform/date_time.h"
#include "platform/save_value.h"
#include "state/saved_state.h"
#include "tables/language.h"

// The keys of the save file, and how the saved state goes into them and comes back.

namespace tavern {

// What a save records about the moment at which it was made.
struct SaveStamp {
    std::string version;
    Language language = Language::en;
    bool hasClock = true;  // without the game clock the file keeps the dates it has
    DateTime endDate;
    DateTime endTime;
};

// The keys come in one fixed order; those of the document that the state does not write follow unchanged.
void WriteSavedState(const SavedState& state, const SaveStamp& stamp, SaveDocument& document);

// A key that the document lacks keeps its value in `defaults`; values out of range are brought back into it.
// Throws when a value is of the wrong type.
SavedState ReadSavedState(const SaveDocument& document, SavedState defaults);

}  // namespace tavern
