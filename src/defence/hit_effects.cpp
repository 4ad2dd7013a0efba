#include "defence/hit_effects.h"

#include <algorithm>
#include <limits>

#include "flow/main_screen.h"
#include "flow/speech_bubbles.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/basics.h"
#include "widgets/crowd.h"

namespace tavern {
namespace {

constexpr float kNumberHeight = 0.7f * kUnitsPerWorld;
constexpr float kBossNumberHeight = 1.1f * kUnitsPerWorld;
constexpr float kNumberRise = 0.3f * kUnitsPerWorld;
// The spots a number may take around its guest, best first, so that numbers side by side can each be read.
// The last are low, over the guest, for when a balloon fills the sky above.
constexpr std::array<Vec2, 11> kNumberFan{{{0, 0},
                                           {-72, -12},
                                           {-4, -48},
                                           {-78, 26},
                                           {-10, -24},
                                           {-84, -58},
                                           {-2, -72},
                                           {-76, -36},
                                           {-36, 56},
                                           {-84, 64},
                                           {4, 76}}};
// Near the wall they spread the other way, clear of the staff.
constexpr float kFanTurnsAtX = 450;
constexpr Vec2 kMouth{-10, -40};
// Hits within this of the last one on a guest still count as that guest's.
constexpr float kSameGuestReach = 60;
constexpr size_t kMostNumbersAtOnce = 4;
constexpr float kBelowBars = 4;

// After the food of the first twelve staff members.
constexpr std::array kEffectColors{
    Color::Hex(0xffc85a), Color::Hex(0xe08a4c), Color::Hex(0xffffff), Color::Hex(0xffb3d1),
    Color::Hex(0xffe14d), Color::Hex(0xd9a066), Color::Hex(0xff8a3d), Color::Hex(0x6fd0ff),
    Color::Hex(0x9be37f), Color::Hex(0xfff0c2), Color::Hex(0x7fe8d4), Color::Hex(0xff6b6b),
};

Color TintOf(std::string_view chaName) {
    const GuardianData* row = GuardianData::GetEntity(chaName);
    const size_t index = row ? row->Index - 1 : 0;
    return kEffectColors[index < kEffectColors.size() ? index : 0];
}

ParticleSystem* Flash(Node& parent, const char* sprite, float size) {
    return &parent.AddChild("Flash").Add<ParticleSystem>(ParticleSettings{
        .sprites = {sprite},
        .burst = 1,
        .maxParticles = 8,
        .lifetime = {0.25f},
        .speed = {0},
        .size = {size},
        .startScale = 0.35f,
        .fadeOut = 0.6f,
    });
}

ParticleSystem* Stars(Node& parent, int count, float speed) {
    return &parent.AddChild("Stars").Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/star", "fx/sparkle"},
        .burst = count,
        .maxParticles = 48,
        .lifetime = {0.25f, 0.45f},
        .speed = {speed / 2, speed},
        .drag = 5,
        .spin = {-300, 300},
        .size = {14, 24},
        .endScale = 0.4f,
    });
}

void Burst(ParticleSystem& system, Color tint, Vec2 place) {
    system.settings.colors.assign(1, tint);
    system.Emit(system.settings.burst, place);
}

}  // namespace

void DamageText::Awake() {
    _number = &node().AddChild("Number");
    Node& number = *_number;
    number.visible = false;
    _selfText = &widgets::Text(number, {}, {.size = 22, .color = theme::kLantern, .outline = true});
    const auto hide = [&number] { number.visible = false; };
    _pop = tween::Sequence(*this)
               .Append(tween::Scale(number, 0.9f, 0.1).StartAt(1.3f).SetEase(Ease::inQuad))
               .Append(tween::Scale(number, 1, 0.05).SetEase(Ease::inOutQuad))
               .AppendInterval(0.3)
               .Append(tween::Scale(number, 0, 0.1))
               .OnComplete(hide)
               .Keep()
               .Pause();
    _rise = tween::MoveY(number, -kNumberRise, 0.6).StartAt(0).SetEase(Ease::outQuad).Keep().Pause();
    _fade = tween::Scale(number, 0, 0.1).OnComplete(hide).Keep().Pause();
}

void DamageText::Anim(bool isBoss, std::string_view damage, Vec2 pos) {
    node().position = {pos.x, pos.y - (isBoss ? kBossNumberHeight : kNumberHeight)};
    _rise.Restart();
    Grow(damage);
}

void DamageText::Grow(std::string_view damage) {
    _selfText->SetText(damage);
    // With room for the pop, which starts a third larger.
    _size = _selfText->PreferredSize() * 1.3f + Vec2{4, 0};
    _selfText->node().visible = true;
    _number->visible = true;
    _fade.Pause();
    _pop.Restart();
}

void DamageText::FadeEarly() {
    if (!_pop.IsPlaying()) return;
    _pop.Pause();
    _fade.Restart();
}

Rect DamageText::Footprint() const {
    const Vec2 at = node().position;
    return Rect::Between({at.x - _size.x / 2, at.y - kNumberRise - _size.y / 2}, at + _size / 2);
}

void DamageAnim::Awake() {
    constexpr float kRise = 40;
    Node& number = node().AddChild("Number");
    number.visible = false;
    _damage = &widgets::Text(number, {}, {.size = 20, .color = theme::kIncome, .outline = true});
    _move = tween::Sequence(*this)
                .Append(tween::MoveY(number, -kRise, 0.5).StartAt(0).SetEase(Ease::outExpo))
                .Join(tween::Fade(number, 0, 0.5).StartAt(1).SetEase(Ease::inCubic))
                .OnComplete([&number] { number.visible = false; })
                .Keep()
                .Pause();
}

