/*
 * Builds one scene in code: a strip of game world across the top fifth of the screen and an
 * interface page below it, each with its own camera and canvas, and a popup on a third canvas.
 * BuildShowcase calls the other builders, and the popup has to exist before the controls, because
 * their button switches its canvas on. Small components then supply what happens after building,
 * such as throwing, pulsing and following the screen's margins. They and the callbacks hold plain
 * references to nodes and widgets of the same scene, so those must live as long as whatever refers
 * to them.
 */
#include "showcase/showcase.h"

#include "engine/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/pool.h"
#include "engine/text/arabic_shaper.h"
#include "engine/trigger_area.h"
#include "engine/ui/input.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "widgets/lists.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

// Of the screen's height, from the top.
constexpr float kWorldShare = 0.2f;

// Throws pooled hotteok in arcs at a guest, who counts the hits.
class Range : public Component {
public:
    void Awake() override {
        Picture(node().AddChild("Sky").Sized({900, 450}), "field/sky");
        Node& guest = node().AddChild("Guest").At({170, 20});
        Image& body = Picture(guest.Sized({180, 180}));
        auto& animator = guest.Add<Animator>();
        animator.SetClip("Walk", _walk);
        animator.Play("Walk");

        Label& score =
            Text(node().AddChild("Hits").At({170, -80}).Sized({80, 40}), "0", {.size = 30, .outline = true});
        ParticleSystem& sparkles = Sparkles(guest.AddChild("Sparkles"));
        auto& mouth = guest.AddChild("Mouth").Sized({50, 90}).Add<TriggerArea>();
        // The trigger is the mouth, 50 by 90 inside a guest of 180 by 180, so a shot scores when
        // it gets there and not at the picture's edge.
        mouth.entered.Subscribe(*this, [this, &score, &sparkles, &body](Node& other) {
            if (other.tag != "Hotteok") return;
            sparkles.Play();
            Cheer(score, body);
        });
        StartRoutine(Throw());

        auto& music = node().Add<AudioSource>();
        music.clip = AudioClip::Find("BGM01");
        music.loop = true;
        music.pitch = 0.94f;
        music.Play();
    }

private:
    // Counts up to the new score while it pops, and flushes the guest; a new hit cuts the last one short.
    void Cheer(Label& score, Image& body) {
        // The count goes up at once and only the label lags behind: the third hit runs from 2 to
        // 3, and rounding flips the digit halfway.
        const float from = static_cast<float>(_hits++);
        tween::Value(score, from, static_cast<float>(_hits), 0.3,
                     [&score](float shown) { score.SetText(std::to_string(std::lround(shown))); });
        // The animation takes 0.5 seconds but shots leave 0.4 apart, so a hit can land in the
        // middle of it. Without the reset the next pop would start from a half-grown label.
        tween::Kill(score.node());
        score.node().scale = {1, 1};
        // The shake starts together with the growth. With kPop the scale passes its mark, 1 + 0.5
        // * 1.25 = 1.625, dips to 1.45 and settles at 1.5, then holds briefly before it shrinks
        // back.
        tween::Sequence(score.node())
            .Append(tween::Scale(score.node(), 1.5f, 0.3).SetEase(kPop))
            .Join(tween::Shake(score.node(), {4, 4}, 0.2))
            .AppendInterval(0.05)
            .Append(tween::Scale(score.node(), 1, 0.15).SetEase(Ease::inQuad));
        // A tint that is cut short leaves its colour behind, so white is restored first. The two
        // loops go to the lantern colour and back in 0.16 seconds.
        tween::Kill(body);
        body.color = theme::kWhite;
        tween::Tint(body, theme::kLantern, 0.08).SetLoops(2, Loop::yoyo);
    }

    // A designer's curve: up past the mark, back under it, and home.
    inline static const Curve kPop{{{0, 0}, {0.4f, 1.25f}, {0.7f, 0.9f}, {1, 1}}};

    // A flight lasts 0.9 seconds and a shot leaves each 0.4, so about three are in the air at once
    // and the pool stays that small.
    Routine Throw() {
        for (;;) {
            Image& shot = _shots.Spawn();
            // A reused shot still lies where its last flight ended, hence the explicit start.
            tween::Jump(shot.node(), {170, 20}, Chance().Float(40, 110), 1, 0.9)
                .From(Vec2{-260, 40})
                .OnComplete([this, &shot] { _shots.Release(shot); });
            co_await Seconds(0.4);
        }
    }

    AnimationClip _walk = AnimationClip::Numbered("guest/tiger_walk", 4, 0.14f);
    // The tag and the trigger area are given once, when the pool makes a shot, and stay with it
    // through reuse. Without them the mouth would not count it.
    Pool<Image> _shots{[this]() -> Image& {
        Node& shot = node().AddChild("Shot").Sized({44, 44});
        shot.tag = "Hotteok";
        shot.Add<TriggerArea>();
        return Picture(shot, "ui/hotteok");
    }};
    int _hits = 0;
};

