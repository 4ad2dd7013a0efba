#include "defence/hit_effects.h"

#include <algorithm>

#include "flow/main_screen.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr float kNumberHeight = 0.7f * kUnitsPerWorld;
constexpr float kBossNumberHeight = 1.1f * kUnitsPerWorld;
constexpr float kNumberRise = 0.3f * kUnitsPerWorld;
// Numbers that follow each other over one guest are spread out, so that each can be read.
constexpr std::array<Vec2, 8> kNumberFan{
    {{0, 0}, {-72, -12}, {-4, -48}, {-78, 26}, {-10, -24}, {-84, -58}, {-2, -72}, {-76, -36}}};
// Near the wall they spread the other way, clear of the staff.
constexpr float kFanTurnsAtX = 450;
constexpr Vec2 kMouth{-10, -40};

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
    Node& number = node().AddChild("Number");
    number.visible = false;
    _selfText = &widgets::Text(number, {}, {.size = 22, .color = theme::kLantern, .outline = true});
    _move = tween::Sequence(*this)
                .Append(tween::Scale(number, 0.9f, 0.1).StartAt(1.3f).SetEase(Ease::inQuad))
                .Append(tween::Scale(number, 1, 0.05).SetEase(Ease::inOutQuad))
                .AppendInterval(0.3)
                .Append(tween::Scale(number, 0, 0.1))
                .Insert(0, tween::MoveY(number, -kNumberRise, 0.6).StartAt(0))
                .OnComplete([&number] { number.visible = false; })
                .Keep()
                .Pause();
}

void DamageText::Anim(bool isBoss, std::string_view damage, Vec2 pos) {
    node().position = {pos.x, pos.y - (isBoss ? kBossNumberHeight : kNumberHeight)};
    _selfText->SetText(damage);
    _selfText->node().visible = true;
    _move.Restart();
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

void HitEffects::Play(int index, Vec2 pos, std::string_view chaName, bool isBoss, std::string_view damage) {
    const Slot& slot = _slots[index == 0 ? 0 : index < 3 ? 1 : 2];
    const Color tint = TintOf(chaName);
    Burst(*slot.glow, tint.WithAlpha(0.2f), pos + kMouth);
    Burst(*slot.ring, tint.WithAlpha(0.6f), pos + kMouth);
    Burst(*slot.stars, tint.WithAlpha(0.6f), pos + kMouth);

    if (std::ranges::none_of(_damageText, &DamageText::IsShown)) _damageCount = 0;
    const Vec2 side{pos.x < kFanTurnsAtX ? -1 : 1, 1};
    _damageText[_damageCount]->Anim(isBoss, damage,
                                    pos + kNumberFan[_damageCount % kNumberFan.size()] * side);
    _damageCount = (_damageCount + 1) % _damageText.size();
}

}  // namespace tavern
