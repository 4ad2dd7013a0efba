#include "tables/data_faults.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/table_store.h"

namespace tavern {

void DataFaults::Add(std::string_view file, int line, std::string_view reason) {
    std::string message =
        line > 0 ? fmt::format("{}:{}: {}", file, line, reason) : fmt::format("{}: {}", file, reason);
    // A fault in a text that all languages share is met once for each of them.
    if (std::ranges::find(_messages, message) == _messages.end()) _messages.push_back(std::move(message));
}

void DataFaults::ThrowIfAny() const {
    if (!_messages.empty()) throw TableError(fmt::format("{}", fmt::join(_messages, "\n")));
}

}  // namespace tavern
