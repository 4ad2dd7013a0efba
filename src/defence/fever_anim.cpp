/*
 * Builds both banner sweeps once in Awake; Show then hides and pauses both before playing the one
 * asked for, so a quick change of fever never leaves two banners out.
 */
#include "defence/fever_anim.h"

#include "defence/banner_sweep.h"

namespace tavern {

void FeverAnim::Awake() {
    _onAnim = BannerSweep(*on, {.seconds = 0.5, .stay = 0.4, .overshoot = 2});
    _offAnim = BannerSweep(*off, {.seconds = 0.7, .in = Ease::outCubic, .out = Ease::inCubic});
}

void FeverAnim::Show(bool isFeverOn) {
    Close();
    PlayBanner(isFeverOn ? *on : *off, isFeverOn ? _onAnim : _offAnim);
}

void FeverAnim::Close() {
    on->SetActive(false);
    off->SetActive(false);
    _onAnim.Pause();
    _offAnim.Pause();
}

}  // namespace tavern
