#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets.h"
#include "tables/table_store.h"

namespace tavern {

// The shipped tables and English texts in a folder of their own, for a test to spoil or add to.
class DataCopy {
public:
    DataCopy() {
        for (const char* folder : {"tables", "text/en", "text/shared"}) {
            std::filesystem::create_directories(root / folder);
            std::filesystem::copy(AssetPath(folder), root / folder, std::filesystem::copy_options::recursive);
        }
    }
    DataCopy(const DataCopy&) = delete;
    DataCopy& operator=(const DataCopy&) = delete;
    ~DataCopy() { std::filesystem::remove_all(root); }

    void Write(const std::string& file, const std::string& text) const {
        std::filesystem::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }

    // Replaces the first line that starts with `start`, and returns its number.
    int ReplaceLine(const std::string& file, const std::string& start, const std::string& replacement) const {
        std::ifstream in(root / file);
        std::string text;
        int found = 0;
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (found == 0 && line.starts_with(start)) found = number;
            text += (found == number ? replacement : line) + "\n";
        }
        EXPECT_GT(found, 0) << file << " has no line that starts with " << start;
        Write(file, text);
        return found;
    }

    // The loader's complaints; empty if it had none.
    std::string Load() const {
        try {
            TableStore::Load(root / "tables", root / "text");
            return "";
        } catch (const TableError& error) {
            return error.what();
        }
    }

    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tavern-data-" + std::to_string(getpid()));
};

}  // namespace tavern
