#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/date_time.h"
#include "platform/storage.h"

namespace tavern {

// One value of a save. From and As convert bools, numbers, enumerations, texts, DateTime, and lists and
// maps of these (keyed by text or int, in order). A record joins in by having `SaveValue ToSave() const`
// and `static T FromSave(const SaveValue&)`. Reading a value as the wrong type throws SaveError.
class SaveValue {
public:
    using List = std::vector<SaveValue>;
    using Map = std::vector<std::pair<std::string, SaveValue>>;
    using Content = std::variant<Map, List, bool, std::int64_t, double, std::string>;

    // An empty map.
    SaveValue() = default;
    explicit SaveValue(Content content) : _content(std::move(content)) {}

    template <class T>
    static SaveValue From(const T& value);
    template <class T>
    T As() const;
    const Content& Held() const { return _content; }

    // The operations below are for a value that is a map.
    const SaveValue* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    template <class T>
    T Get(std::string_view key, T fallback = {}) const;
    std::string Get(std::string_view key, const char* fallback) const {
        return Get<std::string>(key, fallback);
    }
    // A key that is already there keeps its place.
    template <class T>
    void Set(std::string_view key, const T& value) {
        Entry(key) = From(value);
    }
    void Remove(std::string_view key);
    // Writes the other's keys over these; maps on both sides are merged entry by entry.
    void Merge(const SaveValue& other);

    // One line of JSON, in order and with exact doubles. Dates are ISO texts.
    std::string ToJson() const;
    static SaveValue FromJson(std::string_view json);

    bool operator==(const SaveValue&) const = default;

private:
    const Map& AsMap() const;
    const List& AsList() const;
    bool AsBool() const;
    std::int64_t AsWhole() const;
    int AsInt() const;
    double AsDouble() const;
    std::string AsText() const;
    DateTime AsDateTime() const;
    SaveValue& Entry(std::string_view key);

    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
    static int KeyNumber(const std::string& key);
    [[noreturn]] static void FailAt(std::string_view key, const SaveError& cause);

    Content _content;
};

// A whole save: a map of values under the save's keys.
using SaveDocument = SaveValue;

template <class T>
concept MapByText = requires(T map, std::string key) {
    map[key];
};
template <class T>
concept MapByNumber = std::integral<typename T::key_type>;

template <class T>
SaveValue SaveValue::From(const T& value) {
    if constexpr (std::same_as<T, SaveValue>) {
        return value;
    } else if constexpr (std::same_as<T, bool>) {
        return SaveValue(value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
        return SaveValue(static_cast<std::int64_t>(value));
    } else if constexpr (std::floating_point<T>) {
        return SaveValue(static_cast<double>(value));
    } else if constexpr (std::convertible_to<T, std::string_view>) {
        return SaveValue(std::string(value));
    } else if constexpr (std::same_as<T, DateTime>) {
        return SaveValue(value.ToIso());
    } else if constexpr (requires { value.ToSave(); }) {
        return value.ToSave();
    } else if constexpr (MapByText<T> || MapByNumber<T>) {
        Map map;
        for (const auto& [key, item] : value) map.emplace_back(KeyText(key), From(item));
        return SaveValue(std::move(map));
    } else {
        List list;
        for (const typename T::value_type& item : value) list.push_back(From(item));
        return SaveValue(std::move(list));
    }
}

template <class T>
T SaveValue::As() const {
    if constexpr (std::same_as<T, SaveValue>) {
        return *this;
    } else if constexpr (std::same_as<T, bool>) {
        return AsBool();
    } else if constexpr (std::same_as<T, std::int64_t>) {
        return AsWhole();
    } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
        return static_cast<T>(AsInt());
    } else if constexpr (std::floating_point<T>) {
        return static_cast<T>(AsDouble());
    } else if constexpr (std::same_as<T, std::string>) {
        return AsText();
    } else if constexpr (std::same_as<T, DateTime>) {
        return AsDateTime();
    } else if constexpr (requires { T::FromSave(*this); }) {
        return T::FromSave(*this);
    } else if constexpr (MapByText<T>) {
        T map;
        for (const auto& [key, item] : AsMap())
            map[key] = item.template As<std::decay_t<decltype(map[key])>>();
        return map;
    } else if constexpr (MapByNumber<T>) {
        T map;
        for (const auto& [key, item] : AsMap())
            map[KeyNumber(key)] = item.template As<typename T::mapped_type>();
        return map;
    } else {
        T list{};
        size_t index = 0;
        if constexpr (requires { list.resize(0); }) list.resize(AsList().size());
        for (const SaveValue& item : AsList()) {
            if (index < list.size()) list[index++] = item.As<typename T::value_type>();
        }
        return list;
    }
}

template <class T>
T SaveValue::Get(std::string_view key, T fallback) const {
    const SaveValue* found = Find(key);
    if (found == nullptr) return fallback;
    try {
        return found->As<T>();
    } catch (const SaveError& cause) {
        FailAt(key, cause);
    }
}

}  // namespace tavern
