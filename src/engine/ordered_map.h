/*
 * Provides string-keyed maps that can be searched without building a string, one of them ordered.
 * OrderedMap keeps its entries in a deque, in order, and a hash index from each name to its place
 * there. Lookups go through the index and walks through the deque, so whatever adds or removes an
 * entry must update both.
 */
#pragma once

#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tavern {

// Lets a map with string keys be searched by a string_view without a copy.
struct StringHash {
    using is_transparent = void;
    // Strings and literals are hashed as views too, so equal text gives equal hashes whichever
    // type holds it.
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class V>
using StringMap = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

// A map from names to values that is walked in the order of insertion. Adding keeps references valid.
template <class V>
class OrderedMap {
public:
    using Entry = std::pair<std::string, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        // A repeated key keeps its first place and takes the last value.
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Adds a default value when the key is new.
    V& operator[](std::string_view key) {
        if (V* value = Find(key)) return *value;
        // Runs before the entry is appended, while the size still equals the place it will get.
        _index.emplace(key, _entries.size());
        return _entries.emplace_back(key, V{}).second;
    }

    const V* Find(std::string_view key) const {
        const auto found = _index.find(key);
        return found == _index.end() ? nullptr : &_entries[found->second].second;
    }
    // The cast is sound because this overload runs only on a map that is not const.
    V* Find(std::string_view key) { return const_cast<V*>(static_cast<const OrderedMap&>(*this).Find(key)); }

    // Returns a copy, so changing the result leaves the map alone.
    V Get(std::string_view key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    const V& at(std::string_view key) const {
        if (const V* value = Find(key)) return *value;
        throw std::out_of_range("no entry named \"" + std::string(key) + "\"");
    }

    // Takes time in proportion to the map's size and, unlike adding, may invalidate references to
    // other entries.
    void erase(std::string_view key) {
        const auto found = _index.find(key);
        if (found == _index.end()) return;
        const size_t place = found->second;
        _index.erase(found);
        _entries.erase(_entries.begin() + place);
        // The comparison counts as 1 or 0, closing the gap: after erasing place 1 of four, places
        // 2 and 3 become 1 and 2.
        for (auto& [name, index] : _index) index -= index > place;
    }

    void clear() {
        _entries.clear();
        _index.clear();
    }

    bool contains(std::string_view key) const { return _index.contains(key); }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    // Values may be changed during a walk, but names must not be: the index would still hold the
    // old ones.
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    // Order matters: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    // A deque, because appending to it does not move existing entries as a growing vector would.
    std::deque<Entry> _entries;
    StringMap<size_t> _index;
};

}  // namespace tavern
