#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavern {

// Data that the game cannot run on. The message has one line per fault, as "file:line: reason".
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fills the eighteen design tables from CSV files and checks everything that the code takes for granted.
class TableStore {
public:
    // Loads the data that ships with the game, unless it is what the tables hold already.
    static void LoadShipped();

    // Replaces every table, so no row may be kept across the call. Throws TableError, after which the tables
    // are not fit for use.
    static void Load(const std::filesystem::path& tablesFolder, const std::filesystem::path& textFolder);

    // What the last load found untidy but could live with, such as a text key given twice (the first counts).
    static const std::vector<std::string>& Remarks();
};

}  // namespace tavern
