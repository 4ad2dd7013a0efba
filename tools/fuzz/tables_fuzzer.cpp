// The table loader with all its checks: it takes the data or refuses with a TableError.
// A load is slow, so an input is not a table but an edit of the shipped ones: a byte for the table, two for
// the line and one for the column, then the cell's new text. Without a text the table ends before that line.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/assets.h"
#include "fuzz/fuzzer.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

namespace fs = std::filesystem;

constexpr size_t kPlaceBytes = 4;

// The shipped tables and English texts, in a folder of the working directory.
struct DataCopy {
    DataCopy() {
        fs::remove_all(root);
        for (const char* folder : {"tables", "text/en", "text/shared"}) {
            fs::create_directories(root / folder);
            fs::copy(AssetPath(folder), root / folder, fs::copy_options::recursive);
        }
        for (const fs::path& file : fs::directory_iterator(root / "tables")) tables.push_back(file);
        std::sort(tables.begin(), tables.end());
    }

    const fs::path root = "tables-scratch";
    std::vector<fs::path> tables;
};

std::vector<std::string> LinesOf(const fs::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

void WriteLines(const fs::path& file, const std::vector<std::string>& lines) {
    std::ofstream stream(file);
    for (const std::string& line : lines) stream << line << '\n';
}

void ReplaceCell(std::string& line, size_t column, std::string_view text) {
    size_t start = 0;
    for (column %= std::count(line.begin(), line.end(), ',') + 1; column > 0; --column) {
        start = line.find(',', start) + 1;
    }
    line.replace(start, line.find(',', start) - start, text);
}

}  // namespace

void Fuzz(std::string_view input) {
    static const DataCopy data;
    if (input.size() < kPlaceBytes) return;
    const auto byte = [input](int at) { return size_t{static_cast<unsigned char>(input[at])}; };
    const fs::path& table = data.tables[byte(0) % data.tables.size()];
    const std::vector<std::string> shipped = LinesOf(table);

    std::vector<std::string> edited = shipped;
    const size_t line = (byte(1) << 8 | byte(2)) % edited.size();
    if (input.size() == kPlaceBytes) {
        edited.resize(line);
    } else {
        ReplaceCell(edited[line], byte(3), input.substr(kPlaceBytes));
    }
    WriteLines(table, edited);
    try {
        TableStore::Load(data.root / "tables", data.root / "text");
    } catch (const TableError&) {
    }
    WriteLines(table, shipped);
}

}  // namespace tavern
