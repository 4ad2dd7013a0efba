#pragma once

#include <exception>
#include <string>
#include <vector>

namespace tavern {

// Records a fault that the game survives (a missing sprite, a caught error) and prints it, once per text.
void ReportProblem(const std::string& text);
const std::vector<std::string>& Problems();
void ClearProblems();

// Runs game code on the engine's behalf: an error ends that one call, not the game.
template <class Call>
void Guarded(Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        ReportProblem(std::string("error: ") + error.what());
    }
}

}  // namespace tavern
