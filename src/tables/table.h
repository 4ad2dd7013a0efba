#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavern {

// What every design row has: its name and its position in its table.
struct TableRow {
    std::string name;
    int Index = 0;
};

// Gives a row class the lookups of its table. Rows never move or change once TableStore has loaded them,
// so a caller may keep the pointer it was given.
template <class Row>
class Table : public TableRow {
public:
    static int CountEntities() { return static_cast<int>(Stored().rows.size()); }

    // Null outside the table.
    static const Row* GetEntity(int index) {
        return index >= 0 && index < CountEntities() ? &Stored().rows[static_cast<size_t>(index)] : nullptr;
    }

    // The first row of that name, or null.
    static const Row* GetEntity(std::string_view entityName) {
        const auto found = Stored().byName.find(entityName);
        return found == Stored().byName.end() ? nullptr : found->second;
    }

    static std::span<const Row> All() { return Stored().rows; }

    // For TableStore, and for tests that need rows of their own. Every row handed out before is gone.
    static void Replace(std::vector<Row> rows) {
        Storage& stored = Stored();
        stored.byName.clear();
        stored.rows = std::move(rows);
        stored.byName.reserve(stored.rows.size());
        int index = 0;
        for (Row& row : stored.rows) {
            row.Index = index++;
            if (!row.name.empty()) stored.byName.try_emplace(row.name, &row);
        }
    }

private:
    struct Storage {
        std::vector<Row> rows;
        std::unordered_map<std::string_view, const Row*> byName;
    };

    static Storage& Stored() {
        static Storage storage;
        return storage;
    }
};

}  // namespace tavern
