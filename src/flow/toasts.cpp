/*
 * Shows short notices that overlap freely, each on a pooled node with its own animation. Awake
 * tells the pool how to build one, Show fills and restarts it, and the end of its flight hands it
 * back to the pool.
 */
#include "flow/toasts.h"

#include "engine/tween.h"
#include "flow/main_screen.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr Vec2 kLargestText{540, 120};
constexpr Vec2 kPadding{56, 30};

}  // namespace

class Toast : public Component {
public:
    Shape* plate = nullptr;
    Label* text = nullptr;
    Tween flight;
};

void Toasts::Awake() {
    _pool = Pool<Toast>([this]() -> Toast& {
        Node& node = this->node().AddChild("Toast").Hidden();
        auto& toast = node.Add<Toast>();
        toast.plate = &widgets::Panel(node, theme::kBar, 28).SetOutline(2, theme::kLantern);
        toast.text =
            &widgets::Text(node.AddChild("Text").Sized(kLargestText), {}, {.size = 23, .wrap = true});
        // Built once per toast and kept after it ends, so Show can restart it. The fading fills
        // the last second of the 1.5 second rise.
        toast.flight = tween::Sequence(toast)
                           .Append(tween::MoveY(node, -kUnitsPerWorld, 1.5).From(0))
                           .Insert(0.5, tween::Fade(*toast.plate, 0, 1).From(0.9f))
                           .Insert(0.5, tween::Fade(*toast.text, 0, 1).From(1))
                           .OnComplete([this, &toast] { _pool.Release(toast); })
                           .Keep();
        return toast;
    });
}

void Toasts::Show(const std::string& text) {
    Toast& toast = _pool.Spawn();
    toast.text->SetText(text);
    const Vec2 room = toast.text->PreferredSize();
    // A text measuring 300 by 140 is cut to 120 in height and gets a plate of 356 by 150.
    toast.node().Sized(Vec2{room.x, std::min(room.y, kLargestText.y)} + kPadding).BringToFront();
    toast.flight.Restart();
}

}  // namespace tavern
