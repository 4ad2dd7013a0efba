// The CSV reader, every type of cell, and the references between texts. Whatever is wrong becomes a fault.

#include <filesystem>
#include <fstream>
#include <tuple>

#include "fuzz/fuzzer.h"
#include "tables/cell_parsers.h"
#include "tables/csv.h"
#include "tables/text_catalog.h"

namespace tavern {

void Fuzz(std::string_view input) {
    DataFaults faults;
    std::tuple<bool, int, float, double, Upgrade, UpgradeE, Achieve, DialogOpenType> values;
    for (const CsvRecord& record : ParseCsv(input, "input", faults)) {
        for (const std::string& cell : record.cells) {
            std::apply([&cell](auto&... value) { (ParseCell(cell, value), ...); }, values);
        }
    }

    const std::filesystem::path texts = "csv-scratch";
    // Writing over a file would make the disk flush it.
    std::filesystem::remove(texts / "en/input.csv");
    std::filesystem::create_directories(texts / "en");
    std::ofstream(texts / "en/input.csv", std::ios::binary) << "key,text\n" << input;
    const TextCatalog catalog(texts, "", faults, faults);
    for (const std::string& key : catalog.Keys()) catalog.Resolve(key);
}

}  // namespace tavern
