// The table loader with all its checks: it takes the data or refuses with a TableError.
// An input is the name of a table or text file, a line break, and the content that replaces the shipped one.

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

// The shipped tables and English texts, in a folder of the working directory.
struct DataCopy {
    DataCopy() {
        fs::remove_all(root);
        for (const char* folder : {"tables", "text/en", "text/shared"}) {
            fs::create_directories(root / folder);
            fs::copy(AssetPath(folder), root / folder, fs::copy_options::recursive);
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
            if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root).string());
        }
    }

    const fs::path root = "table-scratch";
    std::vector<std::string> files;
};

}  // namespace

void Fuzz(std::string_view input) {
    static const DataCopy data;
    const size_t lineEnd = input.find('\n');
    const std::string_view file = input.substr(0, lineEnd);
    if (lineEnd == input.npos || std::ranges::find(data.files, file) == data.files.end()) return;

    std::ofstream(data.root / file, std::ios::binary) << input.substr(lineEnd + 1);
    try {
        TableStore::Load(data.root / "tables", data.root / "text");
    } catch (const TableError&) {
    }
    fs::copy_file(AssetPath(file), data.root / file, fs::copy_options::overwrite_existing);
}

}  // namespace tavern
