#include "showcase/showcase.h"

#include "engine/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/pool.h"
#include "engine/text/arabic_shaper.h"
#include "engine/trigger_area.h"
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

// Throws pooled hotteok in arcs at a guest, who counts the hits.
class Range : public Component {
public:
    void Awake() override {
        Picture(node().AddChild("Sky").Sized({900, 450}), "field/sky");
        Node& guest = node().AddChild("Guest").At({170, 20});
        Picture(guest.Sized({180, 180}));
        auto& animator = guest.Add<Animator>();
        animator.SetClip("Walk", _walk);
        animator.Play("Walk");

        Label& score =
            Text(node().AddChild("Hits").At({170, -80}).Sized({80, 40}), "0", {.size = 30, .outline = true});
        ParticleSystem& sparkles = Sparkles(guest.AddChild("Sparkles"));
        auto& mouth = guest.AddChild("Mouth").Sized({50, 90}).Add<TriggerArea>();
        mouth.entered.Subscribe(*this, [this, &score, &sparkles](Node&) {
            score.SetText(std::to_string(++_hits));
            sparkles.Play();
            tween::Shake(score.node(), {4, 4}, 0.2);
        });
        StartRoutine(Throw());
    }

private:
    Routine Throw() {
        for (;;) {
            Image& shot = _shots.Spawn();
            tween::Jump(shot.node(), {170, 20}, Chance().Float(40, 110), 1, 0.9)
                .From(Vec2{-260, 40})
                .OnComplete([this, &shot] { _shots.Release(shot); });
            co_await Seconds(0.4);
        }
    }

    AnimationClip _walk = AnimationClip::Numbered("guest/tiger_walk", 4, 0.14f);
    Pool<Image> _shots{[this]() -> Image& {
        Node& shot = node().AddChild("Shot").Sized({44, 44});
        shot.Add<TriggerArea>();
        return Picture(shot, "ui/hotteok");
    }};
    int _hits = 0;
};

void BuildWorld(Node& root) {
    auto& camera = root.AddChild("Camera").Add<Camera>();
    camera.viewport = {0, 0, 1, 0.2f};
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
    for (int i = 0; const char* line : lines)
        Paragraph(card.AddChild("Line").Top(8 + 34 * i++, 34, 12, 12), line);
    Paragraph(card.AddChild("Arabic").Top(148, 100, 16, 16),
              ArabicShaper::Shape(
                  "أولًا، أهلًا بكم في حانة Velka على الطريق. نخبز كل مساء <color=#d83073>1,250</color> "
                  "فطيرة ساخنة للضيوف الجائعين، ولا يغادر أحد قبل أن يشبع."),
              Align::right);
}

void BuildControls(Node& strip, Node& popup) {
    Image& pie = Picture(strip.AddChild("Pie").Box(0, 0, 76, 76), "ui/clock");
    pie.fill = Image::Fill::clockwise;
    Gauge& gauge = Bar(strip.AddChild("Gauge").Box(86, 4, 240, 28));
    auto& slider = strip.AddChild("Slider").Box(100, 44, 212, 28).Add<Slider>();
    Panel(slider.node(), theme::kBar, Shape::kRound);
    slider.knob = &slider.node().AddChild("Knob").Sized({36, 36});
    Card(*slider.knob, theme::kAmber, Shape::kRound);
    const auto show = [&pie, &gauge](float value) {
        pie.fillAmount = value;
        gauge.SetValue(value);
        gauge.text->SetText(FormatN0(value * 100) + "%");
    };
    slider.onValueChanged.Subscribe(slider, show);
    slider.SetValue(0.7f);
    show(slider.value());

    Node& name = strip.AddChild("Field").Box(336, 12, 150, 52);
    Card(name, theme::kWell, 14);
    name.Add<TextField>().hint().SetText("Name");

    auto& sound = strip.Add<AudioSource>();
    Node& open = strip.AddChild("Open").Box(496, 4, 122, 68);
    TextButton(open, "Popup", Tone::plain, [&popup, &sound] {
        sound.PlayOneShot(AudioClip::Find("PopupOn"));
        popup.SetActive(true);
    });
    RedDot(open).SetActive(true);
}

void BuildList(Node& node) {
    const CellLayout cells{.size = {0, kRowHeight}, .gap = {0, theme::kGap}};
    node.Add<RecyclingList>(cells,
                            [](Node& cell) {
                                const RowParts row = ListRow(cell);
                                Image& picture = Picture(row.picture);
                                Label& price =
                                    *PriceButton(row.action, "Build", "ui/hotteok", Tone::buy, {}).amount;
                                Bar(row.details.AddChild("Bar").Bottom(10, 14)).SetValue(0.4f);
                                return [&picture, &price, &name = row.name](int index) {
                                    picture.sprite = fmt::format("facility/E{:03}", index % 18);
                                    name.SetText(fmt::format("Row {}", index + 1));
                                    price.SetText(FormatN0(std::pow(7, index % 9)));
                                };
                            })
        .SetCount(1000);
}

Node& BuildPopup(Node& ui) {
    auto popup =
        Popup(ui, "Popup", {.height = 380, .onClose = [&ui] { ui.Find("Popup")->Hidden(); }, .dim = true});
    popup.title.SetText("A popup");
    Rays(popup.body.AddChild("Rays").Sized({260, 260}), theme::kLantern);
    Picture(popup.body.AddChild("Prize").Sized({120, 120}), "ui/jade").node().Add<AnimJump>();
    popup.node.sortOrder = 1;
    return popup.node;
}

}  // namespace

void BuildShowcase(Node& root) {
    BuildWorld(root);
    auto& canvas = root.AddChild("Ui").Add<Canvas>();
    canvas.order = 1;
    Node& page = canvas.node().AddChild("Page").Fill();
    page.anchorMin.y = 0.2f;
    Panel(page, theme::kPage, 0);
    BuildScripts(page.AddChild("Scripts").Top(11, 256, 11, 11));
    BuildControls(page.AddChild("Controls").Top(280, 76, 11, 11), BuildPopup(canvas.node()));
    BuildList(page.AddChild("List").Fill({11, 368, 11, 0}));
}

}  // namespace tavern
