/*
 * Turns card rows, grades and bonus numbers into the pictures, colours and texts that card screens
 * show. Grades count from 1 here.
 */
#include "cards/card_look.h"

#include <fmt/format.h>

#include "state/gold_string_changer.h"
#include "state/row_sprites.h"
#include "tables/content_tables.h"
#include "widgets/words.h"

namespace tavern {

// The entity is dereferenced unchecked, so an unknown name must be ruled out by the caller.
const GatchaCardData& CardRow(std::string_view name) {
    return *GatchaCardData::GetEntity(name);
}

Sprite CardPicture(const GatchaCardData& card) {
    return card.IsBuild ? RowSprites::GetCardBuildImage(card.name)
                        : RowSprites::GetCardGuardianImage(card.name);
}

Color GradeColor(int grade) {
    constexpr uint32_t kColors[kCardGradeCount] = {0xc9a877, 0x6cc070, 0x55a8ee, 0xa872ee,
                                                   0xffc53d, 0xff5470, 0x9ff3ee};
    // Grade 1 takes the first colour; a grade of 0 would read before the table.
    return Color::Hex(kColors[grade - 1]);
}

std::string GradeName(int grade) {
    // The key has two digits, so grade 3 looks up Grade03.
    return Tr(fmt::format("Grade{:02}", grade));
}

std::string ProgressText(int have, int need) {
    return fmt::format("{} / {}", have, need);
}

std::string BonusText(double percent) {
    return InReadingOrder({"+", " ", GoldStringChanger::GetGoldString(percent), "%"});
}

}  // namespace tavern
