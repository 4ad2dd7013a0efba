/*
 * Turns a fever state into glow, ground light and particle rate, and remembers the state so that
 * SetFeverBG can bring the same glow back.
 */
#include "defence/fever_ingame_effect.h"

namespace tavern {
namespace {

struct FeverLook {
    float glow;
    float particlesASecond;
};

constexpr std::array<FeverLook, 4> kLooks{{{0, 0}, {0.2f, 10}, {0.5f, 30}, {0.8f, 50}}};

}  // namespace

void FeverIngameEffect::SetFever(int index) {
    // An index outside 0 to 3 throws here, before anything has changed.
    const FeverLook& look = kLooks.at(index);
    _currentState = index;
    FadeTo(look.glow, 0.3);
    feverGra->SetActive(index > 0);
    for (ParticleSystem* system : particles) {
        system->settings.rate = look.particlesASecond;
        if (index == 0) {
            system->Stop();
        } else if (!system->IsPlaying()) {
            system->Play();
        }
    }
}

void FeverIngameEffect::SetFeverBG(bool isOn) {
    if (_currentState > 0) FadeTo(isOn ? kLooks[_currentState].glow : 0, 0.2);
}

void FeverIngameEffect::FadeTo(float alpha, double seconds) {
    // The old fade goes first, or its completion could switch the background off under a new glow.
    _fade.Kill();
    if (alpha > 0) bg->node().SetActive(true);
    _fade = tween::Fade(*bg, alpha, seconds).OnComplete([this, alpha] { bg->node().SetActive(alpha > 0); });
}

}  // namespace tavern
