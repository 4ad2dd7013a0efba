#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/graphic.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

namespace tavern {

// Lengths are in the node's units, times in seconds and angles in degrees: 0 is right and -90 is up.
struct ParticleSettings {
    // Each particle picks its own value between the two.
    struct Range {
        float min = 0;
        float max = min;
    };

    std::vector<Sprite> sprites;  // Each particle picks one; without any, they are squares.
    int burst = 0;                // Emitted at once by Play, and again at each loop.
    float rate = 0;               // Emitted each second while playing.
    float duration = 1;
    bool looping = false;
    bool playOnEnable = false;
    int maxParticles = 200;

    Range lifetime{1};
    Range speed{100};
    Range angle{0, 360};
    Vec2 gravity;
    float drag = 0;  // The speed falls by a factor of e this many times a second.
    Range rotation;
    Range spin;
    bool faceMotion = false;  // Points the sprite's right side where it is going.

    Range size{24};  // Of the longer side.
    float startScale = 1;
    float endScale = 1;
    std::vector<Color> colors;  // Each particle picks one; white without any.
    std::optional<Color> endColor;
    float fadeIn = 0;  // Shares of the lifetime.
    float fadeOut = 0.3f;
    Blend blend = Blend::normal;
};

// Throws small sprites from anywhere in its node's rectangle; they move with the node. Hiding it stops
// and clears it. It has its own random numbers, so effects never disturb the game's.
class ParticleSystem : public Graphic {
public:
    explicit ParticleSystem(ParticleSettings initial = {}) : settings(std::move(initial)) {}

    // Starts over, leaving the particles that are already flying.
    void Play();
    // Emits no more; those flying live out their time.
    void Stop() { _playing = false; }
    void Clear() { _particles.clear(); }
    void Emit(int count);
    void Emit(int count, Vec2 localPoint);

    bool IsPlaying() const { return _playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list, const DrawState& state) const override;
    void OnEnable() override;
    void OnDisable() override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec2 position, velocity;
        float rotation, spin, size, age, lifetime;
        Color color;
        int sprite;
    };

    void OnAdded() override;
    bool IsBusy() const { return _playing || !_particles.empty(); }
    Routine Simulate();
    void Wake();
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void Spawn(int count, const Rect& area);
    Color ColorOf(const Particle& particle, float life) const;

    std::vector<Particle> _particles;
    Random _random;
    float _elapsed = 0;
    float _owed = 0;
    bool _playing = false;
    RoutineHandle _simulation;
};

}  // namespace tavern
