/*
 * Loads settings from TOML into one flat map with dotted keys and gives them out by type. The
 * constructor fills the map from the shipped file; both kinds of override then pass through
 * Replace, which takes a value only if the key exists with the same type. A source is parsed and
 * flattened in full before its first value is replaced, but replacing goes key by key, so the
 * values before a wrong key stay in force.
 */
#include "platform/settings.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include <array>
#include <utility>

namespace tavern {
namespace {

using Entries = std::vector<std::pair<std::string, Settings::Value>>;

// In the order of Settings::Value's alternatives.
constexpr std::array kTypeNames = {"true or false", "a whole number", "a text in quotes", "a list of texts"};

Settings::Value ToValue(const std::string& key, const toml::node& node) {
    if (node.is_boolean()) return node.value_or(false);
    // value<int>() is empty if the number does not fit an int, so 3000000000 falls through to the
    // error below, as 1.5 does.
    if (node.is_integer() && node.value<int>()) return node.value_or(0);
    if (node.is_string()) return node.value_or(std::string());
    const toml::array* array = node.as_array();
    // is_homogeneous() is false for an empty array, which is a valid empty list and so is let in
    // separately.
    if (array == nullptr || !(array->empty() || array->is_homogeneous(toml::node_type::string))) {
        throw SettingsError(fmt::format("the setting \"{}\" cannot take a value of this type", key));
    }
    std::vector<std::string> texts;
    for (const toml::node& item : *array) texts.push_back(item.value_or(std::string()));
    return texts;
}

Entries Flatten(const toml::table& table, const std::string& prefix = "") {
    Entries entries;
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        if (const toml::table* section = node.as_table()) {
            // A table "links" holding "store" yields the key "links.store"; an empty table yields
            // nothing.
            for (auto& entry : Flatten(*section, key + ".")) entries.push_back(std::move(entry));
        } else {
            entries.emplace_back(key, ToValue(key, node));
        }
    }
    return entries;
}

// Runs the reader and puts the name of its source before whatever goes wrong.
void ReadFrom(const std::string& source, const auto& read) {
    try {
        read();
    } catch (const toml::parse_error& error) {
        throw SettingsError(
            fmt::format("{}, line {}: {}", source, error.source().begin.line, error.description()));
    } catch (const SettingsError& error) {
        throw SettingsError(fmt::format("{}: {}", source, error.what()));
    }
}

}  // namespace

Settings::Settings(const std::filesystem::path& shippedFile) {
    ReadFrom(shippedFile.string(), [&] {
        for (auto& entry : Flatten(toml::parse_file(shippedFile.string()))) _values.insert(std::move(entry));
    });
}

void Settings::OverrideFromFile(const std::filesystem::path& file) {
    ReadFrom(file.string(), [&] {
        for (auto& [key, value] : Flatten(toml::parse_file(file.string()))) Replace(key, std::move(value));
    });
}

void Settings::Override(std::string_view assignment) {
    // The value is left out of the error's prefix. Without a '=' the whole assignment serves as
    // the name.
    const std::string_view name = assignment.substr(0, assignment.find('='));
    ReadFrom(fmt::format("--set {}", name), [&] {
        Entries entries;
        try {
            entries = Flatten(toml::parse(assignment));
        } catch (const toml::parse_error&) {
            entries.clear();  // The parser's talk of lines and tables would not help on a command line.
        }
        // One assignment can still flatten to several entries or none: a={b=1,c=2} gives two.
        if (entries.size() != 1)
            throw SettingsError("expected KEY=VALUE, the value as in TOML (a text in quotes)");
        Replace(entries[0].first, std::move(entries[0].second));
    });
}

const Settings::Value& Settings::Find(std::string_view key, const Value& like) const {
    const auto found = _values.find(key);
    if (found == _values.end()) throw SettingsError(fmt::format("there is no setting \"{}\"", key));
    // `like` lends only its type: a default T from Get, the new value from Replace. The message
    // names the stored type, which is the one that counts.
    if (found->second.index() != like.index()) {
        throw SettingsError(
            fmt::format("the setting \"{}\" must be {}", key, kTypeNames[found->second.index()]));
    }
    return found->second;
}

void Settings::Replace(const std::string& key, Value value) {
    // Called for its checks alone. Without them operator[] would add unknown keys or change a
    // key's type.
    Find(key, value);
    _values[key] = std::move(value);
}

}  // namespace tavern
