/*
 * Splits CSV text into records and holds a file to its expected header. ReadCsv loads the whole
 * file and hands the text to ParseCsv, which drives a Scanner: a cell, then a comma or the end of
 * the row, until no text is left. The Scanner only views the text and shortens that view as it
 * goes, so the text must outlive it. Broken quoting ends the parsing but keeps the rows before it,
 * while a row of the wrong width is dropped alone.
 */
#include "tables/csv.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>

namespace tavern {
namespace {

// Left in place, these three bytes would become part of the first header cell and the header would
// not match.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Walks CSV text cell by cell and counts its lines.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) { Skip(kByteOrderMark); }

    bool AtEnd() const { return _rest.empty(); }
    int Line() const { return _line; }
    bool SkipComma() { return Skip(","); }

    bool SkipRowEnd() {
        ++_line;
        // "\r\n" is tried before "\r"; the other way round a CRLF would leave its "\n" behind and
        // count as two lines. The last row needs no line break.
        return Skip("\n") || Skip("\r\n") || Skip("\r") || AtEnd();
    }

    // Nothing if the cell's quote is never closed.
    std::optional<std::string> Cell() {
        // Only a quote at the very start opens a quoted cell; further on it is plain text.
        if (Skip("\"")) return QuotedCell();
        const auto end =
            std::ranges::find_if(_rest, [](char c) { return c == ',' || c == '\n' || c == '\r'; });
        std::string cell(_rest.begin(), end);
        // The comma or line break stays in the text, for SkipComma or SkipRowEnd to take.
        _rest.remove_prefix(cell.size());
        return cell;
    }

private:
    bool Skip(std::string_view expected) {
        if (!_rest.starts_with(expected)) return false;
        _rest.remove_prefix(expected.size());
        return true;
    }

    std::optional<std::string> QuotedCell() {
        std::string cell;
        for (;;) {
            const size_t quote = _rest.find('"');
            if (quote == std::string_view::npos) return std::nullopt;
            cell += _rest.substr(0, quote);
            _rest.remove_prefix(quote + 1);
            // A second quote right after the first stands for one quote in the cell; otherwise the
            // cell is closed. From a""b", the loop takes a, adds a quote, takes b and stops before
            // the comma.
            if (!Skip("\"")) break;
            cell += '"';
        }
        std::erase(cell, '\r');
        // Line breaks inside the cell count too, or the rows after it would be reported too high
        // up.
        _line += static_cast<int>(std::ranges::count(cell, '\n'));
        return cell;
    }

    std::string_view _rest;
    int _line = 1;
};

}  // namespace

std::vector<CsvRecord> ParseCsv(std::string_view text, std::string_view file, DataFaults& faults) {
    std::vector<CsvRecord> records;
    Scanner scanner(text);
    while (!scanner.AtEnd()) {
        // The line is taken before the cells are read, because a quoted cell can move the count
        // on.
        CsvRecord record{.line = scanner.Line()};
        if (!records.empty()) record.cells.reserve(records.front().cells.size());
        // The body runs at least once after each comma, so "a," gives two cells, the second one
        // empty.
        do {
            std::optional<std::string> cell = scanner.Cell();
            if (!cell) {
                faults.Add(file, record.line, "a quote is never closed");
                return records;
            }
            record.cells.push_back(std::move(*cell));
        } while (scanner.SkipComma());

        if (!scanner.SkipRowEnd()) {
            faults.Add(file, record.line, "text follows a closing quote; write a quote inside a cell twice");
            return records;
        }
        // A row of nothing but commas is dropped like a blank line, though its line has been
        // counted.
        if (!std::ranges::all_of(record.cells, &std::string::empty)) records.push_back(std::move(record));
    }
    return records;
}

std::vector<CsvRecord> ReadCsv(const std::filesystem::path& path, const std::vector<std::string_view>& header,
                               DataFaults& faults) {
    const std::string file = path.string();
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        faults.Add(file, 0, "the file cannot be read");
        return {};
    }
    std::ostringstream text;
    text << stream.rdbuf();

    std::vector<CsvRecord> records = ParseCsv(text.view(), file, faults);
    // Names, number and order of the columns must all match; an empty file fails here as well.
    if (records.empty() || !std::ranges::equal(records.front().cells, header)) {
        faults.Add(file, 1, fmt::format("the first row must be {}", fmt::join(header, ",")));
        return {};
    }
    records.erase(records.begin());
    std::erase_if(records, [&](const CsvRecord& record) {
        if (record.cells.size() == header.size()) return false;
        faults.Add(file, record.line,
                   fmt::format("{} cells instead of {}; a cell that holds a comma needs quotes",
                               record.cells.size(), header.size()));
        return true;
    });
    return records;
}

}  // namespace tavern
