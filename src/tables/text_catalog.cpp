/*
 * Collects texts by key from CSV files, one slot per language plus a shared one, and expands the
 * references inside them. The constructor reads the files, with English and shared first because
 * they alone may create keys. Resolve then builds each language's text: Pick chooses the cell, and
 * Expand, ExpandReference and ExpandKey call one another to replace references. One Expansion
 * travels through those calls and records whether English had to step in and whether a circle was
 * met.
 */
#include "tables/text_catalog.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/csv.h"

namespace tavern {
namespace {

constexpr size_t kEnglish = static_cast<size_t>(Language::en);
constexpr std::string_view kSharedFolder = "shared";
constexpr std::string_view kReferenceStart = "{@";
constexpr int kMaxReferenceDepth = 6;

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    // The search resumes behind the inserted text, so a replacement that contains what it replaces
    // cannot loop forever.
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

}  // namespace

// Without a glossary, references are looked up in this catalogue itself. With one, they are looked
// up there instead, so the glossary must outlive this catalogue.
TextCatalog::TextCatalog(const std::filesystem::path& textFolder, std::string_view subfolder,
                         DataFaults& faults, DataFaults& remarks, const TextCatalog* glossary)
    : _faults(faults), _remarks(remarks), _glossary(glossary ? *glossary : *this) {
    // These two decide which keys exist, so they come first.
    ReadFolder(textFolder / kLanguageCodes[kEnglish] / subfolder, kEnglish);
    ReadFolder(textFolder / kSharedFolder / subfolder, kShared);
    for (size_t slot = 0; slot < kLanguageCodes.size(); ++slot) {
        if (slot != kEnglish) ReadFolder(textFolder / kLanguageCodes[slot] / subfolder, slot);
    }
}

void TextCatalog::ReadFolder(const std::filesystem::path& folder, size_t slot) {
    std::vector<std::filesystem::path> paths;
    std::error_code noSuchFolder;
    // With the error code, a folder that does not exist yields no files instead of throwing, so a
    // language may lack a subfolder.
    for (const auto& file : std::filesystem::directory_iterator(folder, noSuchFolder)) {
        if (file.path().extension() == ".csv") paths.push_back(file.path());
    }
    // Directory order is unspecified, and the first text for a key counts. Sorting makes that
    // choice the same on each machine.
    std::ranges::sort(paths);
    for (const auto& path : paths) ReadFile(path, slot);
}

void TextCatalog::ReadFile(const std::filesystem::path& path, size_t slot) {
    // Stored before reading, so that cells can keep the file as an index, here _files.size() - 1.
    _files.push_back(path.string());
    for (CsvRecord& record : ReadCsv(path, {"key", "text"}, _faults)) {
        const std::string& key = record.cells[0];
        auto entry = _entries.find(key);
        if (entry == _entries.end()) {
            if (slot != kEnglish && slot != kShared) {
                _remarks.Add(_files.back(), record.line, fmt::format("\"{}\" has no English text", key));
                continue;
            }
            entry = _entries.try_emplace(key).first;
            _keys.push_back(key);
        }
        Cell& cell = entry->second[slot];
        // A line above 0 marks a filled cell. Slots are separate, so a key may have both an
        // English and a shared text.
        if (cell.line > 0) {
            _remarks.Add(_files.back(), record.line,
                         fmt::format("\"{}\" is already given at {}:{}", key, _files[cell.file], cell.line));
            continue;
        }
        cell = {.text = std::move(record.cells[1]), .file = _files.size() - 1, .line = record.line};
        ReplaceAll(cell.text, "\\n", "\n");
    }
}

LocalText TextCatalog::Resolve(const std::string& key) const {
    const Entry& entry = _entries.at(key);
    LocalText texts;
    for (int index = 0; index < kLanguageCount; ++index) {
        Expansion expansion{.language = static_cast<Language>(index)};
        expansion.origin = &Pick(entry, expansion);
        // The language has neither its own nor a shared text, so it stays unset and LocalText::In
        // falls back to English.
        if (expansion.usedEnglish) continue;
        std::string text = Expand(expansion.origin->text, expansion, 0);
        // A sentence is shown in one language or the other, never in a mix of both.
        if (!expansion.usedEnglish) texts.Set(expansion.language, std::move(text));
    }
    return texts;
}

void TextCatalog::Remark(const std::string& key, std::string_view remark) const {
    Expansion english;
    const Cell& cell = Pick(_entries.at(key), english);
    _remarks.Add(_files[cell.file], cell.line, remark);
}

const TextCatalog::Cell& TextCatalog::Pick(const Entry& entry, Expansion& expansion) {
    if (const Cell& own = entry[static_cast<size_t>(expansion.language)]; own.line > 0) return own;
    if (entry[kShared].line > 0) return entry[kShared];
    expansion.usedEnglish = true;
    // Never an empty cell: a key exists only through English or shared, and shared was just ruled
    // out.
    return entry[kEnglish];
}

std::string TextCatalog::Expand(std::string_view text, Expansion& expansion, int depth) const {
    std::string expanded;
    for (size_t start = text.find(kReferenceStart); start != std::string_view::npos;
         start = text.find(kReferenceStart)) {
        // A reference ends at the first closing brace, so its arguments cannot contain braces.
        const size_t end = text.find('}', start);
        if (end == std::string_view::npos) {
            Fault(expansion, "a reference is never closed");
            break;
        }
        expanded += text.substr(0, start);
        start += kReferenceStart.size();
        expanded += ExpandReference(text.substr(start, end - start), expansion, depth);
        text.remove_prefix(end + 1);
    }
    return expanded += text;
}

std::string TextCatalog::ExpandReference(std::string_view reference, Expansion& expansion, int depth) const {
    // The part before the first bar is the key of the text, and the others are keys too. For
    // "greet|bun", the text of bun replaces each {$1} in the text of greet.
    size_t bar = reference.find('|');
    std::string text = ExpandKey(reference.substr(0, bar), expansion, depth);
    for (int argument = 1; bar != std::string_view::npos; ++argument) {
        reference.remove_prefix(bar + 1);
        bar = reference.find('|');
        ReplaceAll(text, fmt::format("{{${}}}", argument),
                   ExpandKey(reference.substr(0, bar), expansion, depth));
    }
    return text;
}

std::string TextCatalog::ExpandKey(std::string_view key, Expansion& expansion, int depth) const {
    // Following every other branch of a circle to the same end could take hours.
    if (expansion.isCircular) return "";
    const auto entry = _glossary._entries.find(std::string(key));
    if (entry == _glossary._entries.end()) {
        Fault(expansion, fmt::format("there is no text \"{}\" to refer to", key));
        return "";
    }
    // Resolve starts at depth 0, so references may nest six deep and the seventh counts as a
    // circle.
    if (depth >= kMaxReferenceDepth) {
        expansion.isCircular = true;
        Fault(expansion, "its references go round in a circle");
        return "";
    }
    // Pick marks the shared expansion when a referred text exists only in English, which makes
    // Resolve drop the whole sentence for that language.
    return Expand(Pick(entry->second, expansion).text, expansion, depth + 1);
}

void TextCatalog::Fault(const Expansion& expansion, std::string_view reason) const {
    // Names the text being resolved, even when the trouble lies in one it refers to.
    _faults.Add(_files[expansion.origin->file], expansion.origin->line, reason);
}

}  // namespace tavern
