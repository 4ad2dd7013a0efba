// The hotteok stand's tree, normal and compact.

#include "engine/render/particle_system.h"
#include "production/product2.h"
#include "production/product_num.h"
#include "production/row_layouts.h"
#include "production/row_list.h"
#include "production/stand_animation.h"
#include "tables/economy_tables.h"
#include "widgets/lists.h"

namespace tavern {
namespace {

using widgets::Align;

constexpr float kPad = 12;
// The button's width with a pad on either side. The stove and the touch area both leave this
// column free.
constexpr float kButtonColumn = widgets::kRowButtonSize.x + 2 * kPad;
constexpr float kCompactScale = 0.72f;
constexpr float kCompactReadoutWidth = 146;

void BuildSteam(Node& griddle) {
    griddle.AddChild("Steam").At({0, -6}).Sized({250, 10}).Add<ParticleSystem>(
        ParticleSettings{.sprites = {"fx/steam"},
                         .rate = 2.2f,
                         .looping = true,
                         .playOnEnable = true,
                         .lifetime = {1.2f, 1.8f},
                         .speed = {22, 36},
                         .angle = {-96, -84},
                         .size = {34, 48},
                         .startScale = 0.6f,
                         .endScale = 1.2f,
                         .fadeIn = 0.3f,
                         .fadeOut = 0.6f});
}

// Returns the part that gives way under a finger. Its origin is where the hotteok lies.
Node& BuildKitchen(Product2& self) {
    Node& kitchen = self.node().AddChild("Kitchen").Fill();
    // Keeps the served hotteok and the hand from showing outside the row as they fly off.
    kitchen.clips = true;
    // Turns the whole scene round for right-to-left reading, so that the positions and the
    // animation below it need no case of their own.
    kitchen.scale.x = IsRightToLeft() ? -1 : 1;
    widgets::Picture(kitchen, "stand/backdrop", Image::Fit::sliced).border = {.left = 460, .right = 24};

    const bool isSimple = self.list.isSimple;
    Node& spot = kitchen.AddChild("Stove").Fill({.right = kButtonColumn}).AddChild("Spot");
    spot.position = isSimple ? Vec2{80, 14} : Vec2{12, 24};
    // Scaling the spot shrinks the movements along with the pictures: the 250 that a served
    // hotteok travels sideways becomes 250 * 0.72 = 180.
    if (isSimple) spot.scale = {kCompactScale, kCompactScale};
    Node& griddle = spot.AddChild("Griddle");
    widgets::Picture(griddle.AddChild("Pan").At({0, 13}), "stand/griddle");
    BuildSteam(griddle);

    // The order in which the children are added is the order of drawing: pan, steam, hotteok, its
    // pressed twin, and the hand on top. Hand and both pictures must be set before the first tap,
    // because the animation uses them without a check.
    self.animation = &self.node().Add<StandAnimation>();
    self.animation->hotteok1 = &widgets::Picture(griddle.AddChild("Hotteok").Sized({160, 128}));
    self.animation->hotteok2 = &widgets::Picture(griddle.AddChild("Pressed").Sized({160, 128}));
    // The twin's first step is a fade to 1 with no start of its own, so it has to begin unseen.
    self.animation->hotteok2->color.a = 0;
    self.animation->hand = &griddle.AddChild("Hand").At(StandAnimation::kHandRest);
    // The offset sits on a child, so that the animation can move the hand's node by griddle
    // positions alone.
    widgets::Picture(self.animation->hand->AddChild("Picture").At({33, -47}), "stand/hand");
    return griddle;
}

void BuildReadouts(Product2& self) {
    const bool isSimple = self.list.isSimple;
    Node& node = self.node();
    const Color plate = theme::kWell;
    widgets::Text(node.AddChild("Name").Box(18, 9, 300, 36), Tr(self.dataName + "_Name"),
                  {.size = isSimple ? 23.0f : 27.0f, .color = theme::kInk, .align = Align::start});

    Node& level = node.AddChild("Level").Box(14, 47, isSimple ? kCompactReadoutWidth : 104, 30);
    widgets::Panel(level, plate, Shape::kRound);
    self.lvText =
        &widgets::Text(level.AddChild("Text").Fill({8, 0, 8, 0}), {}, {.size = 19, .outline = true});

    Node& yield = node.AddChild("Yield");
    // The compact stand stacks the yield under the level, which ends at 47 + 30 = 77, and both
    // share one width. The normal stand puts it in the button's column, below the information
    // button that ends at 45.
    if (isSimple) {
        yield.Box(14, 82, kCompactReadoutWidth, 30);
    } else {
        yield.Pin(anchor::topRight, {-kPad, 64}, {widgets::kRowButtonSize.x, 32});
    }
    widgets::Panel(yield, plate, Shape::kRound);
    self.yield = widgets::IconAndAmount(yield.AddChild("PerTap").Fill({8, 0, 8, 0}), {},
                                        {.size = 19, .color = theme::kLantern, .outline = true});
}

// The first sprite stands in for the current kind of hotteok.
ParticleSettings Crumbs(int count, float speed) {
    // Heights count downwards, so angles between -155 and -25 throw the pieces up in a fan and the
    // positive gravity brings them back. A speed of 520 gives a spread from 286 to 520.
    return {.sprites = {"ui/hotteok", "fx/crumb", "fx/sparkle"},
            .burst = count,
            .lifetime = {0.5f, 0.75f},
            .speed = {speed * 0.55f, speed},
            .angle = {-155, -25},
            .gravity = {0, 1500},
            .rotation = {-30, 30},
            .spin = {-360, 360},
            .size = {22, 40},
            .endScale = 0.7f};
}

void BuildTapEffects(Product2& self) {
    // Hangs from the list and not from the row, so the effects are free of the row's edges and of
    // the scrolling content. The list's scroll view was added earlier, which puts this layer above
    // it.
    Node& layer = self.list.node().AddChild("TapEffects");
    self.touchParticle = &layer.AddChild("Ring").Add<ParticleSystem>(ParticleSettings{.sprites = {"fx/ring"},
                                                                                      .burst = 1,
                                                                                      .lifetime = {0.28f},
                                                                                      .speed = {0},
                                                                                      .size = {130},
                                                                                      .startScale = 0.3f,
                                                                                      .fadeOut = 0.7f});
    self.particle = &layer.AddChild("Crumbs").Add<ParticleSystem>(Crumbs(6, 520));
    self.particleBig = &layer.AddChild("MoreCrumbs").Add<ParticleSystem>(Crumbs(11, 700));
    // The factory runs long after this function has returned; it refers to the stand and the
    // layer, which live on in the tree. The pool must be in self.numbers before it is warmed,
    // because each number is given a reference to that very pool to return to.
    self.numbers = Pool<ProductNum>([&self, &layer]() -> ProductNum& {
        Node& number = layer.AddChild("Number").Hidden();
        Label& text = widgets::Text(number, {}, {.size = 30, .color = theme::kLantern, .outline = true});
        return number.Add<ProductNum>(self.numbers, text);
    });
    // As many as the stand ever shows at once, made before play so that tapping makes none.
    self.numbers.Warm(8);
}

}  // namespace

Product2& BuildStand(RowList& list, Node& node) {
    // The stand's table row must exist, as it is used without a check.
    auto& self = node.Add<Product2>(list, *BuildData::GetEntity(kStandRow));
    Node& griddle = BuildKitchen(self);
    // Reaches 1 beyond the row on all sides and is hollow, so it draws an edge over the kitchen
    // without hiding it.
    widgets::Card(node.AddChild("Frame").Fill(-1), theme::kInk).hollow = true;

    // It pays as the finger comes down: waiting for it to lift would feel slow.
    self.touchArea = &node.AddChild("Touch").Fill({.right = kButtonColumn});
    self.touchArea->Add<Button>().onDown.Subscribe(self, [&self] { self.OnPress(); });
    // The finger lands on an area with no picture of its own, so the press is shown on the griddle
    // instead.
    self.btn = &self.touchArea->Add<BtnAnimParent>(BtnAnimParent::Kind::product, &griddle);

    BuildReadouts(self);
    Node& info = node.AddChild("Info").Pin(anchor::topRight, {-kPad, 9}, {36, 36});
    widgets::Picture(info, "ui/info");
    widgets::Tappable(info, [&self] { self.InfoPopup(); });
    Node& buy = node.AddChild("Buy").Pin(anchor::bottomRight, {-kPad, -kPad}, widgets::kRowButtonSize);
    // Comes once the touch area, the readouts and both buttons have their places.
    widgets::MirrorForArabic(node);

    // The compact stand also has a whole line to itself, so its button keeps the normal form.
    BuildBuyButton(self, buy, false);
    // Follows the kitchen, readouts and buttons, because the flash covers only what the row
    // already holds.
    BuildRowGlows(self);
    BuildTapEffects(self);
    return self;
}

}  // namespace tavern
