#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tavern {

// Names the file or option, and the key, that is wrong.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Addresses, identifiers and defaults under dotted keys such as "links.store". The shipped file decides
// which keys exist and what type each has; everything else is a SettingsError.
class Settings {
public:
    using Value = std::variant<bool, int, std::string, std::vector<std::string>>;

    explicit Settings(const std::filesystem::path& shippedFile);

    void OverrideFromFile(const std::filesystem::path& file);
    // "KEY=VALUE", the value as in TOML.
    void Override(std::string_view assignment);

    bool Flag(std::string_view key) const { return Get<bool>(key); }
    int Number(std::string_view key) const { return Get<int>(key); }
    const std::string& Text(std::string_view key) const { return Get<std::string>(key); }
    const std::vector<std::string>& Texts(std::string_view key) const {
        return Get<std::vector<std::string>>(key);
    }

private:
    template <class T>
    const T& Get(std::string_view key) const {
        return std::get<T>(Find(key, T()));
    }
    // The value under the key, which must be of the same type as `like`.
    const Value& Find(std::string_view key, const Value& like) const;
    void Replace(const std::string& key, Value value);

    std::map<std::string, Value, std::less<>> _values;
};

}  // namespace tavern
