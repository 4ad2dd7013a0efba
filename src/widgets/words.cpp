/*
 * Looks texts up in the shared TextManager and joins pieces in the direction in which its language
 * is read.
 */
#include "widgets/words.h"

#include "tables/text_manager.h"

namespace tavern {

std::string Tr(std::string_view key) {
    return TextManager::instance->Text(key);
}

bool IsRightToLeft() {
    // Without a text manager the answer is false, so pieces are then joined from left to right.
    return TextManager::instance && TextManager::instance->IsArabic();
}

std::string InReadingOrder(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) joined.insert(IsRightToLeft() ? 0 : joined.size(), piece);
    return joined;
}

}  // namespace tavern
