/*
 * Places the whole staff on the battlefield from one table of posts. For each post BuildStaff adds
 * a ChaDefence node at the feet, builds its hidden figure, and puts the level-up burst and attack
 * label in a separate effects layer. Hand, head and burst positions are derived from the feet and
 * the scale, so editing a post moves them all. The figures share a single bullet pool.
 */
#include <array>

#include "defence/battle_layouts.h"
#include "defence/cha_defence.h"
#include "defence/hit_effects.h"
#include "flow/game_manager.h"
#include "flow/speech_bubbles.h"
#include "widgets/basics.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

// On the canvas that all the figures share.
constexpr Vec2 kCanvas{180, 180};
constexpr Vec2 kFeet{0.5f, 168.0f / 180};
// Measured from the feet at full scale, with y growing downwards. G001 at {246, 326} and scale
// 0.62 fires from about {270.8, 283.8}.
constexpr Vec2 kHand{40, -68};
constexpr float kHeadHeight = 140;

struct Post {
    const char* row;
    Vec2 feet;
    float scale = 0.46f;
    bool ridesCloud = false;
};

// Three staggered rows keep every face in view, and the first hires stand well apart. Those who can fly
// hover in the gaps between the buildings.
constexpr std::array<Post, 18> kPosts{{
    {"G001", {246, 326}, 0.62f},
    {"G002", {164, 372}},
    {"G003", {142, 320}},
    {"G004", {214, 268}},
    {"G005", {58, 372}},
    {"G006", {108, 268}},
    {"G007", {272, 262}},
    {"G008", {45, 320}},
    {"G009", {161, 268}},
    {"G010", {111, 372}},
    {"G011", {94, 320}},
    {"G012", {188, 320}},
    {"G013", {217, 374}},
    {"G014", {55, 268}},
    {"G015", {266, 376}},
    {"G016", {48, 200}, 0.42f, true},
    {"G017", {318, 186}, 0.42f, true},
    {"G018", {444, 196}, 0.42f, true},
}};

void BuildFigure(ChaDefence& self, const Post& post) {
    self.figure = &self.node().AddChild("Figure").Hidden();
    self.figure->Add<PopIn>(0.2f, 0.4f);
    // Taken from the post's x so that the flyers differ: 48 gives 1.12 and 444 gives 2.11.
    if (post.ridesCloud) self.figure->Add<Bob>(4, 1 + post.feet.x / 400);

    self.aura =
        &self.figure->AddChild("Aura").Hidden().Sized(Vec2{136, 160} * post.scale).At({0, -76 * post.scale});
    widgets::Picture(*self.aura, "battle/aura");
    self.aura->Add<Pulse>(1.12f, 0.22f);

    Node& body = self.figure->AddChild("Body").Sized(kCanvas * post.scale);
    body.pivot = kFeet;
    // Starts without a sprite; the Animator on this same node looks up the Image and fills it in.
    widgets::Picture(body);
    self.animator = &body.Add<Animator>();
    if (post.ridesCloud)
        widgets::Picture(self.figure->AddChild("Cloud").Sized({64, 28}).At({0, 5}), "battle/cloud");
}

}  // namespace

void BuildStaff(GameManager& hub) {
    Node& effects = *hub.screen.fieldEffects;
    Pool<Bullet>& bullets = effects.AddChild("Bullets").Add<BulletPool>().pool;
    Node& levelUps = effects.AddChild("LevelUps");

    for (const Post& post : kPosts) {
        Node& node = hub.screen.actors->AddChild(std::string("Staff") + post.row).At(post.feet);
        // A figure further down the screen gets a higher order, so the front row at 372 sorts
        // after the one at 320.
        node.sortOrder = static_cast<int>(post.feet.y);
        auto& self = node.Add<ChaDefence>(post.row);
        self.bullets = &bullets;
        self.bulletPos = post.feet + kHand * post.scale;
        BuildFigure(self, post);

        // The effects use the same coordinates as the feet, so `actors` and `fieldEffects` must
        // share an origin. For G001 the head is at y 239.2 and the burst, halfway down, at 282.6.
        const Vec2 head = post.feet - Vec2{0, kHeadHeight * post.scale};
        self.levelUpBurst =
            &widgets::Sparkles(levelUps.AddChild("Burst").At(Lerp(head, post.feet, 0.5f)), 6, 44);
        self.attackLabel = &levelUps.AddChild("Attack").At(head).Add<DamageAnim>();
        hub.speechBubbles->chaPos.push_back({post.row, head});
    }
}

}  // namespace tavern
