#pragma once

#include <string>
#include <vector>

#include "engine/ordered_map.h"
#include "engine/render/image.h"

namespace tavern {

// A flip-book.
struct AnimationClip {
    struct Mark {
        size_t frame = 0;
        std::string name;
    };

    // The sprites `<stem>_0` to `<stem>_<count - 1>`.
    static AnimationClip Numbered(std::string_view stem, int count, float frameSeconds);

    std::vector<Sprite> frames;
    float frameSeconds = 0.1f;
    bool loops = true;
    // What a clip that does not loop gives way to; without one it holds its last frame.
    std::string next;
    // Raised as `Animator::clipEvent` when their frame comes up, however fast the clip runs.
    std::vector<Mark> marks;
};

// Plays named clips on the Image of its node.
class Animator : public Component {
public:
    // The clip is not copied, so that a pooled figure changes its kind for free; it must outlive its use.
    void SetClip(std::string_view name, const AnimationClip& clip) { _clips[name] = &clip; }

    // Goes on if that clip already plays.
    void Play(std::string_view name);
    // Always from the first frame.
    void SetTrigger(std::string_view name);
    const std::string& current() const { return _current; }

    void Update() override;

    float speed = 1;
    Event<const std::string&> clipEvent;

private:
    void ShowFrame(size_t frame);

    OrderedMap<const AnimationClip*> _clips;
    const AnimationClip* _clip = nullptr;
    Image* _image = nullptr;
    std::string _current;
    size_t _frame = 0;
    float _time = 0;
};

}  // namespace tavern
