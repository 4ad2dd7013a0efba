/*
 * Plays a two-second sweep over a row, in which words, picture and icon slide across a band as
 * separate layers. StartEvent shows the banner and starts the sequence, whose last callback hides
 * it; ForceOff does the same early on a tap. The active state of the node doubles as the mark of a
 * sweep in progress, so showing and hiding both go through Show.
 */
#include "production/opening_banner.h"

#include "widgets/buttons.h"

namespace tavern {
namespace {

constexpr double kShownSeconds = 2;
constexpr float kTextTravel = 850;
constexpr float kPictureTravel = 1200;

// Rushes in, drifts through the middle slowly enough to be read, and rushes out.
Tween Slide(Node& node, float from, double seconds) {
    // From 850 the layer travels 1700 units to -850. It is at about 13.6 after 16% of the time and
    // at -13.6 after 86%, so it spends 70% of the sweep within some 27 units of the middle.
    return tween::MoveX(node, -from, seconds)
        .From(from)
        .SetEase(Curve{{{0, 0}, {0.16, 0.492}, {0.86, 0.508}, {1, 1}}});
}

Node& Ring(Node& band, const char* name, Vec2 place, float side, const char* sprite, float alpha) {
    Node& ring = band.AddChild(name).At(place).Sized({side, side});
    widgets::Picture(ring, sprite).color = theme::kCream.WithAlpha(alpha);
    return ring;
}

// A layer as large as the band, which slides as a whole.
Node& Slider(Node& banner, const char* name) {
    return banner.AddChild(name).Fill();
}

}  // namespace

void OpeningBanner::StartEvent(bool isSkipOn) {
    // A call during a sweep is dropped whole, its `isSkipOn` included.
    if (node().activeSelf()) return;
    _isSkipOn = isSkipOn;
    Show(true);
    // The words cross one way, the picture and the icon the other. The slides end at 1.8 seconds
    // and the fade and the rings at 1.95, just before the callback at 2. The explicit starting
    // values undo what an earlier sweep left behind, even one cut short.
    _sweep = tween::Sequence(*this)
                 .Insert(0, Slide(*textPos, kTextTravel, 1.8))
                 .Insert(0.15, Slide(*imageObj, -kPictureTravel, 1.65))
                 .Insert(0.15, Slide(*iconPos, -kTextTravel, 1.65))
                 .Insert(1.65, tween::Fade(*bg, 0, 0.3).From(1))
                 .Insert(0, tween::Rotate(*circle1Pos, 240, 1.95).From(0).SetEase(Ease::linear))
                 .Insert(0, tween::Rotate(*circle2Pos, -360, 1.95).From(0).SetEase(Ease::linear))
                 .Insert(0, tween::ScaleY(node(), 1, 0.2).From(0.2f).SetEase(Ease::outBack))
                 .InsertCallback(kShownSeconds, [this] { Show(false); });
}

void OpeningBanner::ForceOff() {
    if (!_isSkipOn) return;
    // Left alive, the sequence would still call Show(false) at its end and could hide a sweep
    // started since.
    _sweep.Kill();
    Show(false);
}

// The band is taller than its row, so the row comes before its neighbours meanwhile.
void OpeningBanner::Show(bool isOn) {
    node().SetActive(isOn);
    // Hiding sets the order to 0 instead of restoring it, so a row should not rely on another
    // order of its own.
    node().parent()->sortOrder = isOn ? 1 : 0;
}

OpeningBanner& BuildOpeningBanner(Node& row, const BannerContent& content) {
    constexpr Vec2 kPicturePlace{-236, 0};
    constexpr Vec2 kIconPlace{262, 0};
    Node& node = row.AddChild("Banner").Hidden().Fill({-theme::kMargin, -10, -theme::kMargin, -10});
    node.sortOrder = 2;
    // The layers start and end far to the sides; clipping keeps them from showing outside the
    // band.
    node.clips = true;
    auto& self = node.Add<OpeningBanner>();
    node.Add<Button>().onClick.Subscribe(self, [&self] { self.ForceOff(); });

    // The rings and outlines hang under this node, which the sweep fades; the sliding layers are
    // its siblings.
    self.bg = &node.AddChild("Band").Fill();
    widgets::Panel(*self.bg, content.color, 0).bottomColor = Lerp(content.color, theme::kInk, 0.35f);
    self.circle1Pos = &Ring(*self.bg, "Ring1", kPicturePlace, 420, "fx/rays", 0.6f);
    self.circle2Pos = &Ring(*self.bg, "Ring2", kIconPlace, 240, "fx/rays", 0.4f);
    widgets::Panel(self.bg->AddChild("Outline1").Top(0, 6), theme::kLantern, 0);
    widgets::Panel(self.bg->AddChild("Outline2").Bottom(0, 6), theme::kLantern, 0);

    // Contents have fixed places within their layer, so at offset 0 the picture rests at -236.
    self.imageObj = &Slider(node, "Picture");
    Node& frame = self.imageObj->AddChild("Frame").At(kPicturePlace).Sized({120, 120});
    frame.rotation = -5;
    widgets::Card(frame, theme::kCream, 24);
    widgets::Picture(frame.AddChild("Image").Fill(7), content.picture);

    self.iconPos = &Slider(node, "Icon");
    widgets::Picture(self.iconPos->AddChild("Image").At(kIconPlace).Sized({80, 80}), content.icon);

    self.textPos = &Slider(node, "Words");
    widgets::Text(self.textPos->AddChild("Title").At({24, -26}).Sized({360, 44}), content.title,
                  {.size = 32, .color = theme::kLantern, .outline = true});
    widgets::Text(self.textPos->AddChild("Subtitle").At({24, 26}).Sized({360, 58}), content.subtitle,
                  {.size = 22, .outline = true, .wrap = true});
    return self;
}

}  // namespace tavern
