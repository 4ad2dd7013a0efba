#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "tables/content_tables.h"
#include "tables/data_faults.h"

// The game reads the tables without testing what it finds. These checks, run once at load, make that safe.
namespace tavern {

void CheckConstants(DataFaults& faults);
void CheckEconomy(DataFaults& faults);
void CheckContent(DataFaults& faults);

template <class Row>
void Require(DataFaults& faults, const Row& row, bool holds, std::string_view reason) {
    if (!holds) faults.InRow(row, fmt::format("{}: {}", row.name, reason));
}

template <class Row>
void RequireRow(DataFaults& faults, std::string_view name) {
    if (!Row::GetEntity(name)) faults.InTable<Row>(fmt::format("the game needs a row \"{}\"", name));
}

// Rows named by a pattern such as "S{:03}" and the numbers from first to last.
template <class Row>
void RequireRows(DataFaults& faults, fmt::format_string<int&> pattern, int first, int last) {
    for (int number = first; number <= last; ++number) RequireRow<Row>(faults, fmt::format(pattern, number));
}

// Saves know a row by its name.
template <class Row>
void RequireUniqueNames(DataFaults& faults) {
    for (const Row& row : Row::All()) {
        if (row.name.empty()) {
            faults.InRow(row, "the row has no name");
        } else {
            Require(faults, row, Row::GetEntity(row.name) == &row, "an earlier row has this name");
        }
    }
}

template <class Row>
void RequireText(DataFaults& faults, const Row& row, const std::string& key) {
    if (!TransText::GetEntity(key)) Require(faults, row, false, fmt::format("there is no text \"{}\"", key));
}

// Every row has a text for each key that the screens make of its name, such as "{}_Name".
template <class Row>
void RequireTexts(DataFaults& faults, std::initializer_list<std::string_view> keyPatterns) {
    for (const Row& row : Row::All()) {
        for (const auto pattern : keyPatterns)
            RequireText(faults, row, fmt::format(fmt::runtime(pattern), row.name));
    }
}

}  // namespace tavern
