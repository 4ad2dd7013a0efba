// The title's picture: three layers of the tavern at dusk, the logo and the loading bar.
#include <algorithm>

#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "engine/text/rich_text.h"
#include "flow/title_camera_set.h"
#include "flow/title_manager.h"
#include "platform/platform.h"
#include "services/title_pages.h"
#include "tables/localized.h"
#include "widgets/basics.h"
#include "widgets/motions.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr Vec2 kArtSize{852, 1136};
// The point of the art that the last zoom heads for.
constexpr Vec2 kDoor{0.5f, 0.68f};
// Room for the layers to drift without showing their edges.
constexpr float kOverscan = 1.04f;
constexpr double kDriftSeconds = 4;
constexpr double kFadeSeconds = 0.5;

// Sizes the art to cover the canvas, whatever its shape.
class CoverCanvas : public Component {
public:
    // The larger ratio wins, so the art fills both directions and the excess is cut off. On a
    // canvas of 900 by 1600 the ratios are about 1.06 and 1.41, and the art becomes 1248 by 1664.
    // Working from the parent's current size lets it follow a canvas that changes shape.
    void LateUpdate() override {
        const Vec2 canvas = node().parent()->Size();
        node().size = kArtSize * (kOverscan * std::max(canvas.x / kArtSize.x, canvas.y / kArtSize.y));
    }
};

// Runs the tween forwards and backwards without end, so its length is half of a full swing.
Tween Sway(Tween tween) {
    return tween.SetEase(Ease::inOutSine).SetLoops(kForever, Loop::yoyo);
}

Node& Layer(Node& stage, const char* name, const char* sprite, float drift) {
    Node& layer = stage.AddChild(name).Fill();
    // Scaling leaves the pivot in place, so when TitleManager::FadeIn enlarges the layers they all
    // grow around the door.
    layer.pivot = kDoor;
    widgets::Picture(layer, sprite);
    // Starting from -drift keeps the swing centred, reaching equally far to the left and to the
    // right.
    Sway(tween::MoveX(layer, drift, kDriftSeconds).From(-drift));
    return layer;
}

void AddMotes(Node& area, ParticleSettings settings) {
    // The burst stands in for particles that would already be in the air: 7 a second living at
    // least 1 second gives 7 stars, and 7 a second living at least 4 gives 28 petals.
    settings.looping = settings.playOnEnable = true;
    // The title is up for only a moment, so the air is full from the first frame.
    settings.burst = static_cast<int>(settings.rate * settings.lifetime.min);
    // A cycle of 200 seconds for the stars and 600 for the petals, far longer than any one
    // particle lives.
    settings.duration = settings.lifetime.max * 100;
    area.Add<ParticleSystem>(std::move(settings));
}

void AddVelka(Node& middle) {
    Node& velka = middle.AddChild("Velka");
    // Anchors are fractions of the middle layer, so she keeps her place in the picture at every
    // canvas size and drifts and zooms along with it.
    velka.anchorMin = {0.345f, 0.605f};
    velka.anchorMax = {0.655f, 0.872f};
    // Close to the lower edge, so the stretching and rocking below move her top while her base
    // stays nearly still.
    velka.pivot = {0.5f, 0.955f};
    widgets::Picture(velka, "velka/title");
    Sway(tween::ScaleY(velka, 1.035f, 0.55));
    // One lean takes 1.1 seconds, the time of one full stretch and return at 0.55 each way, which
    // keeps the two motions in step.
    Sway(tween::Rotate(velka, 2, 1.1).From(-2));
}

void BuildScenery(Node& canvas, TitleParts& parts) {
    Node& stage = canvas.AddChild("Stage").Sized(kArtSize);
    stage.Add<CoverCanvas>();
    // Layers are added from the back to the front, and the drift grows with nearness: 3, 8, then
    // 16. On a canvas 852 wide and 1136 high the art is about 886 wide, which spares 17 on each
    // side, just enough for the front layer's 16.
    parts.backT = &Layer(stage, "Back", "title/back", 3);
    parts.middleT = &Layer(stage, "Middle", "title/middle", 8);
    parts.frontT = &Layer(stage, "Front", "title/front", 16);
    AddVelka(*parts.middleT);
    // Stars hang on the back layer and petals on the front one, so each group shares the drift and
    // the zoom of its own layer.
    AddMotes(parts.backT->AddChild("Stars").Top(40, 400), {.sprites = {"fx/sparkle"},
                                                           .rate = 7,
                                                           .lifetime = {1, 2},
                                                           .speed = {0},
                                                           .size = {12, 26},
                                                           .colors = {theme::kLantern, theme::kCream},
                                                           .fadeIn = 0.4f,
                                                           .fadeOut = 0.5f});
    AddMotes(parts.frontT->AddChild("Petals").Fill({.bottom = 260}), {.sprites = {"fx/petal"},
                                                                      .rate = 7,
                                                                      .lifetime = {4, 6},
                                                                      .speed = {55, 110},
                                                                      .angle = {105, 140},
                                                                      .rotation = {0, 360},
                                                                      .spin = {-110, 110},
                                                                      .size = {16, 30},
                                                                      .fadeIn = 0.08f});
}

