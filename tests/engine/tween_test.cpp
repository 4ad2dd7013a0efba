/*
 * Runs tweens on one node in steps of a hundredth of a second and checks its position, its scale
 * and the order of callbacks. Tweens are built with the free functions, advance only when the
 * engine steps, and write straight to the node. Slides are linear, so expected positions can be
 * worked out from the elapsed time.
 */
#include "engine/tween.h"

#include <gmock/gmock.h>

#include "engine/engine.h"

namespace tavern {
namespace {

using testing::ElementsAre;

class Tweens : public testing::Test {
protected:
    void Run(double seconds) {
        // Rounding matters, as a product such as 0.29 × 100 falls just short of 29 and would lose
        // a step if cut.
        for (int i = 0; i < std::lround(seconds * 100); ++i) engine.Step(0.01);
    }
    Tween Slide(float to, double seconds) { return tween::MoveX(node, to, seconds).SetEase(Ease::linear); }
    auto Note(const char* text) {
        return [this, text] { log.push_back(text); };
    }

    Engine engine;
    Node& node = engine.scene().AddChild("node");
    float& x = node.position.x;
    std::vector<std::string> log;
};

TEST(Easing, MatchesTheStandardCurves) {
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::inQuad, 0.5, 0.25},         {Ease::outCubic, 0.5, 0.875},
        {Ease::inOutQuart, 0.25, 0.03125}, {Ease::outQuint, 0.5, 0.96875},
        {Ease::inExpo, 0.5, 0.03125},      {Ease::outCirc, 0.5, 0.866025},
        {Ease::outBack, 0.5, 1.087698},    {Ease::inOutBack, 0.25, -0.099682},
        {Ease::outBounce, 0.5, 0.765625},  {Ease::inOutSine, 0.25, 0.146447}};
    for (const auto& [ease, t, progress] : cases) EXPECT_NEAR(Eased(ease, t), progress, 1e-5) << int(ease);
    // With 2 as its extra argument, flash reaches the target halfway and is back at the start at
    // the end.
    EXPECT_EQ(Eased(Ease::flash, 0.5, 2), 1);
    EXPECT_EQ(Eased(Ease::flash, 1, 2), 0);

    const Curve hump{{{0, 0}, {0.5, 1.2}, {1, 1}}};
    EXPECT_FLOAT_EQ(hump.At(0.5), 1.2);
    // Between its keys the curve must not rise above the highest of them, 1.2.
    for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(hump.At(t), 1.2f + 1e-5);
}

TEST_F(Tweens, ASequenceRunsItsStepsInOrderAndReplaysFromTheSameStart) {
    // The first slide takes 0 to 1 s with the scale beside it, the interval ends at 1.5 s with
    // "middle", and the second slide waits until 2 s and ends at 3 s. Being relative, it adds 10
    // to the 10 already reached: x is 15 at 2.5 s and 20 at the end. Keep lets the finished
    // sequence be restarted.
    Tween sequence = tween::Sequence(node)
                         .Append(Slide(10, 1).OnStart(Note("start")))
                         .Join(tween::Scale(node, 3, 0.5).From(2))
                         .AppendInterval(0.5)
                         .AppendCallback(Note("middle"))
                         .Append(Slide(10, 1).SetRelative().SetDelay(0.5))
                         .OnComplete(Note("end"))
                         .Keep();
    for (int play = 0; play < 2; ++play) {
        EXPECT_EQ(x, 0);
        // From(2) applies before the first step, and Restart must bring it back for the second
        // pass.
        EXPECT_EQ(node.scale.y, 2);
        Run(0.5);
        EXPECT_NEAR(x, 5, 1e-3);
        EXPECT_EQ(node.scale.y, 3);
        Run(2);
        EXPECT_NEAR(x, 15, 1e-3);
        Run(0.5);
        EXPECT_EQ(x, 20);
        EXPECT_THAT(std::exchange(log, {}), ElementsAre("start", "middle", "end"));
        EXPECT_FALSE(sequence.IsPlaying());
        sequence.Restart();
    }
}

TEST_F(Tweens, LoopsRestartOrTurnBack) {
    Tween yoyo = tween::Sequence(node).Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(2, Loop::yoyo);
    // One pass takes 2 s and ends at 30. Half a second into the way back, the second slide is half
    // undone, at 20.
    Run(2.5);
    EXPECT_NEAR(x, 20, 1e-3);
    Run(1.5);
    EXPECT_EQ(x, 0);
    EXPECT_FALSE(yoyo.IsAlive());

    // An endless sequence has no end to jump to, so Complete leaves it running: 3.25 s make three
    // laps and a quarter of the fourth.
    tween::Sequence(node).Append(Slide(10, 1)).AppendCallback(Note("lap")).SetLoops(kForever).Complete();
    Run(3.25);
    EXPECT_NEAR(x, 2.5, 1e-3);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(Tweens, PauseRewindCompleteAndKill) {
    Tween slide = Slide(10, 1).OnComplete(Note("end"));
    Run(0.5);
    slide.Pause();
    Run(1);
    EXPECT_NEAR(x, 5, 1e-3);
    slide.Rewind();
    EXPECT_EQ(x, 0);
    // The second call finds the tween complete already, so "end" is logged just once.
    slide.Complete().Complete();
    EXPECT_EQ(x, 10);

    Slide(0, 1).OnComplete(Note("killed"));
    // Killing leaves x where it is and skips the completion callback.
    tween::Kill(node);
    Run(2);
    EXPECT_EQ(x, 10);
    EXPECT_THAT(log, ElementsAre("end"));
    EXPECT_EQ(engine.Stats().tweens, 0);
}

TEST_F(Tweens, ACallbackMayEndAnythingItselfIncluded) {
    Tween self;
    // Each ending is called from inside the running sequence, after which neither "after" nor the
    // slide may run. Destroying the node comes last because the earlier passes still need it.
    const std::function<void()> endings[] = {[&] { self.Kill(); }, [&] { self.Rewind().Kill(); },
                                             tween::KillAll, [&] { node.Destroy(); }};
    for (const auto& end : endings) {
        self = tween::Sequence(node).AppendCallback(end).AppendCallback(Note("after")).Append(Slide(1, 0.1));
        Run(0.2);
        EXPECT_FALSE(self.IsAlive());
    }
    EXPECT_THAT(log, testing::IsEmpty());
}

TEST_F(Tweens, AJumpArcsUpwardAndAShakeEndsWhereItBegan) {
    tween::Jump(node, {10, 0}, 4, 1, 1);
    Run(0.5);
    // Up is negative y, so the top of a jump 4 high is at -4, halfway through.
    EXPECT_NEAR(node.position.y, -4, 1e-3);
    Run(0.5);
    tween::Shake(node, {3, 3}, 0.2);
    Run(0.05);
    EXPECT_NE(node.position, Vec2(10, 0));
    Run(0.2);
    EXPECT_EQ(node.position, Vec2(10, 0));
}

}  // namespace
}  // namespace tavern
