#include "engine/problems.h"

#include <algorithm>
#include <cstdio>

namespace tavern {
namespace {

// A fault that recurs with a new text every frame must not fill the memory or the terminal.
constexpr size_t kMostProblems = 500;

std::vector<std::string>& List() {
    static std::vector<std::string> problems;
    return problems;
}

}  // namespace

void ReportProblem(const std::string& text) {
    if (List().size() >= kMostProblems || std::ranges::find(List(), text) != List().end()) return;
    List().push_back(text);
    std::fprintf(stderr, "tavern: %s\n", text.c_str());
}

const std::vector<std::string>& Problems() {
    return List();
}

void ClearProblems() {
    List().clear();
}

}  // namespace tavern