// Shows the red dot a moment after the scene opens, and makes it pulse now and then.
class Beckon : public Component {
public:
    explicit Beckon(Node& dot) : _dot(dot) {}

    // This component sits on the button and not on the dot it hides, so the timer and the routine
    // belong to a node that stays active.
    void Awake() override {
        _dot.SetActive(false);
        Invoke(kDelay, [this] {
            _dot.SetActive(true);
            StartRoutine(Pulse());
        });
    }

private:
    static constexpr double kDelay = 0.6;

    // In real time, which a slowed game does not slow; and after layout, so the pulse grows from where the
    // dot was drawn.
    Routine Pulse() {
        for (;;) {
            co_await RealSeconds(1.2);
            co_await EndOfFrame();
            // Out and back take 0.3 seconds, well inside the wait of 1.2, so pulses do not
            // overlap.
            tween::Scale(_dot, 1.3f, 0.15).SetLoops(2, Loop::yoyo);
        }
    }

    Node& _dot;
};

// Counts the fingers on the glass, so that a second finger shows at once.
class FingerCount : public Component {
public:
    explicit FingerCount(Label& label) : _label(label) {}

    void Update() override {
        const int fingers = Input::Current().TouchCount();
        if (fingers == _shown) return;
        _shown = fingers;
        _label.SetText(fmt::format("Fingers: {}", fingers));
    }

private:
    Label& _label;
    // No real count is -1, so the first Update writes the label even with no finger down.
    int _shown = -1;
};

// Keeps the page clear of what a notch or a system bar covers at the bottom of the screen.
class KeepSafe : public Component {
public:
    explicit KeepSafe(Canvas& canvas) : _canvas(canvas) {}

    void Awake() override {
        Fit();
        // The signal tells only of later changes, which is why Awake also fits the page once
        // itself.
        Engine::Current().screenChanged.Subscribe(*this, [this] { Fit(); });
    }

private:
    // The covered strip is in pixels and the margin in canvas units: 60 pixels at 2 pixels per
    // unit leave 30 units free.
    void Fit() { node().Fill({0, 0, 0, Engine::Current().screen().unsafe.bottom / _canvas.PixelsPerUnit()}); }

    Canvas& _canvas;
};

void BuildWorld(Node& root) {
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.viewport = {0, 0, 1, kWorldShare};
    camera.orthographicSize = 114;
    auto& canvas = root.AddChild("World").Add<Canvas>();
    canvas.space = Canvas::Space::world;
    canvas.camera = camera;
    canvas.node().Add<Range>();
}

void BuildScripts(Node& card) {
    const char* lines[] = {"주막에 오신 것을 환영합니다", "あつあつの<color=#d83073>ホットク</color>をどうぞ",
                           "欢迎光临酒馆 · 歡迎光臨酒館", "İyi akşamlar, <size=28>çığ</size> gibi müşteri!"};
    Card(card, theme::kCream);
    // The four lines start at 8, 42, 76 and 110 and end at 144, just above the Arabic at 148. A
    // fifth would run into it.
    for (int i = 0; const char* line : lines)
        Paragraph(card.AddChild("Line").Top(8 + 34 * i++, 34, 12, 12), line);
    // The text is shaped before the label gets it. A Latin name, digits and a colour tag interrupt
    // the right-to-left run, which is where shaping is hardest.
    Paragraph(card.AddChild("Arabic").Top(148, 100, 16, 16),
              ArabicShaper::Shape(
                  "أولًا، أهلًا بكم في حانة Velka على الطريق. نخبز كل مساء <color=#d83073>1,250</color> "
                  "فطيرة ساخنة للضيوف الجائعين، ولا يغادر أحد قبل أن يشبع."),
              Align::right);
    card.Add<FingerCount>(
        Text(card.AddChild("Fingers").Top(250, 26, 16, 16), "", {.size = 20, .color = theme::kInk}));
}

