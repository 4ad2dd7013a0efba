// What a challenge run shows. Its page and its popups have files of their own.

#include "defence/challenge_layouts.h"
#include "defence/hurdle_ingame.h"
#include "defence/hurdle_ingame_ui.h"
#include "flow/game_manager.h"
#include "flow/hurdle_run.h"
#include "flow/layouts.h"
#include "production/build_state.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr Color kPlate = theme::kBar.WithAlpha(0.7f);
constexpr Color kWallLife = Color::Hex(0x6cd080);
constexpr Color kAppetite = Color::Hex(0xb070ee);

// A gauge with a face on its outer end; `sign` is -1 on the left and 1 on the right.
HurdleIngameUI::Side BuildSide(Node& node, float sign, Color color, const std::string& face) {
    // The hit face is found by its name: "face/G001" goes with "face/G001_hit", so a new face
    // needs both sprites.
    HurdleIngameUI::Side side{.calmFace = face, .hitFace = face + "_hit"};
    // On the left, a sign of -1 puts the gauge at 26 and the face at -88; on the right both flip
    // to -26 and 88.
    side.gauge = &Bar(node.AddChild("Gauge").At({-26 * sign, 0}).Sized({186, 30}), color);
    side.portrait = &Picture(node.AddChild("Face").At({88 * sign, -4}).Sized({76, 76}), face);
    return side;
}

// Zeze waves her crowd on from the far end of the yard.
Node& BuildFox(Node& actors) {
    // Serves as her place, her draw order and the x given to HurdleAnim, so moving her means
    // changing only this.
    constexpr Vec2 kFeet{560, 226};
    Node& fox = actors.AddChild("Zeze").Hidden().At(kFeet);
    // The y of her feet is her order: 226 is less than the 254 of lane 1, so guests sorted the
    // same way are drawn over her.
    fox.sortOrder = static_cast<int>(kFeet.y);
    fox.Add<HurdleAnim>(kFeet.x);
    Node& figure = fox.AddChild("Figure").At({0, -54}).Sized({126, 126});
    Picture(figure);
    figure.Add<Animator>();
    figure.Add<FoxFigure>();
    return fox;
}

void BuildDisplay(GameManager& hub) {
    MainScreen& screen = hub.screen;
    Node& hud = screen.battleHud->AddChild("Challenge").Hidden().Fill();
    auto& self = *(hub.hurdleIngameUI = &hud.Add<HurdleIngameUI>());

    Node& stage = hud.AddChild("Stage").Pin(anchor::top, {0, 12}, {188, 42});
    Panel(stage, kPlate, Shape::kRound);
    self.stageText =
        &Text(stage.AddChild("Text").Fill({12, 0, 12, 0}), {}, {.size = 26, .color = theme::kCream});

    // Life and Crowd are points without a size, 192 to either side of the middle; the gauges, the
    // faces and the heal text are placed around them.
    Node& life = hud.AddChild("Life").Pin(anchor::top, {-192, 86}, {});
    Node& crowd = hud.AddChild("Crowd").Pin(anchor::top, {192, 86}, {});
    self.velka = BuildSide(life, -1, kWallLife, "face/G001");
    self.zeze = BuildSide(crowd, 1, kAppetite, "face/Zeze");
    // Sits below the wall's gauge: its x of 26 is the one BuildSide gives the gauge on the left.
    // Only this side has such a text.
    self.healText = &Text(life.AddChild("Heal").At({26, 28}).Sized({170, 26}), {},
                          {.size = 19, .color = kWallLife, .outline = true});

    Node& clock = hud.AddChild("Clock").Pin(anchor::top, {0, 60}, {128, 52});
    Card(clock, theme::kBar, 18);
    self.timeText = &Text(clock.AddChild("Time").Fill(), {}, {.size = 30, .outline = true});

    // Looked up by name, so both walls must have been built already, and renaming either node
    // breaks the link.
    self.wallB = screen.scenery->Find("Wall");
    self.wallF = screen.actors->Find("NearWall");
    self.fox = &BuildFox(*screen.actors);
    // Each list pairs a wall with the gauge on its side, so that the run can treat them as one
    // group. hurdleRun must exist by now.
    hub.hurdleRun->leftParts = {self.wallB, &life};
    hub.hurdleRun->rightParts = {self.wallF, &crowd};
}

