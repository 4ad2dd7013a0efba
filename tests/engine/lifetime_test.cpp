/*
 * Checks when the engine calls components, events, routines, tweens and delayed calls, and what
 * ends them. The Lifetime fixture steps the engine by hand at a chosen frame rate, and Probe
 * writes its callbacks into a shared log whose order the tests compare. New components wake in a
 * step, so a test must run a little before it expects anything of them. Counters captured by
 * reference show whether a callback came after its owner was gone.
 */
#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/pool.h"
#include "engine/trigger_area.h"
#include "engine/tween.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

struct Probe : Component {
    explicit Probe(Log& log) : log(log) {}
    void Note(const char* step) { log.push_back(node().name + " " + step); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    // Counted and not logged, because a line for every frame would bury the others.
    void Update() override { ++updates; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    Log& log;
    int updates = 0;
};

// Has no end of its own: its owner or its handle must stop it, and the counter must live until
// then.
Routine Tick(int* count, double period) {
    for (;;) {
        co_await Seconds(period);
        ++*count;
    }
}

class Lifetime : public testing::Test {
protected:
    void SetUp() override { ClearProblems(); }
    void Run(double seconds, int framesASecond = 60) {
        for (int i = 0; i < std::lround(seconds * framesASecond); ++i) engine.Step(1.0 / framesASecond);
    }
    Log Take() { return std::exchange(log, {}); }
    Component& Spawn() { return engine.scene().AddChild("thing").Add<Component>(); }

    // Comes before the engine and so is destroyed after it, as probes hold a reference to it.
    Log log;
    Engine engine;
};

TEST_F(Lifetime, ASceneIsCreatedWholeBeforeItStartsAndAHiddenPageAtItsFirstShowing) {
    engine.RegisterScene("Main", [&](Node& root) {
        root.AddChild("a").Add<Probe>(log);
        root.AddChild("page").Hidden().Add<Probe>(log);
        root.AddChild("b").Add<Probe>(log);
    });
    engine.LoadScene("Main");
    EXPECT_THAT(log, IsEmpty());
    Run(0.1);
    // Each stage is finished for the whole scene before the next begins. The hidden page takes no
    // part.
    EXPECT_THAT(Take(), ElementsAre("a awake", "b awake", "a enable", "b enable", "a start", "b start"));

    Node& page = *engine.scene().Find("page");
    for (int showing = 0; showing < 2; ++showing) {
        page.SetActive(true);
        Run(0.5);
        page.SetActive(false);
        Run(0.5);
    }
    // Waking and starting happen once, at the first showing; enabling happens at both.
    EXPECT_THAT(Take(), ElementsAre("page awake", "page enable", "page start", "page disable", "page enable",
                                    "page disable"));
    // Two showings of half a second at 60 frames a second.
    EXPECT_EQ(page.Get<Probe>()->updates, 60);
}

TEST_F(Lifetime, NothingOfAnEndedSceneIsLeftOrCalled) {
    Event<> ping;
    int calls = 0;
    engine.RegisterScene("Empty", [](Node&) {});
    engine.persistent().AddChild("kept").Add<Probe>(log);
    Run(0.1);
    // Taken once the kept node is awake, so the later comparison finds whatever the ended scene
    // leaves behind.
    const EngineStats before = engine.Stats();

    Component& thing = Spawn();
    const Handle<Component> handle = thing;
    ping.Subscribe(thing, [&] { ++calls; });
    thing.StartRoutine(Tick(&calls, 1));
    thing.Invoke(1, [&] { ++calls; });
    // Kept and paused, this tween would not end by itself; the change of scene has to remove it.
    tween::Scale(thing.node(), 2, 1).Keep().Pause();
    // The scene changes from inside a callback after 0.1 seconds, well before the routine and the
    // delayed call are due at 1 second.
    tween::MoveX(thing.node(), 5, 0.1).OnComplete([&] { engine.LoadScene("Empty"); });
    Take();
    Run(2);
    ping.Raise();

    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine.Stats(), before);
    // The persistent probe was not destroyed with the scene, or it would have noted that.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Lifetime, HidingEndsRoutinesAndSubscriptionsButNotDelayedCallsOrTweens) {
    Component& thing = Spawn();
    // Wakes the component at once, so that hiding it has something to disable.
    thing.node().Wake();
    Event<> ping;
    int ended = 0;
    int lasted = 0;
    ping.Subscribe(thing.WhileEnabled(), [&] { ++ended; });
    thing.StartRoutine(Tick(&ended, 0.1));
    thing.Invoke(0.5, [&] { ++lasted; });
    tween::MoveX(thing.node(), 5, 0.5).OnComplete([&] { ++lasted; });
    thing.node().SetActive(false);
    // Showing the node again must not bring back what hiding has ended.
    thing.node().SetActive(true);
    Run(1);
    ping.Raise();
    EXPECT_EQ(ended, 0);
    // One from the delayed call and one from the tween.
    EXPECT_EQ(lasted, 2);
}

TEST_F(Lifetime, ARepeatingWaitKeepsItsRateAtAnyFrameRate) {
    // Ten seconds hold 10 / 0.04 = 250 periods. At 20 frames a second a frame of 0.05 is longer
    // than a period, so some frames must tick twice and the remainder must carry over.
    for (const int rate : {20, 45, 60, 144}) {
        int ticks = 0;
        RoutineHandle routine = Spawn().StartRoutine(Tick(&ticks, 0.04));
        Run(10, rate);
        // The counter belongs to this round of the loop, so the routine has to stop before it
        // goes.
        routine.Stop();
        EXPECT_EQ(ticks, 250) << rate;
    }
}

struct Restarter : Component {
    // Waits in real time, since the test sets the time scale to 0.
    Routine Wait() { co_await RealSeconds(0.1); }
    Routine Work() {
        co_await Wait();
        if (++runs == 3) throw std::runtime_error("third time");
        // The slot holds the very routine that runs here. It gets as far as its next wait and is
        // not resumed from there.
        RestartRoutine(slot, Work());
        co_await NextFrame();
        ADD_FAILURE() << "a stopped routine went on";
    }
    RoutineHandle slot;
    int runs = 0;
};

TEST_F(Lifetime, ARoutineMayRestartItselfAndItsErrorEndsOnlyItself) {
    engine.timeScale = 0;
    auto& restarter = engine.scene().AddChild("r").Add<Restarter>();
    restarter.RestartRoutine(restarter.slot, restarter.Work());
    Run(1);
    // The third run throws before it can restart, so the chain ends although there was time for
    // more.
    EXPECT_EQ(restarter.runs, 3);
    EXPECT_FALSE(restarter.slot.Running());
    EXPECT_THAT(Problems(), ElementsAre("error: third time"));
}

TEST_F(Lifetime, ListenersMayComeAndGoWhileAnEventIsRaised) {
    Event<int> event;
    Component &first = Spawn(), &second = Spawn(), &third = Spawn();
    // The listener goes on after removing itself, so what it captured must survive until it
    // returns. Second is destroyed before its turn and is not called; third joins during the first
    // raise and hears only the next one.
    event.Subscribe(first, [&](int) {
        event.Unsubscribe(first);
        second.node().Destroy();
        event.Subscribe(third, [&](int n) { log.push_back("third " + std::to_string(n)); });
        log.push_back("first");
    });
    event.Subscribe(second, [&](int) { log.push_back("second"); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(log, ElementsAre("first", "third 2"));
}

TEST_F(Lifetime, ASecondSingletonDestroysItselfAndQuittingPassesThroughAPause) {
    struct Only : Singleton<Only> {};
    Only& first = engine.scene().AddChild("one").Add<Only>();
    engine.scene().AddChild("two").Add<Only>();
    first.node().Add<Probe>(log);
    Run(0.1);
    EXPECT_EQ(Only::instance, &first);
    EXPECT_EQ(engine.scene().Find("two"), nullptr);

    Take();
    // Replaces the log, so "leaving" stays first only if the pause and the quit come after it.
    engine.leaving.Subscribe(first, [&] { log.assign({"leaving"}); });
    engine.Quit();
    EXPECT_THAT(log, ElementsAre("leaving", "one pause", "one quit"));
}

TEST_F(Lifetime, TriggersTellOfEnteringAndLeavingAndPooledThingsAreReused) {
    auto& wall = engine.scene().AddChild("wall").Sized({10, 10}).Add<TriggerArea>();
    wall.entered.Subscribe(wall, [&](Node& other) { log.push_back("in " + other.name); });
    wall.left.Subscribe(wall, [&](Node& other) { log.push_back("out " + other.name); });
    // The return type is spelled out because a lambda would otherwise return a copy of the
    // component.
    Pool<TriggerArea> pool([&]() -> auto& {
        return engine.scene().AddChild("ball").Sized({2, 2}).Add<TriggerArea>();
    });

    TriggerArea& ball = pool.Spawn();
    // The wall reaches from -5 to 5 and the ball is 2 wide, so they touch while x is between -6
    // and 6: one entry and one exit on the way.
    tween::MoveX(ball.node(), 20, 1).From(-20);
    Run(1);
    ball.node().position = {};
    Run(0.1);
    pool.Release(ball);
    // A second release must change nothing. If it stored the ball twice, both spawns below would
    // return the same one.
    pool.Release(ball);
    Run(0.1);
    EXPECT_THAT(log, ElementsAre("in ball", "out ball", "in ball", "out ball"));
    EXPECT_EQ(&pool.Spawn(), &ball);
    EXPECT_NE(&pool.Spawn(), &ball);
}

TEST_F(Lifetime, AnchoredRectanglesFollowTheScreen) {
    Node& root = engine.scene().AddChild("canvas");
    root.Add<Canvas>();
    const Node& bar = root.AddChild("bar").Bottom(10, 100, 20, 40);
    const Node& corner = root.AddChild("corner").Pin(anchor::topRight, {-8, 8}, {64, 32}).Pivot(anchor::left);
    // Twice 852 by 1136, so a canvas unit is two pixels. The bar is 852 - 20 - 40 = 792 units wide
    // and starts at 1136 - 10 - 100 = 1026, which gives 1584 and 2052 pixels.
    engine.SetScreen({.size = {1704, 2272}});
    EXPECT_EQ(bar.ScreenRect(), (Rect{40, 2052, 1584, 200}));
    // Setting the pivot after the pin leaves the rectangle where it was, 8 units from the top and
    // the right.
    EXPECT_EQ(corner.ScreenRect(), (Rect{1560, 16, 128, 64}));

    Node& follower = root.AddChild("holder").Box(100, 100, 50, 50).AddChild("follower");
    // The two nodes have different parents, so the position has to be converted from one to the
    // other.
    follower.position = follower.PositionOver(corner);
    EXPECT_EQ(follower.ScreenPosition(), corner.ScreenPosition());
}

}  // namespace
}  // namespace tavern