void BuildControls(Node& strip, Canvas& popup) {
    Image& pie = Picture(strip.AddChild("Pie").Box(0, 0, 76, 76), "ui/clock");
    pie.fill = Image::Fill::clockwise;
    Gauge& gauge = Bar(strip.AddChild("Gauge").Box(86, 4, 240, 28));
    auto& slider = strip.AddChild("Slider").Box(100, 44, 212, 28).Add<Slider>();
    Panel(slider.node(), theme::kBar, Shape::kRound);
    slider.knob = &slider.node().AddChild("Knob").Sized({36, 36});
    Card(*slider.knob, theme::kAmber, Shape::kRound);
    // The captured references are to the widgets themselves, which the strip's nodes own, so the
    // callback may outlive this function.
    const auto show = [&pie, &gauge](float value) {
        pie.fillAmount = value;
        gauge.SetValue(value);
        gauge.text->SetText(FormatN0(value * 100) + "%");
    };
    slider.onValueChanged.Subscribe(slider, show);
    slider.SetValue(0.7f);
    // Called directly so that the pie and the gauge start at 70% whether or not setting the value
    // raises the event.
    show(slider.value());

    Node& name = strip.AddChild("Field").Box(336, 12, 150, 52);
    Card(name, theme::kWell, 14);
    name.Add<TextField>().hint().SetText("Name");

    auto& sound = strip.Add<AudioSource>();
    Node& open = strip.AddChild("Open").Box(496, 4, 122, 68);
    TextButton(open, "Popup", Tone::plain, [&popup, &sound] {
        sound.PlayOneShot(AudioClip::Find("PopupOn"));
        popup.SetEnabled(true);
    });
    open.Add<Beckon>(RedDot(open));
}

// The outer function builds a cell once, and the function it returns fills that cell for a given
// row. A cell is reused for other rows, so whatever depends on the index must be set in the inner
// one.
void BuildList(Node& node) {
    const CellLayout cells{.size = {0, kRowHeight}, .gap = {0, theme::kGap}};
    node.Add<RecyclingList>(cells,
                            [](Node& cell) {
                                const RowParts row = ListRow(cell);
                                Image& picture = Picture(row.picture);
                                Label& price =
                                    *PriceButton(row.action, "Build", "ui/hotteok", Tone::buy, {}).amount;
                                Bar(row.details.AddChild("Bar").Bottom(10, 14)).SetValue(0.4f);
                                // The row struct is gone once the cell is built, so the name is
                                // captured as a reference to the label itself.
                                return [&picture, &price, &name = row.name](int index) {
                                    // Pictures repeat after 18 rows: index 20 shows E002.
                                    picture.sprite = fmt::format("facility/E{:03}", index % 18);
                                    name.SetText(fmt::format("Row {}", index + 1));
                                    // Prices run from 1 to 5,764,801 and start over at index 9,
                                    // which tries the button with short and long amounts.
                                    price.SetText(FormatN0(std::pow(7, index % 9)));
                                };
                            })
        .SetCount(1000);
}

// On a canvas of its own that is switched off when closed, while its prize goes on jumping unseen.
Canvas& BuildPopup(Node& root) {
    auto& overlay = root.AddChild("Overlay").Add<Canvas>();
    overlay.order = 2;
    overlay.SetEnabled(false);
    auto popup = Popup(overlay.node(), "Popup",
                       {.height = 380, .onClose = [&overlay] { overlay.SetEnabled(false); }, .dim = true});
    // The popup's node stays active for good, and the canvas alone decides whether it is seen.
    // Opening it therefore takes no more than enabling the canvas.
    popup.node.SetActive(true);
    popup.title.SetText("A popup");
    Text(popup.body.AddChild("Caption").Bottom(10, 40, 30, 30),
         "A line too long for its box shrinks until it fits", {.size = 36, .color = theme::kInk});
    Rays(popup.body.AddChild("Rays").Sized({260, 260}), theme::kLantern);
    Picture(popup.body.AddChild("Prize").Sized({120, 120}), "ui/jade").node().Add<AnimJump>();
    return overlay;
}

}  // namespace

void BuildShowcase(Node& root) {
    BuildWorld(root);
    // The second camera has the rest of the screen, for the interface.
    auto& camera = root.AddChild("UiCamera").Add<Camera>();
    camera.viewport = {0, kWorldShare, 1, 1 - kWorldShare};
    auto& canvas = root.AddChild("Ui").Add<Canvas>();
    canvas.camera = camera;
    // The canvas has only 80% of the screen's height, so its reference shrinks alike: 1000 units
    // become 800, and a unit keeps its size.
    canvas.reference.y *= 1 - kWorldShare;
    canvas.order = 1;
    Node& page = canvas.node().AddChild("Page");
    page.Add<KeepSafe>(canvas);
    Panel(page, theme::kPage, 0);
    BuildScripts(page.AddChild("Scripts").Top(11, 284, 11, 11));
    // The popup hangs from the root and not from the page, so neither the page's margins nor the
    // second camera's viewport confine it.
    BuildControls(page.AddChild("Controls").Top(306, 76, 11, 11), BuildPopup(root));
    // The scripts end at 295 and the controls at 382. The list starts at 394 and takes the height
    // that remains.
    BuildList(page.AddChild("List").Fill({11, 394, 11, 0}));
}

}  // namespace tavern
