/*
 * Plays the bands that announce the skills. Show activates the band and starts a new timeline, on
 * which the subclass's Compose places its parts by seconds from the start, so that motions can
 * overlap. Each timeline ends by hiding the node, and that active state is also what tells Show
 * whether a band is still playing. Unfold supplies the opening and closing shared by three of the
 * bands, while Skill1CutIn schedules its own.
 */
#include "defence/skill_cut_in.h"

#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr double kFoldSeconds = 0.15;
constexpr float kLinesAcrossLap = -900;
constexpr float kLinesDownLap = 964;

// Runs tiled speed lines on at a lap every `lapSeconds`.
Tween Rush(Image& lines, float Vec2::*axis, float lap, double lapSeconds, double seconds) {
    // The distance is the number of laps times one lap: 2 s at 0.2 s a lap makes 10 laps, so a lap
    // of -900 ends at -9000. `axis` selects which component of the offset runs.
    return tween::Field(lines, lines.tileOffset.*axis, lap * static_cast<float>(seconds / lapSeconds),
                        seconds)
        .From(0)
        .SetEase(Ease::linear);
}

// A part rushes in, drifts through its place and rushes out, by the offsets of these four stations.
struct Crossing {
    float from, arrive, leave, to;
    double driftSeconds;
    Ease drift;
};

void Cross(Tween& timeline, Node& part, const Crossing& way) {
    constexpr double kStart = 0.3;
    constexpr double kRush = 0.45;
    timeline.Insert(kStart, tween::MoveX(part, way.arrive, kRush).From(way.from).SetEase(Ease::outCubic))
        .Insert(kStart + kRush, tween::MoveX(part, way.leave, way.driftSeconds).SetEase(way.drift))
        .Insert(kStart + kRush + way.driftSeconds, tween::MoveX(part, way.to, kRush).SetEase(Ease::inCubic));
}

}  // namespace

void SkillCutIn::Show() {
    if (node().activeSelf()) return;
    node().BringToFront();
    node().SetActive(true);
    widgets::PlayUi("SkillOn");
    widgets::PlayUi("FeverOn");
    // The first fade of the cover begins only after the band has opened, so it has to be opaque
    // before that.
    coverI->color.a = 1;
    // Motions that the hiding cut short may still be running.
    _timeline.Kill();
    _timeline = tween::Sequence(*this);
    Compose(_timeline);
}

Tween SkillCutIn::Cover(float from, float to, double seconds) const {
    // One timeline fades the same cover several times, so each fade states its own start and does
    // not rely on where the last one ended.
    return tween::Fade(*coverI, to, seconds).StartAt(from);
}

void SkillCutIn::Unfold(Tween& timeline, double whiteOutAt) {
    // The cover takes 0.1 s to become opaque and stays so for another 0.1 s before the fold. With
    // 1.7 the fold starts at 1.9 s and the node is hidden at 2.05 s.
    const double foldAt = whiteOutAt + 0.2;
    timeline.Insert(0, tween::ScaleY(node(), 1, kFoldSeconds).From(0).SetEase(Ease::outCubic))
        .Insert(kFoldSeconds, Cover(1, 0, 0.25))
        .Insert(whiteOutAt, Cover(0, 1, 0.1))
        .InsertCallback(foldAt, [] { widgets::PlayUi("SkillOff"); })
        .Insert(foldAt, tween::ScaleY(node(), 0, kFoldSeconds).SetEase(Ease::inCubic))
        .InsertCallback(foldAt + kFoldSeconds, [this] { node().SetActive(false); });
}

void Skill1CutIn::Compose(Tween& timeline) {
    constexpr float kBelow = 400;
    // The scene appears only once the cover has widened over it at 0.15 s, and goes at 1.25 s,
    // when the cover is opaque again.
    scene->SetActive(false);
    // The shake would last until 2.15 s but the band hides at 1.45 s, so the parent may have been
    // left off its place. It shakes the parent because the hand's own position is being tweened.
    handParent->position = {};
    timeline.Insert(0, tween::ScaleX(coverI->node(), 1, 0.15).From(0.01f).SetEase(Ease::outCubic))
        .InsertCallback(0.15, [this] { scene->SetActive(true); })
        .Insert(0.15, Cover(1, 0, 0.1))
        .Insert(0.15, Rush(*line, &Vec2::y, kLinesDownLap, 0.12, 1.1))
        .Insert(0.15, tween::Shake(*handParent, {6, 6}, 2))
        .Insert(0.15, tween::MoveY(*hand, 28, 0.2).From(kBelow))
        .Insert(0.15, tween::MoveX(*nameT, 0, 0.25).From(800))
        .Insert(0.4, tween::MoveY(*hand, 8, 0.7))
        .InsertCallback(1.1, [] { widgets::PlayUi("SkillOff"); })
        .Insert(1.1, tween::MoveY(*hand, kBelow, 0.15).SetEase(Ease::outCubic))
        .Insert(1.1, tween::MoveX(*nameT, -800, 0.25).SetEase(Ease::inQuad))
        .Insert(1.1, Cover(0, 1, 0.15))
        .InsertCallback(1.25, [this] { scene->SetActive(false); })
        .Insert(1.35, Cover(1, 0, 0.1))
        .InsertCallback(1.45, [this] { node().SetActive(false); });
}

