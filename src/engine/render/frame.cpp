#include "engine/render/frame.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "engine/graphic.h"
#include "engine/render/software_renderer.h"

namespace tavern {
namespace {

// In a clipped area, such as a long list, a node this many canvas units out of sight is skipped with all
// its children. The margin is for badges and glows that stick out of their row.
constexpr float kCullMargin = 160;
constexpr float kInvisibleAlpha = 1.0f / 512;

bool IsShown(const Node& node) {
    return node.activeInHierarchy() && node.visible && node.alpha > 0;
}

// Walks the trees of the canvases, back to front.
class FramePainter {
public:
    DrawList& Paint(std::optional<DrawList::Clock::time_point> deadline) {
        _list.Begin(Engine::Current().screen().size);
        // After the atlas was emptied, one slow frame is better than every picture blinking.
        const bool wasEmptied = std::exchange(_generation, _atlas.Generation()) != _atlas.Generation();
        _list.deadline = wasEmptied ? std::nullopt : deadline;
        for (const Canvas* canvas : Canvas::Shown()) {
            const Node& root = canvas->node();
            if (!IsShown(root)) continue;
            // Art is measured in interface units, also on a world canvas, whose own unit is far larger.
            const Rect viewport = canvas->Viewport();
            _list.canvasScale = std::min(viewport.w / canvas->reference.x, viewport.h / canvas->reference.y);
            _list.PushClip(viewport);
            PaintNode(root, {root.ToScreen(), root.LocalRect(), root.alpha}, false);
            _list.PopClip();
        }
        return _list;
    }

    int DrawCalls() const { return _list.DrawCalls(); }
    void ForgetPictures() { _atlas.Clear(); }

private:
    void PaintNode(const Node& node, const DrawState& state, bool isClipped) {
        if (state.alpha < kInvisibleAlpha || state.transform.Determinant() == 0) return;
        if (node.clips) _list.PushClip(state.transform.Bounds(state.rect));
        if (!_list.Clip().Empty()) {
            for (const Graphic* graphic : node.graphics()) {
                if (graphic->enabled()) graphic->Draw(_list, state);
            }
            PaintChildren(node, state, isClipped || node.clips);
        }
        if (node.clips) _list.PopClip();
    }

    void PaintChildren(const Node& parent, const DrawState& parentState, bool isClipped) {
        const std::size_t first = _queue.size();
        for (const auto& child : parent.children()) {
            if (!IsShown(*child)) continue;
            // An insertion sort: stable, free of allocation, and one comparison where no order is set.
            auto place = _queue.end();
            while (place != _queue.begin() + first && place[-1]->sortOrder > child->sortOrder) --place;
            _queue.insert(place, child.get());
        }
        for (std::size_t i = first, end = _queue.size(); i < end; ++i) {
            const Node& child = *_queue[i];
            const DrawState state{parentState.transform * child.ToParent(parentState.rect),
                                  child.LocalRect(parentState.rect.Size()), parentState.alpha * child.alpha};
            if (!isClipped || !IsFarOutOfSight(state)) PaintNode(child, state, isClipped);
        }
        _queue.resize(first);
    }

    bool IsFarOutOfSight(const DrawState& state) const {
        return !state.rect.Empty() && !state.transform.Bounds(state.rect)
                                           .Grown(kCullMargin * _list.canvasScale)
                                           .Overlaps(_list.Clip());
    }

    Atlas _atlas;
    DrawList _list{_atlas};
    std::uint32_t _generation = 0;
    // The children still to be painted, of every level of the walk.
    std::vector<const Node*> _queue;
};

FramePainter& SharedPainter() {
    static FramePainter painter;
    return painter;
}

}  // namespace

const DrawList& DrawFrame(std::optional<DrawList::Clock::time_point> deadline) {
    return SharedPainter().Paint(deadline);
}

Pixels CaptureScreen(std::optional<Rect> area) {
    const DrawList& list = DrawFrame();
    SoftwareRenderer renderer;
    renderer.Render(list);
    return renderer.Read(area.value_or(Rect::Between({}, list.ScreenSize())));
}

int LastFrameDrawCalls() {
    return SharedPainter().DrawCalls();
}

void ForgetRasterisedPictures() {
    SharedPainter().ForgetPictures();
}

}  // namespace tavern
