/*
 * Supplies the staff side of a row that sells levels: prices, texts, the opening banner and the
 * results of a purchase. Level 0 means not yet hired, and figures then show as question marks.
 * BuyRow stores the new level and calls OnBought, which recomputes the staff member and then the
 * paired facility; the effect and the level text follow.
 */
#include "production/guardian.h"

#include "flow/game_manager.h"
#include "production/opening_banner.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr double kCheerSeconds = 0.61;

}  // namespace

Guardian::Guardian(RowList& owner, const GuardianData& row)
    : UnlockableRow(owner, DataType::guardian, row.name, row.BuyPercent), _data(row) {}

double Guardian::OpeningPrice() const {
    return _data.G_Open;
}

BigAmount Guardian::NextLevelPrice() const {
    // The first raise, at level 1, costs exactly G_Upgrade; at level 3 the growth factor has been
    // applied twice. Level 0 does not come here, as BuyRow takes OpeningPrice for it.
    return Grown(_data.G_Upgrade, nowLv - 1);
}

std::string Guardian::Caption(int count) const {
    if (IsSimple()) return SimpleCaption(count);
    if (count > 1) return Times(count, Tr("Btn_GuardianUpgrade"));
    // A level-0 row is offered a single level, so the opening caption is always reached through
    // here.
    return Tr(nowLv > 0 ? "Guardian_Buy" : "Guardian_Open");
}

double Guardian::MilestoneFactor() const {
    return DataManager::instance->baseGuardianLvMulty;
}

std::string Guardian::Name() const {
    return Tr("Guardian_" + dataName);
}

OpeningBanner& Guardian::MakeBanner() {
    // The life row has no projectile picture of its own in use here and takes the wall icon
    // instead.
    return BuildOpeningBanner(node(), {.title = InReadingOrder({Name(), Tr("Guardian_Get")}),
                                       .subtitle = Tr("Guardian_" + dataName + "T"),
                                       .picture = "portrait/" + dataName + "_cheer",
                                       .icon = dataName == kLifeRow ? "ui/wall" : "projectile/" + dataName,
                                       .color = theme::kRose});
}

void Guardian::Counter() {
    lvText->SetText(nowLv == 0 ? "?" : IsSimple() ? std::to_string(nowLv) : widgets::TwoToneLevelText(nowLv));
    UnlockableRow::Counter();
}

void Guardian::ShowYield() {
    DataManager& data = *DataManager::instance;
    const bool isHired = nowLv > 0;
    yield.amount->SetText(isHired ? GoldStringChanger::GetDamageString(data.ShownAttack(dataName)) : "??");
    // Null on a compact row, which has no speed text.
    if (speedText) {
        speedText->SetText(isHired ? InReadingOrder({FormatN2(data.ShownRate(dataName)), "/", Tr("Second")})
                                   : "??");
    }
    skillOnEffect->SetActive(data.skillonTimer4 > 0);
}

void Guardian::OnBought() {
    DataManager& data = *DataManager::instance;
    // Level 0 sells exactly one level, so this holds right after hiring and not after a later
    // raise.
    if (nowLv == 1) {
        Unlock();
        GameManager::instance->CheckDialog(dataName, nowLv, nullptr, this, {});
    }
    // The figures are recomputed before the event, because its listeners read them to redraw.
    data.GuardianCalc(dataName);
    DataManager::UpgradeGuardianEvent(dataName);
    // Staff with Index 3 run the facility with Index 2. Without such a facility the income is left
    // as it is.
    if (const BuildData* facility = BuildData::GetEntity(_data.Index - 1)) {
        data.BuildCalc(facility->name);
        data.BuildIncSum();
    }
}

void Guardian::LvupEffect() {
    Flash(0.7f, 0.35, Ease::inQuart);
    PopPicture();
    thm2->SetActive(true);
    // Without this, a second purchase within 0.61 seconds would have its portrait hidden early by
    // the first one's timer.
    _cheerEnd.Stop();
    _cheerEnd = Invoke(kCheerSeconds, [this] { thm2->SetActive(false); });

    // Takes the place of BuyRow's bump: the level only stretches, while the power also moves, and
    // both end at rest.
    Node& level = lvText->node();
    Node& attack = YieldNode();
    tween::Kill(level);
    tween::Kill(attack);
    tween::ScaleY(level, 1, 0.4).From(1.4f).SetEase(Ease::inOutBack);
    tween::MoveY(attack, productPosY, 0.48).From(productPosY - 18).SetEase(Ease::inOutBack, 3);
    tween::ScaleY(attack, 1, 0.48).From(1.5f).SetEase(Ease::inOutBack, 3);
}

}  // namespace tavern
