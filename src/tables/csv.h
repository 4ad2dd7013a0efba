#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tables/data_faults.h"

namespace tavern {

// One row of a CSV file and the line on which it starts.
struct CsvRecord {
    int line = 0;
    std::vector<std::string> cells;
};

// Reads CSV as spreadsheets write it: quoted cells may hold commas, line breaks and doubled quotes; a byte
// order mark, CRLF and blank rows are passed over. Broken quoting is a fault and ends the reading.
std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view file, DataFaults& faults);

// The rows of a file below its header. A missing file, another header or a row of another width is a fault.
std::vector<CsvRecord> ReadCsv(const std::filesystem::path& path, const std::vector<std::string_view>& header,
                               DataFaults& faults);

}  // namespace tavern
