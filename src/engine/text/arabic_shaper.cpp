/*
 * Rewrites text with Arabic letters into joined forms in display order. The text is parsed into
 * styled characters and cut at line feeds, and a line that has letters to shape is ordered, joined
 * and shaped while its codes stay in reading order. Only the final loop puts them in display
 * order, through a table that leads from display position back to source character; that is how
 * styles and placeholder characters find their way.
 */
#include "engine/text/arabic_shaper.h"

#include <fribidi.h>

#include <algorithm>
#include <numeric>
#include <span>
#include <vector>

#include "engine/text/rich_text.h"

namespace tavern {
namespace {

using Character = RichText::Character;
using Line = std::span<const Character>;

constexpr char32_t kTatweel = 0x640;
constexpr FriBidiFlags kFlags = FRIBIDI_FLAG_SHAPE_MIRRORING | FRIBIDI_FLAG_REORDER_NSM |
                                FRIBIDI_FLAG_SHAPE_ARAB_PRES | FRIBIDI_FLAG_SHAPE_ARAB_LIGA;

// Shaping replaces every one of these letters by a presentation form.
bool NeedsShaping(Line line) {
    return std::ranges::any_of(line, [](Character character) {
        const char32_t code = character.code;
        // The tatweel between the two ranges is left out because shaping does not change it.
        // Counting it would send a line that is shaped already through the reordering again.
        return (code >= 0x621 && code <= 0x63A) || (code > kTatweel && code <= 0x64A);
    });
}

// Zero when the line does not start with something like {0} or {1:N2}.
std::size_t PlaceholderLength(Line line) {
    if (line.size() < 3 || line[0].code != U'{' || line[1].code < U'0' || line[1].code > U'9') return 0;
    // The first closing brace ends the placeholder, so {1:N2} counts 6.
    const auto end = std::ranges::find(line, U'}', &Character::code);
    return end == line.end() ? 0 : end - line.begin() + 1;
}

// The line as the ordering should see it: each placeholder is spelt as a number of the same length.
std::vector<FriBidiChar> WithPlaceholdersAsDigits(Line line) {
    std::vector<FriBidiChar> codes;
    // The size of `codes` is also the reading position, so an index means the same character in
    // both sequences.
    while (codes.size() < line.size()) {
        const Line rest = line.subspan(codes.size());
        if (const std::size_t length = PlaceholderLength(rest)) {
            codes.insert(codes.end(), length, U'0');
        } else {
            codes.push_back(rest.front().code);
        }
    }
    return codes;
}

// Direction marks have done their work once the line is ordered, and a ligature leaves a filler behind.
bool IsSpent(FriBidiChar code) {
    const FriBidiCharType type = fribidi_get_bidi_type(code);
    return code == FRIBIDI_CHAR_FILL || code == FRIBIDI_CHAR_LRM || code == FRIBIDI_CHAR_RLM ||
           FRIBIDI_IS_EXPLICIT_OR_BN(type) || FRIBIDI_IS_ISOLATE(type);
}

void AppendShaped(Line line, std::vector<Character>& display) {
    std::vector<FriBidiChar> codes = WithPlaceholdersAsDigits(line);
    const auto length = static_cast<FriBidiStrIndex>(codes.size());
    std::vector<FriBidiCharType> types(length);
    std::vector<FriBidiBracketType> brackets(length);
    std::vector<FriBidiLevel> levels(length);
    std::vector<FriBidiArabicProp> joining(length);
    std::vector<FriBidiStrIndex> order(length);
    // The reordering permutes the table it is given, so it has to start as 0, 1, 2 and so on.
    std::iota(order.begin(), order.end(), 0);

    // Right to left whatever the line starts with, so a leading Latin word ends up at the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    fribidi_get_bidi_types(codes.data(), length, types.data());
    fribidi_get_bracket_types(codes.data(), length, types.data(), brackets.data());
    // No string is handed to the reordering, only the table. The codes must stay in reading order,
    // since a letter's joined form depends on its neighbours there.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction,
                                             levels.data()) ||
        !fribidi_reorder_line(kFlags, types.data(), length, 0, direction, levels.data(), nullptr,
                              order.data())) {
        throw std::bad_alloc();
    }
    fribidi_get_joining_types(codes.data(), length, joining.data());
    fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
    fribidi_shape(kFlags, levels.data(), length, joining.data(), codes.data());

    for (const FriBidiStrIndex i : order) {
        if (IsSpent(codes[i])) continue;
        // A zero may stand for part of a placeholder, so the source character is fetched: 000
        // turns back into {0}. A real zero fetches itself.
        display.push_back({codes[i] == U'0' ? line[i].code : static_cast<char32_t>(codes[i]), line[i].style});
    }
}

}  // namespace

std::string ArabicShaper::Shape(std::string_view logical) {
    RichText text = RichText::Parse(logical);
    // Returns the input itself, not a parsed and rewritten copy.
    if (!NeedsShaping(text.characters)) return std::string(logical);

    std::vector<Character> display;
    for (auto start = text.characters.begin(); start != text.characters.end();) {
        const auto end = std::ranges::find(start, text.characters.end(), U'\n', &Character::code);
        if (NeedsShaping({start, end})) {
            AppendShaped({start, end}, display);
        } else {
            display.insert(display.end(), start, end);
        }
        // The line feed is copied outside the shaping, so lines keep their order from top to
        // bottom.
        start = end;
        if (start != text.characters.end()) display.push_back(*start++);
    }
    text.characters = std::move(display);
    return text.Write();
}

bool ArabicShaper::IsArabic(char32_t character) {
    return (character >= 0x600 && character <= 0x6FF) || (character >= 0x750 && character <= 0x77F) ||
           (character >= 0xFB50 && character <= 0xFDFF) || (character >= 0xFE70 && character <= 0xFEFC);
}

}  // namespace tavern
