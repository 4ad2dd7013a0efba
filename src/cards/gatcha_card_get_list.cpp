/*
 * Shows one card tile on a result popup, from an optional face-down suspense to the face with its
 * hop. The Set methods for a card dress the tile at once and start the Reveal routine, which waits
 * its turn, breaks the seals, shows the face and plays the burst. Dressing stops whatever ran
 * before, so a tile can be used again. SetComplete cuts the routine short and leaves the same face
 * at rest.
 */
#include "cards/gatcha_card_get_list.h"

#include <fmt/format.h>

#include "cards/card_bursts.h"
#include "cards/card_look.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"
#include "widgets/basics.h"
#include "widgets/motions.h"

namespace tavern {

using namespace widgets;

namespace {

// The length of HopIn, 0.15 up and 0.25 down. Reveal waits this long, so the three must change
// together.
constexpr double kHopSeconds = 0.4;
constexpr int kGlowGrade = 4;
// Indexed by grade less one; a 0 means the cover does not show at all.
constexpr double kCoverFadeSeconds[kCardGradeCount] = {0, 0.3, 0.4, 0.6, 0.7, 0.9, 1};

// One stage of a first copy's suspense. The back owns up to no more than `bestGrade`, so that it seems to
// get better with every seal that breaks.
struct Seal {
    double seconds;
    float strength;
    float shakesASecond;
    float scale;
    int bestGrade;
};
constexpr Seal kSeals[CardBursts::kSealCount] = {
    {0.4, 3, 15, 0.7f, 3}, {0.5, 5, 20, 1.1f, 5}, {0.6, 8, 25, 1.6f, 7}};

// Grade 1 has no seal, 2 and 3 have one, 4 and 5 two, 6 and 7 three. A grade of 8 would need a
// fourth seal.
int SealsOf(int grade) {
    return grade / 2;
}

// Unlike a shake, it does not die down.
Tween Tremble(Node& node, const Seal& seal) {
    // The phase at the end, in radians: 0.4 seconds at 15 shakes is 6 full turns, about 37.7.
    const float turns = static_cast<float>(seal.seconds) * seal.shakesASecond * 2 * kPi;
    return tween::Value(node, 0, turns, seal.seconds,
                        [&node, strength = seal.strength](float phase) {
                            // The uneven factors keep the two axes and the tilt out of step, so
                            // the card does not just swing along a line.
                            node.position = Vec2{std::sin(phase), std::sin(phase * 0.71f)} * strength;
                            node.rotation = std::sin(phase * 0.53f) * strength;
                        })
        .SetEase(Ease::linear);
}

}  // namespace

Tween HopIn(Node& node) {
    return tween::Sequence(node)
        .Append(tween::MoveY(node, -30, 0.15).From(0).SetEase(Ease::outCubic))
        .Join(tween::Scale(node, 1, 0.15).From(0.3f).SetEase(Ease::outCubic))
        .Append(tween::MoveY(node, 0, 0.25).SetEase(Ease::outBounce));
}

// Adds up the same seals that FirstOpenAnim plays, so a caller can time what follows: grade 4
// gives 0.4 + 0.5 = 0.9 seconds.
double GatchaCardGetList::SuspenseSeconds(int grade) {
    double seconds = 0;
    for (int i = 0; i < SealsOf(grade); ++i) seconds += kSeals[i].seconds;
    return seconds;
}

void GatchaCardGetList::OnAdded() {
    _face = &node().AddChild("Face").Hidden().Sized({kSide, kSide});
    _glow = &Picture(_face->AddChild("Glow"), "card/halo");
    _rim = &Picture(_face->AddChild("Rim").Fill(-5), "card/halo");
    _frame = &Picture(_face->AddChild("Frame").Fill());
    _icon = &Picture(_face->AddChild("Picture").Fill(10));
    _cover = &Picture(_face->AddChild("Cover").Fill(), "card/cover");

    Node& band = _face->AddChild("Band").Bottom(-4, 30, 8, 8);
    Card(band, theme::kBar, Shape::kRound);
    _caption = &Text(band.AddChild("Caption").Fill({6, 0, 6, 0}), {}, {.size = 19});
    _newMark = &_face->AddChild("New").Pin(anchor::topLeft, {-8, -8}, {38, 38});
    Picture(*_newMark, "card/new");
    _newMark->Add<Pulse>(1.2f, 0.5f);

    _back = &Picture(node().AddChild("Back").Hidden().Sized({kSide, kSide}));
}

void GatchaCardGetList::Dress(std::string_view id, const std::string& caption) {
    SetOffCard();
    const GatchaCardData& row = CardRow(id);
    node().name = id;
    _gradeNum = row.Grade;
    _frame->sprite = DataManager::GetCardBgImageS(row.Grade);
    _icon->sprite = CardPicture(row);
    // A reused tile may still carry the glow of a rarer card, and StartIdleGlow runs only from
    // grade 4 up.
    _glow->color.a = _rim->color.a = 0;
    _newMark->SetActive(false);
    _caption->SetText(caption);
    _caption->node().parent()->SetActive(!caption.empty());
}

void GatchaCardGetList::SetGetCard(std::string_view id, double time, bool isFirst) {
    Dress(id, {});
    _newMark->SetActive(isFirst);
    if (_gradeNum >= kGlowGrade) StartIdleGlow();
    Deal(time, isFirst ? SealsOf(_gradeNum) : 0);
}

// The new level is read from the saved data, so the upgrade must be applied before this call.
void GatchaCardGetList::SetUpgradeCard(std::string_view id, int beforeLv, double time) {
    Dress(id,
          fmt::format("{} › <color=#7BE8A4FF>{}</color>", beforeLv, DataManager::instance->cardDatas[id].lv));
    Deal(time, 0);
}

void GatchaCardGetList::SetRevolutionCard(std::string_view id, int exp, double time, bool isResult) {
    Dress(id, isResult ? fmt::format("<color=#7BE8A4FF>+{}</color>", exp) : std::to_string(exp));
    Deal(time, 0);
}

void GatchaCardGetList::Deal(double time, int seals) {
    RestartRoutine(_reveal, Reveal(time, seals));
}

Routine GatchaCardGetList::Reveal(double time, int seals) {
    co_await Seconds(time);
    co_await FirstOpenAnim(seals);
    ShowFace();
    _bursts.EnableAnim(_gradeNum, node());
    SoundManager::instance->Play(Audio::get, "Product");
    _motion = tween::Sequence(*this).Append(HopIn(*_face));
    if (const double seconds = kCoverFadeSeconds[_gradeNum - 1]; seconds > 0) {
        _motion.Join(tween::Fade(*_cover, 0, seconds).From(1));
    }
    // Keeps the routine running through the hop, so SetComplete can still cut it short.
    co_await Seconds(kHopSeconds);
}

Routine GatchaCardGetList::FirstOpenAnim(int seals) {
    Node& back = _back->node();
    back.scale = {0.2f, 0.2f};
    for (int i = 0; i < seals; ++i) {
        const Seal& seal = kSeals[i];
        node().sortOrder = 1;
        back.SetActive(true);
        // A grade 6 card shows back 3, then 5, then 6.
        _back->sprite = fmt::format("card/back_{}", std::min(_gradeNum, seal.bestGrade));
        _motion.Kill();
        _motion = tween::Sequence(*this)
                      .Append(Tremble(back, seal))
                      .Join(tween::Scale(back, seal.scale, 0.2).SetEase(Ease::outBack, 2));
        co_await Seconds(seal.seconds);
        _bursts.OpenNewCardAnim(i + 1, node());
    }
}

// Puts the card in its final state. Reveal starts the hop after it, because it kills the motion
// and resets the face.
void GatchaCardGetList::ShowFace() {
    _motion.Kill();
    node().sortOrder = 0;
    _back->node().SetActive(false);
    _cover->color.a = 0;
    _face->At({}).scale = {1, 1};
    _face->SetActive(true);
}

// The rarer the card, the wider its glow and the faster and deeper it breathes.
void GatchaCardGetList::StartIdleGlow() {
    const int rank = _gradeNum - kGlowGrade;
    // Serves both as the alpha the glow fades to and as the seconds that fade takes: 0.5 for grade
    // 4, 0.35 for grade 7.
    const float depth = 0.5f - 0.05f * rank;
    _rim->color.a = rank < 2 ? 0.5f : 1;
    _glow->color = GradeColor(_gradeNum);
    _glow->node().Fill(-10 - 2.0f * rank);
    _idle = tween::Fade(*_glow, depth, depth).SetEase(Ease::inOutSine).SetLoops(kForever, Loop::yoyo);
}

void GatchaCardGetList::SetOffCard() {
    _reveal.Stop();
    _motion.Kill();
    _idle.Kill();
    _face->SetActive(false);
    _back->node().SetActive(false);
}

void GatchaCardGetList::SetComplete() {
    if (!_reveal.Running()) return;
    _reveal.Stop();
    ShowFace();
}

}  // namespace tavern
