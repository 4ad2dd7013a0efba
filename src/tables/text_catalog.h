#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/data_faults.h"
#include "tables/language.h"

namespace tavern {

// The `key,text` files of one kind of text in all languages, while they are being loaded.
//
// "{@Key}" in a text stands for the text of that key, and "{@Key|A|B}" for the same with its "{$1}" and
// "{$2}" replaced by the texts of A and B. Texts built of nothing else are the same in every language and
// are kept once, in the folder "shared".
class TextCatalog {
public:
    // Reads <textFolder>/<language>/<subfolder>/*.csv. References name texts of `glossary`, by default the
    // catalog itself. What is untidy but harmless, such as a key given twice, goes to `remarks`.
    TextCatalog(const std::filesystem::path& textFolder, std::string_view subfolder, DataFaults& faults,
                DataFaults& remarks, const TextCatalog* glossary = nullptr);

    // Every key that has an English text, in the order of the files.
    const std::vector<std::string>& Keys() const { return _keys; }
    bool Has(const std::string& key) const { return _entries.contains(key); }

    // The text of a key that the catalog has, with its references resolved.
    LocalText Resolve(const std::string& key) const;

    // Remarks on a key that the catalog has, at the line of its English text.
    void Remark(const std::string& key, std::string_view remark) const;

private:
    struct Cell {
        std::string text;
        size_t file = 0;
        int line = 0;  // 0 while no file has given the text
    };

    static constexpr size_t kShared = kLanguageCount;
    using Entry = std::array<Cell, kLanguageCount + 1>;

    // One text on its way to being resolved.
    struct Expansion {
        Language language = Language::en;
        const Cell* origin = nullptr;
        bool usedEnglish = false;
        bool isCircular = false;
    };

    void ReadFolder(const std::filesystem::path& folder, size_t slot);
    void ReadFile(const std::filesystem::path& path, size_t slot);
    static const Cell& Pick(const Entry& entry, Expansion& expansion);
    std::string Expand(std::string_view text, Expansion& expansion, int depth) const;
    std::string ExpandReference(std::string_view reference, Expansion& expansion, int depth) const;
    std::string ExpandKey(std::string_view key, Expansion& expansion, int depth) const;
    void Fault(const Expansion& expansion, std::string_view reason) const;

    DataFaults& _faults;
    DataFaults& _remarks;
    const TextCatalog& _glossary;
    std::vector<std::string> _files;
    std::vector<std::string> _keys;
    std::unordered_map<std::string, Entry> _entries;
};

}  // namespace tavern
