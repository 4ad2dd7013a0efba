/*
 * Turns elapsed time into frames of the current clip. SetTrigger chooses a clip and Update steps
 * through it, both by way of ShowFrame, which swaps the sprite and raises the marks. SetTrigger
 * turns away clips without frames or with no frame time, and the loop in Update relies on that to
 * end.
 */
#include "engine/animator.h"

#include <fmt/format.h>

#include "engine/engine.h"

namespace tavern {

AnimationClip AnimationClip::Numbered(std::string_view stem, int count, float frameSeconds) {
    AnimationClip clip{.frameSeconds = frameSeconds};
    for (int i = 0; i < count; ++i) clip.frames.emplace_back(fmt::format("{}_{}", stem, i));
    return clip;
}

void Animator::Play(std::string_view name) {
    // The pointer is compared too, because SetClip may have put another clip under the same name.
    if (name != _current || _clips.Get(name) != _clip) SetTrigger(name);
}

void Animator::SetTrigger(std::string_view name) {
    const AnimationClip* clip = _clips.Get(name);
    if (!clip || clip->frames.empty() || clip->frameSeconds <= 0) {
        ReportProblem(fmt::format("{} has no clip named \"{}\"", node().Path(), name));
        return;
    }
    _clip = clip;
    _current = name;
    _time = 0;
    ShowFrame(0);
}

void Animator::Update() {
    _time += DeltaTime() * speed;
    // Catches up after a slow frame: 0.25 s at 0.1 s a frame shows two frames and carries 0.05 s
    // over.
    while (_clip && _time >= _clip->frameSeconds) {
        _time -= _clip->frameSeconds;
        if (_frame + 1 < _clip->frames.size()) {
            ShowFrame(_frame + 1);
        } else if (_clip->loops) {
            ShowFrame(0);
        } else if (!_clip->next.empty()) {
            SetTrigger(_clip->next);
        }
    }
}

void Animator::ShowFrame(size_t frame) {
    _frame = frame;
    if (!_image) _image = node().Get<Image>();
    if (_image) _image->sprite = _clip->frames[frame];
    for (const auto& mark : _clip->marks) {
        if (mark.frame == frame) clipEvent.Raise(mark.name);
    }
}

}  // namespace tavern
