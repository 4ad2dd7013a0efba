/*
 * Reads and edits the variant inside a SaveValue. The typed readers accept the held type plus a
 * few near forms, such as a double without a fraction or the name of an infinity, and throw
 * SaveError for the rest. Maps are vectors of pairs, which keeps the keys in order but makes each
 * lookup walk from the front. Find is the base of the other map operations, and it throws when the
 * value is not a map.
 */
#include "platform/save_value.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace tavern {
namespace {

// Up to here a double holds every whole number.
constexpr double kLargestExactWhole = 0x1p53;

// The message does not say where the value was; Get adds the key through FailAt.
template <class T>
const T& Expect(const SaveValue::Content& content, std::string_view kind) {
    if (const T* held = std::get_if<T>(&content)) return *held;
    throw SaveError(fmt::format("expected {}", kind));
}

// The whole text must be the number: "12" passes, while "12a", " 12" and an empty text do not.
template <class T>
bool ReadWholly(const std::string& text, T& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const SaveValue::Map& SaveValue::AsMap() const {
    return Expect<Map>(_content, "a map");
}

const SaveValue::List& SaveValue::AsList() const {
    return Expect<List>(_content, "a list");
}

bool SaveValue::AsBool() const {
    return Expect<bool>(_content, "true or false");
}

std::int64_t SaveValue::AsWhole() const {
    const double* real = std::get_if<double>(&_content);
    // 3.0 reads as 3, while 3.5 falls through to the error below. NaN fails the first comparison
    // and infinity the last, so the cast stays in range.
    if (real != nullptr && *real == std::trunc(*real) && std::abs(*real) <= kLargestExactWhole) {
        return static_cast<std::int64_t>(*real);
    }
    return Expect<std::int64_t>(_content, "a whole number");
}

int SaveValue::AsInt() const {
    using Limits = std::numeric_limits<int>;
    // Out-of-range numbers stop at the nearest limit: 3000000000 becomes 2147483647 where int has
    // 32 bits.
    return static_cast<int>(std::clamp<std::int64_t>(AsWhole(), Limits::min(), Limits::max()));
}

double SaveValue::AsDouble() const {
    if (const auto* whole = std::get_if<std::int64_t>(&_content)) return static_cast<double>(*whole);
    // JSON has no infinity, so one that was saved comes back as its name.
    const auto* name = std::get_if<std::string>(&_content);
    // Only names such as "inf" or "nan" pass. A text like "1.5" is finite, so it is still refused
    // as a number.
    if (double named = 0; name != nullptr && ReadWholly(*name, named) && !std::isfinite(named)) return named;
    return Expect<double>(_content, "a number");
}

std::string SaveValue::AsText() const {
    return Expect<std::string>(_content, "a text");
}

DateTime SaveValue::AsDateTime() const {
    if (const auto time = DateTime::ParseIso(AsText())) return *time;
    throw SaveError("expected a date such as 2026-03-01T12:00:00");
}

int SaveValue::KeyNumber(const std::string& key) {
    if (int number = 0; ReadWholly(key, number)) return number;
    throw SaveError(fmt::format("expected a number in place of the key \"{}\"", key));
}

// Nested reads each add their key in front, so a failure under "b" inside "a" reads as "a": "b":
// and then the cause.
void SaveValue::FailAt(std::string_view key, const SaveError& cause) {
    throw SaveError(fmt::format("\"{}\": {}", key, cause.what()));
}

const SaveValue* SaveValue::Find(std::string_view key) const {
    const Map& map = AsMap();
    const auto found = std::ranges::find(map, key, &Map::value_type::first);
    return found == map.end() ? nullptr : &found->second;
}

SaveValue& SaveValue::Entry(std::string_view key) {
    // Casting const away is allowed because this method is not const, so neither is the entry
    // found.
    if (const SaveValue* found = Find(key)) return const_cast<SaveValue&>(*found);
    // A new key goes to the end and starts as an empty map. The reference lasts only until the map
    // grows or loses an entry.
    return std::get<Map>(_content).emplace_back(key, SaveValue()).second;
}

void SaveValue::Remove(std::string_view key) {
    // Has throws for a value that is not a map, so the std::get below cannot fail.
    if (!Has(key)) return;
    std::erase_if(std::get<Map>(_content), [key](const auto& entry) { return entry.first == key; });
}

void SaveValue::Merge(const SaveValue& other) {
    for (const auto& [key, value] : other.AsMap()) {
        SaveValue& own = Entry(key);
        // Merging {"a": {"y": 3}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y": 3}}.
        // Lists are replaced whole, and a key new to this side is an empty map by now, so a map
        // from the other side is merged into that.
        if (std::holds_alternative<Map>(own._content) && std::holds_alternative<Map>(value._content)) {
            own.Merge(value);
        } else {
            own = value;
        }
    }
}

}  // namespace tavern
