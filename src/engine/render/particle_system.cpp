/*
 * Emits, moves and draws short-lived quads for one node. Play, Emit and the timed emitter all add
 * to `_particles` through Spawn; the first two then call Wake, which keeps one Simulate routine
 * going to age and move them. That routine ends by itself once nothing is playing and the list is
 * empty, so code that makes an idle system busy has to call Wake. Draw only reads the list.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"

namespace tavern {
namespace {

// Differs between systems, and is the same in every run of one game.
std::uint64_t SeedFor(const Node& node) {
    return std::hash<std::string>{}(node.Path()) + Engine::Current().frame() + Node::LiveCount();
}

}  // namespace

void ParticleSystem::OnAdded() {
    Graphic::OnAdded();
    _random = Random(SeedFor(node()));
}

void ParticleSystem::OnEnable() {
    // A system that is already playing is not started over, as Play would emit its burst a second
    // time.
    if (settings.playOnEnable && !_playing) Play();
    Wake();
}

void ParticleSystem::OnDisable() {
    _simulation.Stop();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    _playing = true;
    _elapsed = 0;
    _owed = 0;
    // Needed even for a burst of zero, because Emit is what wakes the simulation.
    Emit(settings.burst);
}

void ParticleSystem::Emit(int count) {
    Spawn(count, node().LocalRect());
    Wake();
}

void ParticleSystem::Emit(int count, Vec2 localPoint) {
    // Without width or height, both ends of each position range are the point itself.
    Spawn(count, {localPoint.x, localPoint.y, 0, 0});
    Wake();
}

void ParticleSystem::Wake() {
    // A second routine at the same time would age and move the particles twice a frame.
    if (IsRunning() && IsBusy() && !_simulation.Running()) _simulation = StartRoutine(Simulate());
}

// A routine instead of Update, so that an idle system costs nothing.
Routine ParticleSystem::Simulate() {
    while (IsBusy()) {
        co_await NextFrame();
        // Moving comes first, so that dead particles make room under `maxParticles` before the
        // emitter runs.
        MoveParticles(DeltaTime());
        if (_playing) RunEmitter(DeltaTime());
    }
}

void ParticleSystem::MoveParticles(float seconds) {
    // Exponential decay does not depend on the frame rate: with a drag of 1, two steps of 0.5 s
    // keep the same share as one step of 1 s.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    // The fraction of a particle is carried over: at a rate of 32 and frames of 1/64 s, each frame
    // adds 0.5 and every second one emits.
    _owed += settings.rate * seconds;
    int due = static_cast<int>(_owed);
    _owed -= due;
    _elapsed += seconds;
    if (_elapsed >= settings.duration) {
        // The overshoot counts towards the next loop, so loops do not drift.
        _elapsed -= settings.duration;
        _playing = settings.looping;
        if (_playing) due += settings.burst;
    }
    if (due > 0) Spawn(due, node().LocalRect());
}

void ParticleSystem::Spawn(int count, const Rect& area) {
    const auto pick = [&](ParticleSettings::Range range) { return _random.Float(range.min, range.max); };
    // Over the limit the difference is negative and the loop does not run.
    for (int i = std::min(count, settings.maxParticles - ParticleCount()); i > 0; --i) {
        const float angle = Radians(pick(settings.angle));
        _particles.push_back({.position = {pick({area.x, area.Right()}), pick({area.y, area.Bottom()})},
                              .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(settings.speed),
                              .rotation = pick(settings.rotation),
                              .spin = pick(settings.spin),
                              .size = pick(settings.size),
                              .age = 0,
                              .lifetime = pick(settings.lifetime),
                              .color = settings.colors.empty() ? Color{} : _random.Pick(settings.colors),
                              .sprite = _random.Int(0, static_cast<int>(settings.sprites.size()))});
    }
}

Color ParticleSystem::ColorOf(const Particle& particle, float life) const {
    Color shade = Lerp(particle.color, settings.endColor.value_or(particle.color), life) * color;
    // A share of 0 skips its line, so nothing divides by zero. With a `fadeOut` of 0.3, a life of
    // 0.85 keeps 0.15 / 0.3, half the alpha.
    if (life < settings.fadeIn) shade.a *= life / settings.fadeIn;
    if (1 - life < settings.fadeOut) shade.a *= (1 - life) / settings.fadeOut;
    return shade;
}

void ParticleSystem::Draw(DrawList& list, const DrawState& state) const {
    if (_particles.empty()) return;
    // One raster of each sprite serves all its particles, whatever their size.
    const float pixelsAcross = settings.size.max * std::max(settings.startScale, settings.endScale) *
                               list.RasterScale(state.transform);
    for (const Particle& particle : _particles) {
        // Stays in use for a particle whose index is past the last sprite.
        std::optional<AtlasRegion> region = list.atlas.White();
        Vec2 shape{1, 1};
        if (particle.sprite < std::ssize(settings.sprites)) {
            const Sprite& sprite = settings.sprites[particle.sprite];
            const float longerSide = std::max(sprite.Size().x, sprite.Size().y);
            region = sprite ? sprite.Region(list, pixelsAcross / longerSide) : std::nullopt;
            if (!region) continue;
            // The longer side becomes 1: a 40 by 20 sprite gives 1 by 0.5, and a size of 24 makes
            // it 24 by 12.
            shape = sprite.Size() / longerSide;
        }
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float heading =
            settings.faceMotion ? std::atan2(particle.velocity.y, particle.velocity.x) / Radians(1) : 0;
        const Vec2 size = shape * (particle.size * Lerp(settings.startScale, settings.endScale, life));
        const Color shade = ColorOf(particle, life);
        list.AddQuad(state.transform * Affine::Of(particle.position, size, particle.rotation + heading),
                     {-0.5f, -0.5f, 1, 1}, *region, shade.WithAlpha(shade.a * state.alpha), settings.blend);
    }
}

}  // namespace tavern