void Skill2Cutin::Compose(Tween& timeline) {
    // Two scenes share this band. The first gives way to the second at 0.7 s, after the cover has
    // become opaque at 0.65 s, so the swap is not seen.
    SetObj(true);
    Unfold(timeline, 1.7);
    timeline.Insert(0, tween::MoveY(*saltT, 0, 0.5).From(-40))
        .Insert(0, tween::MoveY(*hotteokT, 0, 0.5).From(10))
        .Insert(0.5, Cover(0, 1, 0.15))
        .InsertCallback(0.7, [this] { SetObj(false); })
        .Insert(0.7, Cover(1, 0, 0.15));
    // The sign mirrors one motion: Velka comes from 3000, slows down at 10 and drifts to -10,
    // while the name does the reverse. The rush starts at 0.5 s, before SetObj shows them, and the
    // drift ends at 1.75 s under the closing cover.
    for (const auto& [part, side] : {std::pair{velkaT, 1.0f}, std::pair{nameT, -1.0f}}) {
        timeline.Insert(0.5, tween::MoveX(*part, 10 * side, 0.55).From(3000 * side).SetEase(Ease::outCirc))
            .Insert(1.05, tween::MoveX(*part, -10 * side, 0.7));
    }
}

void Skill2Cutin::SetObj(bool isFirst) {
    for (Node* part : {saltT, hotteokT}) part->SetActive(isFirst);
    for (Node* part : {velkaT, nameT}) part->SetActive(!isFirst);
}

void Skill3CutIn::Compose(Tween& timeline) {
    constexpr double kDrift = 0.65;
    Unfold(timeline, 1.65);
    Cross(timeline, *velkaT, {-800, -20, 20, 800, kDrift, Ease::linear});
    Cross(timeline, *buildT, {800, 10, -10, -800, kDrift, Ease::linear});
    Cross(timeline, *nameT, {-2500, -10, 10, 2000, kDrift, Ease::linear});
    // The lines must run as long as the band is seen: Unfold hides it 0.35 s after the white-out
    // begins, here at 1.65 + 0.35 = 2 s.
    timeline.Insert(0, Rush(*lineT, &Vec2::x, kLinesAcrossLap, 0.2, 2))
        .Insert(0.75, tween::Scale(*twinkleT, 1, 0.2).From(0).SetEase(Ease::outCubic))
        .Insert(1.2, tween::Scale(*twinkleT, 0, 0.2).SetEase(Ease::inCubic));
}

void Skill4Cutin::Compose(Tween& timeline) {
    Unfold(timeline, 1.4);
    Cross(timeline, *nameT, {-2500, -10, 10, 2000, 0.45, Ease::outQuad});
    // Runs for the band's whole 1.4 + 0.35 = 1.75 s. Velka grows slowly until 1.3 s and then
    // rushes closer as the cover closes.
    timeline.Insert(0, Rush(*scrollLineT, &Vec2::x, kLinesAcrossLap, 0.15, 1.75))
        .Insert(0, tween::Scale(*velkaT, 1.15f, 1.3).From(1).SetEase(Ease::linear))
        .Insert(1.3, tween::Scale(*velkaT, 4, 0.5).SetEase(Ease::outCubic));
    OpenEyes(timeline, 0.55);
}

void Skill4Cutin::OpenEyes(Tween& timeline, double at) {
    constexpr double kFrameSeconds = 0.02;
    // The last showing left the eyes open and the circle large. Both are reset at once, so the
    // eyes are shut and the circle is unseen until `at`.
    eyesI->sprite = eyes.front();
    circleT->scale = {};
    timeline.Insert(at, tween::MoveY(*eyebrowT, -35, 0.07).From(0).SetEase(Ease::outCubic))
        .Insert(at, tween::ScaleY(*lineT, 1, 0.15).From(0).SetEase(Ease::outBack))
        .Insert(at, tween::Scale(*circleT, 15, 1.5).StartAt(3).SetEase(Ease::outCubic))
        .Insert(at, Cover(0.7f, 0, 0.1));
    // The loop moves `at` itself, so the tweens above have to be placed first. Frame 0 is already
    // showing; from 0.55 s the other three follow at 0.55, 0.57 and 0.59 s.
    for (size_t frame = 1; frame < eyes.size(); ++frame, at += kFrameSeconds) {
        timeline.InsertCallback(at, [this, frame] { eyesI->sprite = eyes[frame]; });
    }
}

}  // namespace tavern
