/*
 * Builds two animated pictures. BloomingLotus lays out halo, leaf, petals and Velka from back to
 * front under one node and registers the moving ones with Bloom, whose Make turns them into one
 * tween sequence. Bloom's halo and velka must therefore be set, and its petals added, before Make
 * runs. RisingPetals puts two endless particle systems on a node.
 */
#include "cards/rebirth_scenery.h"

#include <cmath>
#include <vector>

#include "engine/render/particle_system.h"
#include "widgets/basics.h"
#include "widgets/motions.h"

namespace tavern {
namespace {

using widgets::Picture;

constexpr Vec2 kPetalSize{200, 320};
// The turning point is the petal's foot, 10 above its lower edge, so the petals fan out from one
// spot.
constexpr Vec2 kPetalFoot{0.5f, 310.0f / 320};
// The share of its open angle that a petal has in the bud.
constexpr float kBudAngle = 0.12f;
constexpr float kVelkaRise = -235;

// Opens the flower: the outer petals first, then the halo and Velka.
class Bloom : public ShownMotion {
public:
    struct Petal {
        Node* node;
        float angle;
        Vec2 budScale;
        Vec2 openScale;
    };

    Bloom(double delay, double seconds) : _delay(delay), _seconds(seconds) {}

    std::vector<Petal> petals;
    Node* halo = nullptr;
    Node* velka = nullptr;

private:
    // Turns a share of the opening into a time in the sequence: a delay of 1 and 2 seconds put 0.3
    // at 1.6.
    double At(double share) const { return _delay + share * _seconds; }

    Tween Make() override {
        Tween all = tween::Sequence(*this);
        for (const Petal& petal : petals) {
            // Wider petals start sooner: 74 degrees at 0.3 * (1 - 0.925) = 0.0225, the upright one
            // at 0.3, finishing at 0.85. An angle beyond 80 would start before the delay is over.
            const double start = At(0.3 * (1 - std::abs(petal.angle) / 80));
            const double length = 0.55 * _seconds;
            all.Insert(start, tween::Rotate(*petal.node, petal.angle, length)
                                  .From(petal.angle * kBudAngle)
                                  .SetEase(Ease::inOutBack, 0.8f));
            all.Insert(start, tween::Scale(*petal.node, petal.openScale, length)
                                  .From(petal.budScale)
                                  .SetEase(Ease::inOutSine));
        }
        // Velka starts at 0.45 and takes 0.55, so she finishes together with the halo (0.3 + 0.7),
        // exactly at the end.
        const double rise = 0.55 * _seconds;
        return all.Insert(At(0.3), tween::Scale(*halo, 1, 0.7 * _seconds).From(0).SetEase(Ease::outCubic))
            .Insert(At(0.45), tween::Scale(*velka, 1, rise).From(0).SetEase(Ease::outBack))
            .Insert(At(0.45), tween::MoveY(*velka, kVelkaRise, rise).From(-110).SetEase(Ease::outCubic));
    }

    double _delay;
    double _seconds;
};

// Each angle but 0 stands for a pair. Earlier ones lie behind later ones.
void AddPetals(Bloom& bloom, const char* sprite, std::initializer_list<float> angles, Vec2 budScale,
               Vec2 openScale) {
    const auto add = [&](float angle) {
        Node& petal = bloom.node().AddChild("Petal").Sized(kPetalSize);
        petal.pivot = kPetalFoot;
        Picture(petal, sprite);
        bloom.petals.push_back({&petal, angle, budScale, openScale});
    };
    for (const float angle : angles) {
        add(angle);
        // Zero is its own mirror image; pairing it would put two petals on top of each other.
        if (angle != 0) add(-angle);
    }
}

}  // namespace

void BloomingLotus(Node& node, double delay, double seconds) {
    auto& bloom = node.Add<Bloom>(delay, seconds);
    bloom.halo = &node.AddChild("Halo").At({0, -270});
    Node& wheel = bloom.halo->AddChild("Wheel").Sized({700, 700});
    Picture(wheel, "rebirth/halo");
    wheel.Add<SpinEffect>(30.0f);
    Picture(node.AddChild("Pad").At({0, 6}), "rebirth/pad");

    AddPetals(bloom, "rebirth/petal_back", {15, 44, 74}, {0.75f, 1}, {0.95f, 1});
    AddPetals(bloom, "rebirth/petal_middle", {0, 31, 60}, {0.75f, 0.9f}, {0.85f, 0.82f});
    // Added between the middle and front petals, so that she stands inside the flower. Bob goes on
    // a child, as Bloom already moves and scales this node.
    bloom.velka = &node.AddChild("Velka");
    Node& figure = bloom.velka->AddChild("Figure").Sized({340, 391});
    Picture(figure, "velka/cheer");
    figure.Add<Bob>(10.0f);
    AddPetals(bloom, "rebirth/petal_front", {78, 42}, {0.7f, 0.8f}, {0.66f, 0.6f});
    AddPetals(bloom, "rebirth/petal_front", {0}, {0.75f, 0.8f}, {0.7f, 0.42f});
}

void RisingPetals(Node& node, float perSecond, float speed) {
    ParticleSettings drift{
        .sprites = {"fx/petal"},
        .rate = perSecond,
        .looping = true,
        .playOnEnable = true,
        .lifetime = {2.2f, 3.6f},
        .speed = {speed * 0.4f, speed},
        .angle = {-115, -65},
        .rotation = {0, 360},
        .spin = {-110, 110},
        .size = {18, 40},
        .fadeIn = 0.15f,
    };
    // The same settings serve twice, so petals and sparks each come at perSecond: 1.2 makes 2.4
    // together.
    node.Add<ParticleSystem>(drift);
    drift.sprites = {"fx/sparkle"};
    drift.size = {10, 30};
    drift.colors = {theme::kLantern, theme::kCream};
    node.Add<ParticleSystem>(drift);
}

}  // namespace tavern