void DamageAnim::Show(const BigAmount& atk) {
    _damage->SetText(GoldStringChanger::GetGoldString(atk));
    _damage->node().visible = true;
    _move.Restart();
}

void HitEffects::Awake() {
    for (size_t i = 0; i < _slots.size(); ++i) {
        const float strength = 1 + 0.45f * static_cast<float>(i);
        _slots[i] = {Flash(node(), "fx/glow", 110 * strength), Flash(node(), "fx/ring", 60 * strength),
                     Stars(node(), 4 + 3 * static_cast<int>(i), 260 * strength)};
    }
    for (DamageText*& text : _damageText) text = &node().AddChild("Damage").Add<DamageText>();
}

void HitEffects::Play(int index, Vec2 pos, std::string_view chaName, bool isBoss, const Node& guest,
                      const BigAmount& atk) {
    const Slot& slot = _slots[index == 0 ? 0 : index < 3 ? 1 : 2];
    const Color tint = TintOf(chaName);
    Burst(*slot.glow, tint.WithAlpha(0.2f), pos + kMouth);
    Burst(*slot.ring, tint.WithAlpha(0.6f), pos + kMouth);
    Burst(*slot.stars, tint.WithAlpha(0.6f), pos + kMouth);

    // A full house hits one guest many times a second: one number that adds up reads better than a pile.
    // A pooled guest may come back at once as another, far away; that one gets a number of its own.
    const Rect balloon = speech ? speech->ShownArea() : Rect{};
    BigAmount total = atk;
    for (size_t i = 0; i < _damageText.size(); ++i) {
        Tally& tally = _tally[i];
        DamageText& text = *_damageText[i];
        if (tally.guest != &guest || !text.IsShown() || text.IsFading() ||
            (tally.feet - pos).Length() > kSameGuestReach)
            continue;
        tally.total += atk;
        // A balloon has come over it since: the total goes on in a new number elsewhere.
        if (!balloon.Empty() && balloon.Overlaps(text.Footprint())) {
            total = tally.total;
            text.FadeEarly();
            break;
        }
        tally.feet = pos;
        tally.poppedAt = ++_pops;
        text.Grow(GoldStringChanger::GetDamageString(tally.total));
        return;
    }

    // The ring is taken in turn, passing over numbers still showing while there is a free one.
    if (std::ranges::none_of(_damageText, &DamageText::IsShown)) _damageCount = 0;
    for (size_t tries = 0; tries < _damageText.size() && _damageText[_damageCount]->IsShown(); ++tries)
        _damageCount = (_damageCount + 1) % _damageText.size();
    const size_t at = _damageCount;
    _damageCount = (_damageCount + 1) % _damageText.size();

    _tally[at] = {&guest, pos, total, ++_pops};
    DamageText& text = *_damageText[at];
    text.Anim(isBoss, GoldStringChanger::GetDamageString(total), pos);
    text.node().position = FreePlace(text.node().position, at);
    // Where the crowd leaves no free spot, the numbers underneath make way rather than pile up; so do those
    // that a balloon has since covered.
    const Rect mine = text.Footprint();
    for (size_t i = 0; i < _damageText.size(); ++i) {
        if (i == at || !_damageText[i]->IsShown()) continue;
        const Rect other = _damageText[i]->Footprint();
        if (mine.Overlaps(other) || (!balloon.Empty() && balloon.Overlaps(other)))
            _damageText[i]->FadeEarly();
    }
    FadeOldest();
}

// The lowest edge of the bars over the field, on the field.
float HitEffects::Ceiling() const {
    const Affine toField = node().ToScreen().Inverse();
    float ceiling = std::numeric_limits<float>::lowest();
    for (const Node* bar : overhead) {
        if (!bar || !bar->activeInHierarchy() || !bar->visible) continue;
        const Rect rect = bar->ScreenRect();
        ceiling = std::max(ceiling, toField.Apply({rect.x, rect.Bottom()}).y + kBelowBars);
    }
    return ceiling;
}

// The first spot of the fan where the number covers no other and no balloon, else the least covered one.
Vec2 HitEffects::FreePlace(Vec2 pos, size_t self) const {
    const Vec2 side{pos.x < kFanTurnsAtX ? -1.0f : 1.0f, 1};
    const Rect balloon = speech ? speech->ShownArea() : Rect{};
    const float ceiling = Ceiling();
    DamageText& text = *_damageText[self];
    Vec2 best = pos;
    float leastCovered = std::numeric_limits<float>::max();
    for (const Vec2 offset : kNumberFan) {
        Vec2 place = pos + offset * side;
        text.node().position = place;
        place.y += std::max(0.0f, ceiling - text.Footprint().y);
        text.node().position = place;
        const Rect mine = text.Footprint();
        const auto covered = [&mine](const Rect& other) {
            const Rect both = mine.Intersection(other);
            return both.Empty() ? 0.0f : both.w * both.h;
        };
        // A balloon is worth more than a number: it is read for longer.
        float area = 2 * covered(balloon);
        for (size_t i = 0; i < _damageText.size(); ++i) {
            if (i != self && _damageText[i]->IsShown() && !_damageText[i]->IsFading())
                area += covered(_damageText[i]->Footprint());
        }
        if (area == 0) return place;
        if (area < leastCovered) {
            leastCovered = area;
            best = place;
        }
    }
    return best;
}

// Beyond a handful the numbers are no longer read, only counted; the oldest makes way.
void HitEffects::FadeOldest() {
    widgets::FadeOldestBeyond(
        kMostNumbersAtOnce, _damageText.size(),
        [this](size_t i) { return _damageText[i]->IsShown() && !_damageText[i]->IsFading(); },
        [this](size_t i) { return _tally[i].poppedAt; }, [this](size_t i) { _damageText[i]->FadeEarly(); });
}

}  // namespace tavern
