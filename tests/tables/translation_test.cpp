/*
 * Compares the text files of every language with the English ones. The suite runs once for each
 * code in kLanguageCodes, and a language without a folder is skipped. ReadRows reads the CSV files
 * directly into a map from key to file and text, and small helpers break a text into placeholders,
 * tags and words to judge it. The last test goes through the loader instead and picks out the
 * remarks about its own language.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/text/fonts.h"
#include "tables/csv.h"
#include "tables/language.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

namespace fs = std::filesystem;

struct Row {
    std::string file;
    std::string text;
};
using Rows = std::map<std::string, Row>;

fs::path FolderOf(std::string_view language) {
    return fs::path(AssetPath("text")) / language;
}

// The texts as they are written: once loaded, a missing one is hidden behind the English.
Rows ReadRows(std::string_view language) {
    Rows rows;
    DataFaults faults;
    for (const auto& entry : fs::recursive_directory_iterator(FolderOf(language))) {
        if (entry.path().extension() != ".csv") continue;
        const std::string file = entry.path().lexically_relative(FolderOf(language)).string();
        for (const CsvRecord& record : ReadCsv(entry.path(), {"key", "text"}, faults)) {
            // A key given twice simply overwrites the earlier row here; the loader's remarks cover
            // such twins.
            rows[record.cells[0]] = {file, record.cells[1]};
        }
    }
    // An ASSERT would not compile in a function that returns a value, so the rows read so far are
    // returned even after a fault.
    EXPECT_THAT(faults.Messages(), testing::IsEmpty());
    return rows;
}

// Every piece from `open` to `close`, both included, in the order of the text.
std::vector<std::string> Enclosed(const std::string& text, char open, char close) {
    std::vector<std::string> pieces;
    // The search goes on right after the last opening character and not after the end of the
    // piece, so nested ones are found as well: "{{0}}" gives "{{0}" and "{0}". A piece that is
    // never closed runs to the end of the text.
    for (size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
        const size_t end = text.find(close, start);
        pieces.push_back(text.substr(start, end == std::string::npos ? end : end - start + 1));
    }
    return pieces;
}

// Keeps a stack of the closing tags still awaited. A size opened inside a color must be closed
// before it, as each closing tag has to match the last one pushed. Only color and size are pushed,
// so the closing tag of any other kind fails, and so does a tag left open at the end.
bool TagsAreBalanced(const std::string& text) {
    std::vector<std::string> open;
    for (const std::string& tag : Enclosed(text, '<', '>')) {
        if (tag.starts_with("<color=")) open.emplace_back("</color>");
        if (tag.starts_with("<size=")) open.emplace_back("</size>");
        if (!tag.starts_with("</")) continue;
        if (open.empty() || open.back() != tag) return false;
        open.pop_back();
    }
    return open.empty();
}

// The runs of English letters, references apart.
std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inBraces = false;
    for (const char c : text) {
        // Set before the letter test, so nothing between braces counts. A brace also ends a word:
        // "ab{0}cd" gives "ab" and "cd".
        if (c == '{' || c == '}') inBraces = c == '{';
        // Only plain ASCII letters count, so the bytes of an accented letter end a word.
        const bool isLetter = !inBraces && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'));
        if (isLetter && !inWord) words.emplace_back();
        if (isLetter) words.back() += c;
        inWord = isLetter;
    }
    return words;
}

// Every language may keep a unit such as "Lv."; one in Latin letters also a single word or a staff name.
bool MayStayEnglish(std::string_view language, const std::string& key, const std::string& text) {
    constexpr size_t kLongestUnit = 3;
    const std::vector<std::string> words = WordsOf(text);
    // A text without any words, such as a bare number or one in another script, has nothing to
    // translate. "Lv. {0}" has the single word "Lv" and passes as a unit.
    if (words.empty() || (words.size() == 1 && words[0].size() <= kLongestUnit)) return true;
    constexpr std::string_view kLatin[] = {"en", "de", "fr", "id", "es", "tr"};
    if (std::ranges::count(kLatin, language) == 0) return false;
    const bool isStaffName = key.starts_with("Guardian_G0") && !key.ends_with('T');
    // English is compared with itself, so all its texts are equal and have to be let through here.
    return language == "en" || words.size() == 1 || isStaffName;
}

class Translation : public testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override {
        // Reading a folder that does not exist would throw. Skipping in SetUp also keeps the
        // test's body from running.
        if (!fs::exists(FolderOf(GetParam()))) GTEST_SKIP() << GetParam() << " has no folder";
        rows = ReadRows(GetParam());
    }

    static std::string Place(const Row& row, const std::string& key) {
        return std::string(GetParam()) + "/" + row.file + ": " + key;
    }

    Rows rows;
};

TEST_P(Translation, HasEveryTextInItsOwnWordsWithTheSamePlaceholders) {
    // Goes through the English keys, since a key the language lacks would not turn up in its own
    // rows.
    for (const auto& [key, english] : ReadRows("en")) {
        const auto found = rows.find(key);
        if (found == rows.end() || found->second.text.empty()) {
            ADD_FAILURE() << Place(english, key) << " is missing";
            continue;
        }
        const Row& row = found->second;
        // The order is free because a translation may turn a sentence round, but each placeholder
        // must occur as often as in English.
        EXPECT_THAT(Enclosed(row.text, '{', '}'),
                    testing::UnorderedElementsAreArray(Enclosed(english.text, '{', '}')))
            << Place(row, key) << " has other placeholders or references than the English";
        if (row.text == english.text && !MayStayEnglish(GetParam(), key, row.text)) {
            ADD_FAILURE() << Place(row, key) << " is still English";
        }
    }
}

TEST_P(Translation, CanBeDrawn) {
    for (const auto& [key, row] : rows) {
        EXPECT_TRUE(TagsAreBalanced(row.text)) << Place(row, key) << " has unbalanced tags";
        EXPECT_TRUE(Fonts::HasCharacters(row.text)) << Place(row, key) << " has a character that no font has";
    }
}

// The loader knows which keys are given twice, are unknown or refer to nothing.
TEST_P(Translation, LoadsWithoutARemark) {
    TableStore::LoadShipped();
    for (const std::string& remark : TableStore::Remarks()) {
        // Appending an empty name ends the path with a separator, so a folder whose name merely
        // begins with this code does not match.
        if (remark.starts_with((FolderOf(GetParam()) / "").string())) ADD_FAILURE() << remark;
    }
}

// The code becomes part of the test's name, for which GoogleTest accepts only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, Translation, testing::ValuesIn(kLanguageCodes),
                         [](const auto& language) { return std::string(language.param); });

}  // namespace
}  // namespace tavern
