/*
 * Runs the chatter as one endless routine: a short pause, then a line from either the staff or a
 * guest, awaited to its end before the next pause. Each line goes through the same steps, with
 * SetSpeechText picking and styling it, ShowAt fitting the balloon to it, and a tween popping it
 * in and later out. Both kinds share the one bubble, so its text, colours and scale are set again
 * for each line.
 */
#include <algorithm>

#include "engine/random.h"
#include "engine/tween.h"
#include "flow/game_manager.h"
#include "flow/speech_bubbles.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/text_manager.h"
#include "widgets/theme.h"

namespace tavern {
namespace {

constexpr const char* kGuestPool = "Enemy";
constexpr const char* kNightPool = "EnemyHuddle";
constexpr int kLargestPool = 100;

constexpr double kFirstSilence = 2.5;
constexpr double kStaffSeconds = 3.5;
constexpr double kGuestSeconds = 2.5;
constexpr double kPopSeconds = 0.3;

constexpr Color kChaTextColor = Color::Bytes(94, 93, 113);
constexpr Color kEnemyTextColor = Color::Bytes(203, 66, 114);
constexpr Color kGuestPlate = Color::Hex(0xffe9f0);

constexpr float kLongestLine = 200;
constexpr Vec2 kPadding{28, 16};
constexpr float kTailHeight = 13;
// The tail keeps this far from the balloon's corners, and the balloon from the field's edge.
constexpr float kInset = 24;
constexpr float kSideButtonsX = kFieldSize.x - 84;
constexpr float kGuestHeight = 84;
constexpr float kFarthestGuestX = kFieldSize.x / 2 + 1.45f * kUnitsPerWorld;

// The rows of a pool must stand together in the table, and Index must be the row's position in it.
// For a pool of 3 rows starting at Index 10, `rest` begins at row 10, the size comes out as 3, and
// the pick is one of rows 10 to 12. The pick relies on Int leaving out its upper bound. Rows past
// the first 100 of a pool are never picked, and an unknown pool gives null.
const SpeechText* PickLine(std::string_view pool) {
    const SpeechText* first = SpeechText::GetEntity(pool);
    if (!first) return nullptr;
    const auto rest = SpeechText::All().subspan(first->Index);
    const auto size =
        std::ranges::find_if(rest, [pool](const SpeechText& row) { return row.name != pool; }) - rest.begin();
    return &rest[Chance().Int(0, std::min(static_cast<int>(size), kLargestPool))];
}

}  // namespace

void GameManager::StartSpeech() {
    speechBubbles->StartSpeech();
}

void SpeechBubbles::StartSpeech() {
    // Repeated calls are harmless: a second routine would fight over the same bubble.
    if (!_speech.Running()) _speech = StartRoutine(Speech());
}

Routine SpeechBubbles::Speech() {
    const GameManager& hub = *GameManager::instance;
    co_await Seconds(kFirstSilence);
    for (;;) {
        const int pauseTenths = Chance().Int(5, 14);
        co_await Seconds(pauseTenths / 10.0);
        // Goes back to another pause, so no line starts during these phases. One already being
        // spoken runs to its end.
        if (hub.clearProceeding || hub.hurdleProceeding) continue;
        // The empty check has to come first, because GuestSpeaks picks from this list.
        if (hub.AliveEnemy.empty() || Chance().Int(0, 2) == 0) {
            co_await StaffSpeaks();
        } else {
            co_await GuestSpeaks();
        }
    }
}

Routine SpeechBubbles::StaffSpeaks() {
    const Speaker& speaker = chaPos[GetSpeechChaIndex()];
    SetSpeechText(speaker.name, false);
    ShowAt(speaker.head);
    tween::Scale(*speechObj, 1, kPopSeconds).From(0).SetEase(Ease::outBack);
    co_await Seconds(kStaffSeconds);
    // This tween is not awaited and runs into the next pause. It takes 0.3 seconds and the pause
    // at least 0.5, so Hide comes before the next line is shown. A shorter pause could hide that
    // line.
    tween::Scale(*speechObj, 0, kPopSeconds).SetEase(Ease::inBack).OnComplete([this] { Hide(); });
}

Routine SpeechBubbles::GuestSpeaks() {
    const GameManager& hub = *GameManager::instance;
    // A copy, so the bubble stays where the guest stood even if the guest moves on or leaves while
    // it is up.
    const Vec2 feet = Chance().Pick(hub.AliveEnemy)->position;
    SetSpeechText(hub.isHurdle ? kNightPool : kGuestPool, true);
    ShowAt({std::min(feet.x, kFarthestGuestX), feet.y - kGuestHeight});
    // A staff line ends with both axes scaled to 0, and the tween below restores just the height.
    // Without this a guest's bubble would have no width.
    speechObj->scale.x = 1;
    tween::ScaleY(*speechObj, 1, kPopSeconds).From(0).SetEase(Ease::outBack);
    co_await Seconds(kGuestSeconds);
    tween::ScaleY(*speechObj, 0, kPopSeconds).SetEase(Ease::inBack).OnComplete([this] { Hide(); });
}

// Any of those hired without a gap; the hostess can always speak.
int SpeechBubbles::GetSpeechChaIndex() const {
    // Looks for the first level of 0. With levels 3, 1, 0, 2 the choice is between the first two,
    // and the fourth stays silent until the third is hired.
    const auto firstAbsent = std::ranges::find_if(chaPos, [](const Speaker& speaker) {
        return DataManager::instance->Lv(DataType::guardian, speaker.name) == 0;
    });
    return Chance().Int(0, static_cast<int>(firstAbsent - chaPos.begin()));
}

void SpeechBubbles::SetSpeechText(std::string_view dataName, bool isGuest) {
    const SpeechText* line = PickLine(dataName);
    const bool isShout = line && line->isShout;
    speechShout->SetActive(isShout);
    plate->SetEnabled(!isShout);
    tail->node().visible = !isShout;
    plate->color = tail->color = isGuest ? kGuestPlate : theme::kCream;
    speechText->color = dataName == kGuestPool ? kEnemyTextColor : kChaTextColor;
    // Without a line the index is -1, and the bubble is drawn as an ordinary one, not a shout.
    speechText->SetText(TextManager::instance->Speech(line ? line->Index : -1));
}

void SpeechBubbles::ShowAt(Vec2 tip) {
    // Measures the label, so the text must be set before this is called.
    const Vec2 size = speechText->PreferredSize(kLongestLine) + kPadding;
    // Centres the balloon on the tip, but pulls it left where it would reach the side buttons.
    const float clearLeft = std::min(tip.x - size.x / 2, kSideButtonsX - size.x);
    // Keeps the balloon 24 from the field's left edge, unless the tip is too close for that. For a
    // width of 140 and a tip at 50, centring gives -20, which becomes 24. For a tip at 30 it
    // becomes 6, so the tail still sits 24 in from the corner.
    const float left = std::max(clearLeft, std::min(kInset, tip.x - kInset));
    balloon->size = size;
    // Relative to the tip, with y growing downwards: a balloon 40 high is centred at -33, so its
    // lower edge is 13 above the tip, the height of the tail.
    balloon->position = {left + size.x / 2 - tip.x, -kTailHeight - size.y / 2};
    speechObj->position = tip;
    speechObj->SetActive(true);
}

Rect SpeechBubbles::ShownArea() const {
    if (!speechObj->activeSelf()) return {};
    // A shout's burst reaches past the balloon.
    const Vec2 reach{20, 17};
    // The scale is left out, so a balloon that is still popping in or out counts at its full size.
    const Vec2 center = speechObj->position + balloon->position;
    return Rect::Between(center - balloon->size / 2 - reach,
                         center + balloon->size / 2 + reach + Vec2{0, kTailHeight});
}

}  // namespace tavern
