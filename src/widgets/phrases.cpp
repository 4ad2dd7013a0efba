/*
 * Joins translated words, signs and numbers through InReadingOrder, and colours a text by wrapping
 * it in colour tags.
 */
#include "widgets/phrases.h"

#include <fmt/format.h>

#include "widgets/words.h"

namespace tavern {

std::string DayText(int stage) {
    return InReadingOrder({Tr("Ingame_Day"), " ", std::to_string(stage)});
}

std::string GainText(std::string_view amount) {
    return InReadingOrder({"+", amount});
}

std::string Emphasised(std::string_view text) {
    return fmt::format("<color=#F72469FF>{}</color>", text);
}

}  // namespace tavern
