/*
 * Builds an upgrade's row once and then changes its texts, button and effects in place. On places
 * the outer nodes, mirrors them for Arabic and hands two of them to BuildIcon and BuildEffect,
 * which store pointers to what they create. The show methods and LvUpEffect work through those
 * pointers, which are null in a LevelRow that did not come from On.
 */
#include "widgets/level_row.h"

#include "widgets/lists.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern::widgets {
namespace {

constexpr float kPad = 12;
constexpr float kIconSide = 96;
// The icon ends at 12 + 96 = 108 and the texts start at 122, which leaves 14 between them.
constexpr float kTextLeft = kIconSide + 2 * kPad + 2;
// The button's inner edge lies 12 + 170 = 182 from the row's end and the texts stop at 190, so
// they stay 8 clear of it.
constexpr float kTextRight = kRowButtonSize.x + 2 * kPad - 4;

void BuildIcon(LevelRow& self, Node& info, Sprite icon, OnClick onInfo) {
    Tappable(info, std::move(onInfo));
    Node& frame = info.AddChild("Icon").Fill();
    self.thmBase = &Picture(frame, std::move(icon));
    // Fully transparent until LvUpEffect fades it down from 0.7.
    self.thm = &Panel(frame.AddChild("Flash").Fill(3), theme::kWhite.WithAlpha(0), 18);
    Picture(frame.AddChild("Mark").Pin(anchor::topLeft, {-5, -5}, {28, 28}), "ui/info");
}

void BuildEffect(LevelRow& self, Node& line) {
    Panel(line, theme::kWell, 12);
    Node& now = line.AddChild("Now").Fill({10, 0, 14, 0});
    Node& next = line.AddChild("Next").Fill({14, 0, 10, 0});
    // Both nodes were stretched over the whole line; moving one anchor of each makes them meet in
    // the middle, whatever the line's width.
    now.anchorMax.x = next.anchorMin.x = 0.5f;
    MirrorForArabic(line);
    self.beforeAmount = &Text(now, {}, {.size = 20});
    self.afterAmount = &Text(next.AddChild("Amount").Fill(), {}, {.size = 20, .color = theme::kIncome});
    Picture(next.AddChild("Arrow").Pin(anchor::left, {-23, 0}, {18, 18}), "ui/arrow").flipX = IsRightToLeft();
    // The amount and the arrow did not exist yet when the line was mirrored above, so they need a
    // call of their own.
    MirrorForArabic(next);
}

}  // namespace

LevelRow LevelRow::On(Node& node, LevelRowLook look) {
    LevelRow self;
    Card(node, theme::kRow);
    Node& info = node.AddChild("Info").Box(kPad, kPad, kIconSide, kIconSide);
    Node& level = node.AddChild("Level").Pin(anchor::bottomLeft, {kPad, -9}, {kIconSide, 30});
    Node& name = node.AddChild("Name").Top(9, 32, kTextLeft, kTextRight);
    Node& description = node.AddChild("Description").Top(41, 60, kTextLeft, kTextRight);
    Node& effect = node.AddChild("Effect").Bottom(10, 34, kTextLeft, kPad);
    Node& buy = node.AddChild("Buy").Pin(anchor::topRight, {-kPad, kPad}, kRowButtonSize);
    // This comes while the nodes are still empty; the contents added below see to their own
    // direction.
    MirrorForArabic(node);

    BuildIcon(self, info, std::move(look.icon), std::move(look.onInfo));
    self.lvText = &Text(level, {}, {.size = 20, .color = theme::kLantern});
    Text(name, look.name, {.size = theme::kNameSize, .align = Align::start});
    Text(description, look.description,
         {.size = 17, .color = theme::kMuted, .align = Align::start, .wrap = true});
    BuildEffect(self, effect);
    self.btn = &PriceButton(buy, look.caption, std::move(look.currency), look.tone, std::move(look.onBuy));
    self.sparkles = &buy.AddChild("Sparkles");
    Sparkles(*self.sparkles);
    return self;
}

void LevelRow::ShowLevel(int level) const {
    lvText->SetText(LevelText(level));
}

void LevelRow::ShowEffect(std::string_view now, std::string_view next) const {
    beforeAmount->SetText(now);
    afterAmount->SetText(next);
}

void LevelRow::ShowMax() const {
    // The parent is the "Next" node, so the arrow goes away together with the amount.
    afterAmount->node().parent()->SetActive(false);
    // The current effect takes over the half that the next one has left, now with equal margins.
    beforeAmount->node().Fill({10, 0, 10, 0});
    btn->amount->node().parent()->SetActive(false);
    btn->caption->node().Fill(6);
    btn->caption->SetText(Tr("Btn_MaxLV"));
    btn->SetTone(Tone::unavailable);
}

void LevelRow::LvUpEffect() const {
    PlayUi("Upgrade");
    // A flash still running from the last purchase would write the same alpha as the new one. The
    // From values make each effect start from the same state however quickly levels are bought.
    tween::Kill(*thm);
    tween::Fade(*thm, 0, 0.25).From(0.7f).SetEase(Ease::inQuart);
    tween::Scale(thmBase->node(), 1, 0.65).From(1.2f).SetEase(Ease::outBounce);
    tween::ScaleY(lvText->node(), 1, 0.4).From(1.4f).SetEase(Ease::inOutBack);
    sparkles->Get<ParticleSystem>()->Play();
}

}  // namespace tavern::widgets