ParticleSystem& WallChips(Node& node) {
    // Throws out 5 chips in a burst, and the limit of 60 leaves room for 12 bursts at once. Angles
    // from -170 to -10 all point upwards, and the gravity of 420 then brings the chips down.
    return node.Add<ParticleSystem>(
        ParticleSettings{.sprites = {"fx/puff", "fx/star"},
                         .burst = 5,
                         .maxParticles = 60,
                         .lifetime = {0.3f, 0.5f},
                         .speed = {70, 190},
                         .angle = {-170, -10},
                         .gravity = {0, 420},
                         .spin = {-240, 240},
                         .size = {12, 24},
                         .colors = {theme::kCream, theme::kMuted, theme::kLantern}});
}

void BuildPanel(Node& page) {
    auto& self = page.Add<HurdleIngame>();
    Node& strip = page.AddChild("Header").Top(0, kListHeaderHeight);
    BuildChallengeSkills(strip);
    Text(strip.AddChild("Context").Fill({170, 6, 16, 6}), Tr("Hurdle_Ingame"),
         {.color = theme::kPaper, .wrap = true});

    // The tabs are hidden during a run, so their place is free.
    Node& room = page.AddChild("Room").Fill({.top = kListHeaderHeight, .bottom = -kTabsHeight});
    // The parts move apart on a tall screen.
    const auto part = [&room](const char* name, float share, float y, Vec2 size) -> Node& {
        // The y is counted from a share of the room's height. In a room 1000 high the banner sits
        // at 200 + 20 = 220 and the prize at 500 + 68 = 568, which is 348 apart; at 800 high they
        // sit at 180 and 468, only 288 apart.
        Node& node = room.AddChild(name).At({0, y}).Sized(size);
        node.anchorMin.y = node.anchorMax.y = share;
        return node;
    };
    Node& banner = part("Banner", 0.2f, 20, {618, 260});
    Picture(banner, "challenge/banner");

    Node& prize = part("Prize", 0.5f, 68, {618, 164});
    Card(prize, theme::kRow);
    Node& pile = prize.AddChild("Pile").At({-170, 0}).Sized({144, 144});
    Node& reward = prize.AddChild("Reward").At({110, 0}).Sized({330, 116});
    MirrorForArabic(prize);
    // Added before the jade, to lie behind it. The rays' node is 144 + 16 = 160 across and the
    // jade's 144 - 12 = 132, which leaves a rim of 14 all round.
    Rays(pile.AddChild("Glow").Fill(-8), theme::kLantern.WithAlpha(0.6f));
    Picture(pile.AddChild("Jade").Fill(6), "pile/jade_3");
    self.reward = BuildHurdleReward(reward);

    Node& retire = part("Retire", 0.8f, 42, {270, 76});
    // Retire is passed without an instance, so the button does not depend on this panel object.
    TextButton(retire, Tr("Hurdle_Ingame_Retire"), Tone::plain, HurdleIngame::Retire);
    // The pile and the reward are not listed, since they are children of the prize and move with
    // it.
    self.parts = {&banner, &prize, &retire};
}

}  // namespace

void BuildChallenge(GameManager& hub) {
    // Has to come first: the next line stores the chips in it, and BuildDisplay stores the parts
    // of both sides.
    hub.hurdleRun = &hub.screen.root->AddChild("HurdleRun").Add<HurdleRun>();
    hub.hurdleRun->lifeParticle = &WallChips(hub.screen.fieldEffects->AddChild("WallChips"));
    BuildDisplay(hub);
    BuildPanel(*hub.screen.hurdlePage);
    BuildHurdlePage(hub);
    BuildHurdlePopups(hub);
}

}  // namespace tavern
