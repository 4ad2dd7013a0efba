// SaveValue to and from JSON text.

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/save_value.h"

namespace tavern {
namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any save, and far short of the end of the stack.
constexpr int kDeepestNesting = 32;

struct Encoder {
    Json operator()(const SaveValue::Map& map) const {
        Json::object_t object;
        object.reserve(map.size());
        // The keys are distinct already, so the object's own search for each is skipped.
        for (const auto& [key, item] : map) object.emplace_back(key, std::visit(*this, item.Held()));
        return object;
    }
    Json operator()(const SaveValue::List& list) const {
        Json array = Json::array();
        for (const SaveValue& item : list) array.push_back(std::visit(*this, item.Held()));
        return array;
    }
    Json operator()(double real) const {
        return std::isfinite(real) ? Json(real) : Json(fmt::to_string(real));
    }
    Json operator()(const auto& plain) const { return plain; }
};

SaveValue Decode(const Json& json, int depth) {
    if (depth > kDeepestNesting) throw SaveError("The values are nested too deeply");
    if (json.is_object()) {
        SaveValue::Map map;
        for (const auto& [key, item] : json.get_ref<const Json::object_t&>()) {
            map.emplace_back(key, Decode(item, depth + 1));
        }
        return SaveValue(std::move(map));
    }
    if (json.is_array()) {
        SaveValue::List list;
        for (const Json& item : json) list.push_back(Decode(item, depth + 1));
        return SaveValue(std::move(list));
    }
    if (json.is_boolean()) return SaveValue(json.get<bool>());
    if (json.is_string()) return SaveValue(json.get<std::string>());
    if (json.is_null()) throw SaveError("A save cannot hold null");
    const bool isTooLarge =
        json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>());
    if (json.is_number_float() || isTooLarge) return SaveValue(json.get<double>());
    return SaveValue(json.get<std::int64_t>());
}

}  // namespace

std::string SaveValue::ToJson() const {
    // A broken character in the player's name must not stop the save.
    return std::visit(Encoder(), _content).dump(-1, ' ', false, Json::error_handler_t::replace);
}

SaveValue SaveValue::FromJson(std::string_view json) {
    try {
        return Decode(Json::parse(json), 0);
    } catch (const Json::exception& error) {
        throw SaveError(fmt::format("Not valid JSON: {}", error.what()));
    }
}

}  // namespace tavern