void BuildLogo(Node& hud) {
    // Two nodes, because the holder pops in while the logo inside it bobs, and neither motion
    // disturbs the other.
    Node& holder = hud.AddChild("LogoHolder").Sized({560, 320});
    holder.anchorMin = holder.anchorMax = {0.5f, 0.245f};
    holder.Add<PopIn>(0.6f, 0.7f);
    Node& logo = holder.AddChild("Logo");
    logo.Add<LanguageLogo>(widgets::Picture(logo));
    logo.Add<Bob>(8.0f, 1.6f);
}

// A hidden plate with a line or two of text, which is returned.
Label& Banner(Node& plate, std::string_view text) {
    // The plate starts hidden and is the parent of the returned label. TitleManager relies on that
    // when it reaches the plate through the label to show it.
    widgets::Panel(plate.Hidden(), theme::kBar.WithAlpha(0.92f)).SetOutline(2, theme::kLantern);
    plate.Add<PopIn>();
    return widgets::Text(plate.AddChild("Text").Fill({18, 6, 18, 6}), text,
                         {.color = theme::kLantern, .wrap = true});
}

void BuildFooter(Node& hud, TitleParts& parts) {
    const Platform& platform = Platform::Current();
    parts.text = &widgets::Text(hud.AddChild("Status").Bottom(88, 34, 40, 40), {},
                                {.size = theme::kNameSize, .color = theme::kCream, .outline = true});

    // The track is 12 larger than the full bar each way, 468 by 28, which leaves a rim of 6 around
    // it.
    Node& track = hud.AddChild("BarBg").Pin(anchor::bottom, {0, -52}, TitleManager::kFullBar + Vec2{12, 12});
    widgets::Card(track, theme::kBar, Shape::kRound);
    // Starts with no width and is held by its left end, so TitleManager's resizing makes it grow
    // to the right.
    parts.bar =
        &track.AddChild("Bar").Pin(anchor::left, {6, 0}, {0, TitleManager::kFullBar.y}).Pivot(anchor::left);
    widgets::Panel(*parts.bar, theme::kLantern, Shape::kRound).bottomColor = theme::kAmber;
    // Pinned to the bar's right end, so it rides along as the bar fills.
    Node& hotteok = parts.bar->AddChild("Hotteok").Pin(anchor::right, {26, 0}, {52, 52});
    widgets::Picture(hotteok, "ui/hotteok");
    hotteok.Add<AnimJump>();

    const auto smallPrint = [](widgets::Align align) {
        return widgets::TextLook{.size = 16, .color = theme::kCream, .align = align, .outline = true};
    };
    // Keeps 150 free on the right, since the version takes 130 plus its margin of 16.
    widgets::Text(hud.AddChild("Licence").Bottom(10, 24, 16, 150),
                  LiteralText(platform.settings.Text("app.licence_notice")),
                  smallPrint(widgets::Align::left));
    widgets::Text(hud.AddChild("Version").Pin(anchor::bottomRight, {-16, -10}, {130, 24}),
                  LiteralText("ver " + platform.device.AppVersion()), smallPrint(widgets::Align::right));

    const auto notice = [&hud](const char* name) -> Node& {
        return hud.AddChild(name).Pin(anchor::center, {0, -60}, {540, 84});
    };
    // This notice has a fixed text, so its plate is kept. The next one gets its text later, so its
    // label is kept instead.
    parts.offlineNoti = Banner(notice("OfflineNoti"), Tr("TitleP_Offline")).node().parent();
    parts.offlineText = &Banner(notice("OfflineNotiWeb"), {});
}

}  // namespace

// TitleManager is also the TitleParts that the builders fill in. Its Start uses the bar and the
// text at once, so they must be set before it runs.
void BuildTitle(Node& root) {
    Node& manager = root.AddChild("TitleManager");
    auto& camera = manager.Add<Camera>();
    auto& title = manager.Add<TitleManager>();
    title.cameraSet = &manager.Add<TitleCameraSet>(camera);
    Node& canvas = root.AddChild("Ui");
    canvas.Add<Canvas>().camera = camera;

    BuildScenery(canvas, title);
    Node& hud = canvas.AddChild("Hud").Fill();
    // TitleCameraSet::Start raises the first margins, so the subscription has to exist by then.
    // Only the hud is inset; the scenery belongs to the canvas and reaches behind the margins.
    TitleCameraSet::changedSafe.Subscribe(hud, [&hud](float top, float bottom) {
        hud.Fill({0, top, 0, bottom});
    });
    BuildLogo(hud);
    BuildFooter(hud, title);
    BuildTitlePages(canvas.AddChild("Pages").Fill(), title);

    // Added last, to lie over the scenery, the hud and the pages.
    title.cover = &canvas.AddChild("Cover").Fill();
    title.toast = &Banner(title.cover->AddChild("Toast").Pin(anchor::top, {0, 110}, {540, 72}), {});
    Node& fade = title.cover->AddChild("Fade").Fill();
    widgets::Panel(fade, theme::kBar, 0);
    // Uncovers the scene and then removes only itself, as the cover is still needed for the toast
    // and the closing scroll.
    tween::Fade(fade, 0, kFadeSeconds).OnComplete([&fade] { fade.Destroy(); });
}

}  // namespace tavern
