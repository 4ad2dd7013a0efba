#pragma once

#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace tavern {

// Collects what is wrong with the data, so that a designer sees every fault at once and where it stands.
class DataFaults {
public:
    // A line of 0 means the file as a whole.
    void Add(std::string_view file, int line, std::string_view reason);

    // Notes the file of a table and the line of each of its rows, for the two calls below.
    template <class Row>
    void SetSource(std::string file, std::vector<int> lines) {
        _sources[typeid(Row)] = {std::move(file), std::move(lines)};
    }

    template <class Row>
    void InRow(const Row& row, std::string_view reason) {
        const Source& source = _sources.at(typeid(Row));
        Add(source.file, source.lines.at(static_cast<size_t>(row.Index)), reason);
    }

    template <class Row>
    void InTable(std::string_view reason) {
        Add(_sources.at(typeid(Row)).file, 0, reason);
    }

    const std::vector<std::string>& Messages() const { return _messages; }

    // Throws a TableError that lists the faults, if there are any.
    void ThrowIfAny() const;

private:
    struct Source {
        std::string file;
        std::vector<int> lines;
    };

    std::map<std::type_index, Source> _sources;
    std::vector<std::string> _messages;
};

}  // namespace tavern
