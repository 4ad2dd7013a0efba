/*
 * Draws small scenes through the engine and checks the pixels, draw calls and atlas changes that
 * come out. The fixture writes two SVG pictures into its own folder, makes that the asset root and
 * sets up a canvas on which tests hang nodes under `root`. A test then calls CaptureScreen for
 * pixels or DrawFrame for batches and atlas contents. The asset root, the problem list and the
 * rasterised pictures outlive a test, so the fixture resets them around each one. The last test
 * drives an Atlas by itself, without an engine.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/problems.h"
#include "engine/render/frame.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture_file.h"
#include "engine/render/shape.h"

namespace tavern {
namespace {

using ::testing::ElementsAre;

constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00,
                        kBlue = 0x0000FF;

// Packs red, green and blue as 0xRRGGBB, so that results compare directly with the constants
// above. The fourth byte, alpha, is dropped, and x and y must lie inside the picture because
// nothing checks them.
std::uint32_t Rgb(const Pixels& picture, int x, int y) {
    const std::uint8_t* p = &picture.rgba[(y * picture.width + x) * 4];
    return p[0] << 16 | p[1] << 8 | p[2];
}

// A 100 by 100 screen, one pixel to the unit, and a folder of small pictures.
class Render : public ::testing::Test {
protected:
    // The tests reuse the same picture names, so problems and rasters left by an earlier test are
    // dropped before anything is counted.
    Render() {
        std::filesystem::create_directories(folder / "art");
        SetAssetRoot(folder);
        ClearProblems();
        ForgetRasterisedPictures();
        // The left half takes its red from the fill on the svg element and the right half sets its
        // own blue. At 20 by 10 the picture is twice as wide as high, which makes contain, cover
        // and stretch give different pixels.
        Write("halves.svg",
              R"(<svg width="20" height="10" stroke-width="7" fill="#f00">)"
              R"(<rect width="10" height="10"/><rect x="10" width="10" height="10" fill="#00f"/></svg>)");
        // The view box starts at (5, 5), so the circle at (10, 10) is centred. Its diameter of 8
        // out of 10 leaves a transparent margin.
        Write("disc.svg", R"(<svg viewBox="5 5 10 10"><circle cx="10" cy="10" r="4" fill="#fff"/></svg>)");
        engine.SetScreen({.size = {100, 100}});
        root.Add<Canvas>().reference = {100, 100};
        root.Wake();
    }
    ~Render() override {
        SetAssetRoot(_shippedAssets);
        ClearProblems();
        std::filesystem::remove_all(folder);
    }

    void Write(const std::string& name, std::string_view text) {
        std::ofstream(folder / "art" / name) << text;
    }
    Node& Cover() { return root.AddChild("Cover").Fill(); }
    // Draws a frame first, then counts the changes recorded on the first atlas page. The page may
    // hold entries already, so tests compare two counts instead of using one alone.
    static std::size_t Rasters() { return DrawFrame().atlas.Pages().front().changes.size(); }
    void Run(double seconds) {
        for (int i = 0; i < std::lround(seconds * 60); ++i) engine.Step(1.0 / 60);
    }

    // The process id keeps test processes that run side by side out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tavern-render-" + std::to_string(getpid()));
    Engine engine;
    Node& root = engine.scene().AddChild("Canvas");

private:
    // Member initialisers run before the constructor's body, so this holds the root from before
    // SetAssetRoot replaces it.
    const std::filesystem::path _shippedAssets = AssetRoot();
};

TEST_F(Render, ImagesFitFlipAndFill) {
    using Fit = Image::Fit;
    using Fill = Image::Fill;
    struct Case {
        const char* name;
        std::function<void(Image&)> set;
        // At (15, 10), (35, 60), (65, 40) and (85, 90).
        std::array<std::uint32_t, 4> expected;
    };
    // The picture starts out stretched over the whole screen, red left of x = 50 and blue right of
    // it. Contain shrinks it to 100 by 50, between y = 25 and 75, so the first and last samples
    // are black. Grey turns red into 0x4C, 76 of 255, and blue into 0x1C, 28 of 255. A clockwise
    // fill of 0.75 starts at the top and leaves just the upper left quarter empty.
    const Case cases[] = {
        {"contain", [](Image& i) { i.fit = Fit::contain; }, {kBlack, kRed, kBlue, kBlack}},
        {"cover", [](Image& i) { i.fit = Fit::cover; }, {kRed, kRed, kBlue, kBlue}},
        {"flipped", [](Image& i) { i.flipX = true; }, {kBlue, kBlue, kRed, kRed}},
        {"tinted", [](Image& i) { i.color = Color::Hex(kRed); }, {kRed, kRed, kBlack, kBlack}},
        {"grey", [](Image& i) { i.grey = true; }, {0x4C4C4C, 0x4C4C4C, 0x1C1C1C, 0x1C1C1C}},
        {"sliced",
         [](Image& i) {
             // The border of 12 takes in the whole red half, 10 wide, and is not stretched. Red
             // therefore ends left of the first sample at x = 15.
             i.fit = Fit::sliced, i.border = {12, 2, 2, 2};
         },
         {kBlue, kBlue, kBlue, kBlue}},
        {"tiled",
         [](Image& i) {
             // Tiles keep their width of 20, so an offset of 50 is two and a half tiles and swaps
             // the colours. The sample at x = 15 lands 5 into a tile, on red, and x = 65 lands 15
             // into one, on blue.
             i.fit = Fit::tiled, i.tileOffset = {-50, 0};
         },
         {kRed, kRed, kBlue, kBlue}},
        {"bar", [](Image& i) { i.fillAmount = 0.7f; }, {kRed, kRed, kBlue, kBlack}},
        {"rising",
         [](Image& i) { i.fill = Fill::fromBottom, i.fillAmount = 0.5f; },
         {kBlack, kRed, kBlack, kBlue}},
        {"clock",
         [](Image& i) { i.fill = Fill::clockwise, i.fillAmount = 0.75f; },
         {kBlack, kRed, kBlue, kBlue}},
    };
    for (const Case& c : cases) {
        Node& node = Cover();
        c.set(node.Add<Image>("halves", Fit::stretch));
        const Pixels shot = CaptureScreen();
        EXPECT_EQ((std::array{Rgb(shot, 15, 10), Rgb(shot, 35, 60), Rgb(shot, 65, 40), Rgb(shot, 85, 90)}),
                  c.expected)
            << c.name;
        node.Destroy();
    }
}

TEST_F(Render, TurnedEdgesHaveNoDarkFringe) {
    Cover().Add<Shape>(Color{});
    Node& disc = root.AddChild("Disc").Sized({60, 60});
    disc.rotation = 20;
    disc.scale = {1.2, 1.2};
    disc.Add<Image>("disc");
    disc.Add<Shape>(Color{}, 12.f);
    // White lies on white, so a turned edge blended with dark transparent texels would pull some
    // byte down. The floor of 253 leaves room for rounding.
    EXPECT_GE(std::ranges::min(CaptureScreen().rgba), 253);
}

TEST_F(Render, ShapesAreRoundOutlinedAndSeamless) {
    // The box starts at 10.3, yet its edge is expected on a whole pixel: 9 is black, 10 to 12 are
    // the outline and 13 is red. Pixel (12, 12) is black because it lies outside the corner's
    // radius of 20.
    Node& node = root.AddChild("Box").Box(10.3f, 10.3f, 80, 80);
    Shape& shape = node.Add<Shape>(Color::Hex(kRed), 20.f).SetOutline(3, Color::Hex(kBlue));
    Pixels shot = CaptureScreen();
    EXPECT_EQ(Rgb(shot, 12, 12), kBlack);
    EXPECT_THAT((std::array{Rgb(shot, 9, 50), Rgb(shot, 10, 50), Rgb(shot, 12, 50), Rgb(shot, 13, 50)}),
                ElementsAre(kBlack, kBlue, kBlue, kRed));

    // At half alpha, two parts of the shape that overlapped or left a gap would show as a line.
    // Every pixel of the inner cut must therefore be the same 0x80, half of 255 rounded up.
    node.rotation = 33;
    node.alpha = 0.5f;
    shape.outlineWidth = 0;
    shot = CaptureScreen({{24, 24, 52, 52}});
    ASSERT_EQ(shot.width, 52);
    for (int i = 0; i < 52 * 52; ++i) ASSERT_EQ(Rgb(shot, i % 52, i / 52), 0x800000u) << i;
}

TEST_F(Render, OrderClippingAndBlendingShareOneDrawCall) {
    // The window is added first but sorts above the red cover, and the glow sorts above both. At
    // (20, 50) the glow's red adds to the window's green, and at (80, 50) its blue adds to the red
    // cover. The window clips its 400 wide child, so green stops at x = 49.
    Node& window = root.AddChild("Window").Box(0, 0, 50, 100);
    window.clips = true;
    window.sortOrder = 1;
    window.AddChild("Wide").Sized({400, 400}).Add<Shape>(Color::Hex(kGreen));
    Cover().Add<Shape>(Color::Hex(kRed));
    Node& glow = Cover();
    glow.sortOrder = 2;
    Image& light = glow.Add<Image>("halves");
    light.blend = Blend::additive;
    // Both shapes are white, so either one would hide the red at (50, 5) if it were drawn.
    Cover().Hidden().Add<Shape>(Color{});
    Cover().Add<Shape>(Color{}).SetEnabled(false);

    const Pixels shot = CaptureScreen();
    EXPECT_THAT((std::array{Rgb(shot, 49, 5), Rgb(shot, 50, 5), Rgb(shot, 20, 50), Rgb(shot, 80, 50)}),
                ElementsAre(kGreen, kRed, kRed | kGreen, kRed | kBlue));
    EXPECT_EQ(LastFrameDrawCalls(), 1);
}

TEST_F(Render, AnimatedSpritesAreRasterisedAtFewSizesAndHiddenRowsNotAtAll) {
    Node& list = Cover();
    list.clips = true;
    const std::size_t atStart = Rasters();
    // The row starts at y = 900, far below the clipping list, so its picture must not reach the
    // atlas.
    list.AddChild("FarRow").Box(0, 900, 100, 50).Add<Image>("halves");
    EXPECT_EQ(Rasters(), atStart);

    Node& node = root.AddChild("Disc").Sized({40, 40});
    node.Add<Image>("disc");
    // Scale and size grow together, from 0.02 × 40.2, under one pixel, to 2 × 60 = 120 pixels.
    // Rasterising for each size would add up to 100 entries, where at most 8 are allowed.
    for (int i = 1; i <= 100; ++i) {
        node.scale = Vec2{i, i} / 50;
        node.size = Vec2{40, 40} + Vec2{i, i} / 5;
        ASSERT_EQ(DrawFrame().DrawCalls(), 1);
    }
    EXPECT_LE(Rasters() - atStart, 8u);
}

// A zoom far past the screen would otherwise hold a picture many screens large.
TEST_F(Render, ZoomedPicturesAreRasterisedAtMostTwoScreensLarge) {
    Node& node = root.AddChild("Disc").Box(30, 30, 40, 40);
    node.Add<Image>("disc");
    // The changed rectangle is 2 larger than the picture in each direction, which is taken off to
    // get the picture's own area.
    const auto lastRaster = [] {
        const Rect raster = DrawFrame().atlas.Pages().front().changes.back();
        return (raster.w - 2) * (raster.h - 2);
    };
    EXPECT_EQ(lastRaster(), 40 * 40);
    // Ten times 40 would be 400 by 400, or 160,000 pixels. The limit is two screens, 20,000, and
    // the raster is then stretched to the drawn size.
    node.scale = {10, 10};
    EXPECT_GT(lastRaster(), 100 * 100);
    EXPECT_LE(lastRaster(), 2 * 100 * 100);
    EXPECT_EQ(Rgb(CaptureScreen(), 50, 50), kWhite);
}

TEST_F(Render, BadSpritesAreReportedWhenNamedAndDrawNothing) {
    Write("cut.svg", R"(<svg width="20" height="10"><rect wid)");
    Cover().Add<Image>("cut");
    Cover().Add<Image>("nowhere");
    Cover().Add<Image>("");
    // The problems are listed before any frame is drawn, so naming a sprite is enough to report
    // it. An empty name means no picture and is no problem.
    EXPECT_THAT(Problems(), ElementsAre("broken sprite: cut", "missing sprite: nowhere"));
    EXPECT_EQ(DrawFrame().DrawCalls(), 0);
}

TEST_F(Render, ACaptureSurvivesAsAPngSprite) {
    Node& original = Cover();
    original.Add<Image>("disc");
    const Pixels shot = CaptureScreen();
    EXPECT_EQ(Rgb(shot, 50, 50), kWhite);
    ASSERT_TRUE(SavePicture(shot, folder / "art/shot.png"));
    original.Destroy();

    Cover().Add<Image>("shot");
    // The picture is as large as the screen, so it is drawn pixel for pixel and every byte must
    // come back the same.
    EXPECT_EQ(CaptureScreen().rgba, shot.rgba);
    EXPECT_FALSE(SavePicture(shot, folder / "no-such-folder/shot.jpg"));
}

TEST_F(Render, ParticlesRunOutAndLeaveTheGamesChanceAlone) {
    // Emission lasts one second here: 5 at once and 20 over that second make 25. At 1.5 seconds
    // none has reached its lifetime of 2, though the system no longer counts as playing.
    auto& sparks = Cover().Add<ParticleSystem>(ParticleSettings{.burst = 5, .rate = 20, .lifetime = {2}});
    sparks.node().Wake();
    // This is a copy, so the two generators agree at the end only if the particles never drew from
    // the engine's.
    Random untouched = engine.random();
    sparks.Play();
    Run(1.5);
    EXPECT_NEAR(sparks.ParticleCount(), 25, 1);
    EXPECT_FALSE(sparks.IsPlaying());
    Run(2);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    EXPECT_EQ(engine.Stats().routines, 0);
    EXPECT_EQ(engine.random().Next(), untouched.Next());

    sparks.settings.looping = true;
    sparks.Play();
    Run(5);
    // Looping keeps about 20 × 2 = 40 particles alive from the rate alone, and the bursts lift the
    // count above that.
    EXPECT_GT(sparks.ParticleCount(), 40);
    sparks.node().SetActive(false);
    EXPECT_EQ(sparks.ParticleCount(), 0);
}

TEST(Atlas, MakesRoomOnlyBetweenFrames) {
    const auto blank = [](int side) {
        return Pixels{side, side, std::vector<std::uint8_t>(side * side * 4)};
    };
    Atlas atlas;
    const auto generation = atlas.Generation();
    const AtlasRegion shown = atlas.Add(blank(1500));
    std::vector<AtlasRegion> regions;
    // No frame begins while these are added, so the atlas has to grow rather than drop a region
    // that may still be drawn.
    for (int i = 0; i < 4; ++i) regions.push_back(atlas.Add(blank(1500)));
    for (int i = 0; i < 80; ++i) regions.push_back(atlas.Add(blank(400)));
    EXPECT_TRUE(std::ranges::all_of(regions, [&](const AtlasRegion& r) { return atlas.Holds(r); }));

    // Only the page of `shown` is marked in each frame. The other regions go unused long enough to
    // be dropped, while the white region stays without being marked here.
    for (int frame = 0; frame < 200; ++frame) {
        atlas.BeginFrame();
        atlas.MarkUsed(shown.page);
    }
    EXPECT_TRUE(atlas.Holds(shown));
    EXPECT_TRUE(atlas.Holds(atlas.White()));
    EXPECT_FALSE(atlas.Holds(regions.front()));
    EXPECT_FALSE(atlas.Holds(regions.back()));
    EXPECT_NE(atlas.Generation(), generation);
}

}  // namespace
}  // namespace tavern
