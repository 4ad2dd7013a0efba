/*
 * Takes tagged text apart into characters and a table of styles, and writes it back. Parse works
 * from the front of the text: each tag it accepts adds a style, and each character stores the
 * index of the style last added, with style 0 standing for untagged text. Write compares the open
 * tags of one character's style with those of the next and writes only the difference. LiteralText
 * skips tag reading and leaves the escaping to Write, while StripTags parses and keeps only the
 * characters.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/text/arabic_shaper.h"
#include "engine/text/utf8.h"

namespace tavern {
namespace {

constexpr std::string_view kLessThan = "<lt>";
constexpr std::string_view kColorOpen = "<color=#";
constexpr std::string_view kSizeOpen = "<size=";
// Counts both brackets; the longest colour tag takes 8 + 8 + 1 = 17. It also bounds the search for
// '>' after each '<'.
constexpr std::size_t kLongestTag = 20;
constexpr unsigned kLargestSize = 999;

using Tags = std::vector<std::string>;

// The whole of `digits` must be a number: empty input, a leftover character as in "12px", or a
// value beyond 32 bits gives none.
std::optional<std::uint32_t> ParseNumber(std::string_view digits, int base) {
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return value;
}

bool ApplyColor(std::string_view hex, TextStyle& style) {
    const auto value = ParseNumber(hex, 16);
    if (!value || (hex.size() != 6 && hex.size() != 8)) return false;
    // Six digits carry no alpha, so they move up a byte and become opaque: FF8000 turns into
    // 0xFF8000FF.
    style.rgba = hex.size() == 6 ? *value << 8 | 0xFF : *value;
    return true;
}

bool ApplySize(std::string_view number, TextStyle& style) {
    const bool isPercent = number.ends_with('%');
    const auto value = ParseNumber(number.substr(0, number.size() - isPercent), 10);
    if (!value || *value == 0 || *value > kLargestSize) return false;
    // A percentage keeps the size set by an outer tag, so 80% inside <size=22> gives 17.6. It
    // replaces an outer percentage instead of multiplying it, and a plain size puts the scale back
    // to 1.
    if (!isPercent) style.size = static_cast<float>(*value);
    style.scale = isPercent ? static_cast<float>(*value) / 100 : 1;
    return true;
}

// False when `tag` is not an opening tag that we know.
bool ApplyTag(std::string_view tag, TextStyle& style) {
    tag.remove_suffix(1);
    if (tag.starts_with(kColorOpen)) return ApplyColor(tag.substr(kColorOpen.size()), style);
    return tag.starts_with(kSizeOpen) && ApplySize(tag.substr(kSizeOpen.size()), style);
}

std::string_view ClosingTag(std::string_view opening) {
    return opening.starts_with(kColorOpen) ? "</color>" : "</size>";
}

// The style that follows `tag`, or none when it is no tag. A stray closing tag changes nothing.
std::optional<TextStyle> StyleAfter(TextStyle style, std::string_view tag) {
    if (tag != "</color>" && tag != "</size>") {
        if (!ApplyTag(tag, style)) return std::nullopt;
        style.openTags.emplace_back(tag);
        return style;
    }
    // A style does not remember the values it replaced, so closing starts from a blank style and
    // applies the tags still open again, outermost first. Tags may close out of order: "</size>"
    // after "<size=22><color=#FF0000>" leaves just the colour.
    TextStyle after{.openTags = std::move(style.openTags)};
    Tags& open = after.openTags;
    const auto innermost =
        std::find_if(open.rbegin(), open.rend(), [&](const auto& other) { return ClosingTag(other) == tag; });
    // A reverse iterator's base() is one element further on, hence the step before converting.
    if (innermost != open.rend()) open.erase(std::next(innermost).base());
    for (const auto& other : open) ApplyTag(other, after);
    return after;
}

// The "<...>" that `text` starts with, or nothing.
std::string_view LeadingBrackets(std::string_view text) {
    if (text.front() != '<') return {};
    const auto end = text.substr(0, kLongestTag).find('>');
    return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// Outer tags that both lists share stay open. The rest of `from` closes innermost first, then the
// rest of `to` opens; an empty `to` closes everything.
void WriteChange(std::string& text, const Tags& from, const Tags& to) {
    const auto [closed, opened] = std::mismatch(from.begin(), from.end(), to.begin(), to.end());
    for (auto tag = from.end(); tag != closed;) text += ClosingTag(*--tag);
    for (auto tag = opened; tag != to.end(); ++tag) text += *tag;
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText parsed;
    parsed.characters.reserve(text.size());
    parsed.styles.emplace_back();
    while (!text.empty()) {
        const int current = static_cast<int>(parsed.styles.size()) - 1;
        const std::string_view tag = LeadingBrackets(text);
        if (tag == kLessThan) {
            parsed.characters.push_back({U'<', current});
            text.remove_prefix(tag.size());
        } else if (auto style = tag.empty() ? std::nullopt : StyleAfter(parsed.styles.back(), tag)) {
            parsed.styles.push_back(std::move(*style));
            text.remove_prefix(tag.size());
        } else {
            // Only one character is taken, so a tag inside rejected brackets is still found: "<
            // <lt>" shows as "< <".
            parsed.characters.push_back({TakeCharacter(text), current});
        }
    }
    return parsed;
}

// Needs `styles` to hold at least entry 0, even without characters, and entry 0 to have no open
// tags, since writing starts from it.
std::string RichText::Write() const {
    std::string text;
    int current = 0;
    for (const auto [code, style] : characters) {
        if (style != current) WriteChange(text, styles[current].openTags, styles[style].openTags);
        current = style;
        if (code == U'<') {
            text += kLessThan;
        } else {
            AppendUtf8(text, code);
        }
    }
    WriteChange(text, styles[current].openTags, {});
    return text;
}

std::string LiteralText(std::string_view text) {
    RichText plain;
    // The single style has no tags, so "<size=9>" is written as "<lt>size=9>".
    plain.styles.emplace_back();
    while (!text.empty()) plain.characters.push_back({TakeCharacter(text), 0});
    return ArabicShaper::Shape(plain.Write());
}

std::string StripTags(std::string_view text) {
    std::string plain;
    for (const auto character : RichText::Parse(text).characters) AppendUtf8(plain, character.code);
    return plain;
}

}  // namespace tavern
