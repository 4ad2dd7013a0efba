#include "rewards/review_popup.h"

#include <array>

#include <fmt/format.h>

#include "platform/platform.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr int kEnd = 0;

// One line of the script, with the lines that follow it. A question has two ways on.
struct ScriptStep {
    std::string_view bust;
    int next = kEnd;
    int nextIfNo = kEnd;

    bool IsQuestion() const { return nextIfNo != kEnd; }
};

constexpr std::array<ScriptStep, 12> kScript = {{
    {"G001_happy", 2},
    {"G001_normal", 3},
    {"G001_normal", 4},
    {"G001_shy", 5, 9},
    {"G001_happy", 6},
    {"G001_normal", 7},
    {"G001_normal", 8, 11},
    {"G001_happy"},
    {"G001_sad", 10},
    {"G001_happy"},
    {"G001_sad", 12},
    {"G001_happy"},
}};
constexpr int kLastEntranceLine = 2;
constexpr int kRatingQuestion = 7;

const ScriptStep& StepOf(int line) {
    return kScript.at(line - 1);
}

}  // namespace

void ReviewPopup::Begin() {
    DataManager::instance->isRequestReview = true;
    ShowName(Tr("Guardian_G001"), true);
    ShowStep(1);
}

void ReviewPopup::Advance() {
    const ScriptStep& step = StepOf(_line);
    if (step.IsQuestion()) return;
    if (step.next == kEnd) return OnSkip();
    widgets::PlayUi("Product");
    ShowStep(step.next);
}

// Call this only while a question is shown: a plain line has kEnd as its way on for a no, and no
// step stands behind that.
void ReviewPopup::OnChoose(bool isYes) {
    widgets::PlayUi("Btn");
    // This has to look at _line before ShowStep overwrites it with the line that follows.
    if (isYes && _line == kRatingQuestion) RequestReview();
    ShowStep(isYes ? StepOf(_line).next : StepOf(_line).nextIfNo);
}

void ReviewPopup::ShowStep(int line) {
    _line = line;
    const ScriptStep& step = StepOf(line);
    const std::string key = fmt::format("Review_{}", line);
    ShowPortrait(step.bust, line <= kLastEntranceLine ? Arrival::enter : Arrival::stay);
    ShowLine(Tr(key), line == 1);

    nextBtn->SetActive(!step.IsQuestion());
    yesBtn->node().SetActive(step.IsQuestion());
    noBtn->node().SetActive(step.IsQuestion());
    if (!step.IsQuestion()) return;
    yesBtn->caption->SetText(Tr(key + "_Yes"));
    noBtn->caption->SetText(Tr(key + "_No"));
}

void ReviewPopup::RequestReview() {
    // A favour that cannot be done is not worth an error message.
    Platform::Current().review.RequestFlow(*this, [this](const std::string& error) {
        if (error.empty()) Platform::Current().review.LaunchFlow(*this, [](const std::string&) {});
    });
}

}  // namespace tavern
