/*
 * Adds to UnlockableRow and BuyRow what a facility's row needs: its prices, texts, opening banner,
 * picture pieces and yield. Counter brings the level text and the pieces up to nowLv. OnBought
 * opens the row at level 1, renews its income and the sum, and then shows the yield. The first
 * facility also opens a free upgrade once its level is high enough.
 */
#include "production/build.h"

#include "flow/game_manager.h"
#include "production/opening_banner.h"
#include "production/upgrade_manager.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/upgrade_rules.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {

Build::Build(RowList& owner, const BuildData& row)
    : UnlockableRow(owner, DataType::build, row.name, row.BuyPercent), _data(row) {}

void Build::InfoPopup() {
    // A facility at level 0 gets a notice. One that is open but still has its cover enabled does
    // nothing.
    if (nowLv == 0) {
        GameManager::instance->Noti(Tr("Noti_NoBuild"));
    } else if (!cover->enabled()) {
        BuyRow::InfoPopup();
    }
}

double Build::OpeningPrice() const {
    return _data.Buy;
}

BigAmount Build::NextLevelPrice() const {
    // Grows from the same base that OpeningPrice returns unchanged, by the present level.
    return Grown(_data.Buy, nowLv);
}

std::string Build::Caption(int count) const {
    return IsSimple() ? SimpleCaption(count) : BuyRow::Caption(count);
}

double Build::MilestoneFactor() const {
    return DataManager::instance->baseBuildLvMulty;
}

std::string Build::Name() const {
    return Tr(dataName + "_Name");
}

OpeningBanner& Build::MakeBanner() {
    return BuildOpeningBanner(node(), {.title = Tr("BuildOpenText"),
                                       .subtitle = Name(),
                                       .picture = "facility/" + dataName,
                                       .icon = DataManager::instance->currentGoldB(),
                                       .color = theme::kJade});
}

void Build::Counter() {
    lvText->SetText(nowLv == 0 ? "" : IsSimple() ? std::to_string(nowLv) : widgets::TwoToneLevelText(nowLv));
    // Level 0 shows neither a level nor a yield.
    YieldNode().visible = nowLv > 0;
    ShowPieces();
    UnlockableRow::Counter();
}

void Build::ShowPieces() {
    // Level n shows the first n pieces: with 5 pieces, level 3 shows 0 to 2, and levels above 5
    // add none.
    for (int i = 0; i < nowLv && i < std::ssize(pieces); ++i) {
        Node& piece = *pieces[i];
        // Pieces already standing are left alone, so only new ones drop in, several at once if the
        // level jumped.
        if (piece.activeSelf()) continue;
        piece.SetActive(true);
        // On the first run the pieces of earlier levels simply appear, without the drop.
        if (isFirstAwake) continue;
        // Taken before the tween moves the piece, as it is both the end of the drop and the base
        // of its start, one piece's height away.
        const float restY = piece.position.y;
        tween::MoveY(piece, restY, 0.8).From(restY - piece.Size().y).SetEase(Ease::outBounce);
    }
}

void Build::ShowYield() {
    DataManager& data = *DataManager::instance;
    yield.amount->SetText(GoldStringChanger::GetGoldString(data.buildInc[dataName]) + "/s");
    skillOnEffect->SetActive(data.skillonTimer3 > 0);
}

void Build::OnBought() {
    DataManager& data = *DataManager::instance;
    // nowLv already includes the purchase, so 1 means that the row has just opened.
    if (nowLv == 1) {
        Unlock();
        // Logged only before any rebirth and while the kStandRow facility is still at level 1.
        if (dataName == kFirstFacility && data.ach_rebirthCount == 0 &&
            data.Lv(DataType::build, kStandRow) == 1) {
            SDKManager::instance->LogEvent("NoKnowUpgrade");
        }
        GameManager::instance->CheckDialog(dataName, nowLv, this, nullptr, {});
    }
    // The order matters: ShowYield reads the row's entry in buildInc, so the calculation has to
    // come before it.
    data.BuildCalc(dataName);
    data.BuildIncSum();
    ShowYield();
    if (dataName == kFirstFacility) OpenFreeUpgradeWhenDue();
}

void Build::OpenFreeUpgradeWhenDue() {
    // Tests for at least the level, not for the exact one, so a purchase of several levels cannot
    // skip it. The second condition keeps later purchases from opening it again. The upgrade table
    // must have a row for kFreeUpgrade, whereas the scene may be absent.
    if (nowLv >= UpgradeData::GetEntity(kFreeUpgrade)->T_Value &&
        !DataManager::instance->IsUpgradeOpen(kFreeUpgrade)) {
        UpgradeManager::instance->CheckUpgrade(kFreeUpgrade);
        // Nothing is bought, so nothing waits for the scene that shows the new tab.
        if (const DialogList* scene = DialogList::GetEntity(kFreeUpgrade))
            GameManager::instance->OpenDialog(scene->DialogId);
    }
}

void Build::LvupEffect() {
    Flash(0.4f, 0.4, Ease::inSine);
    // The picture pops only in the simple form of the list; the flash and the base effect run in
    // both.
    if (IsSimple()) PopPicture();
    BuyRow::LvupEffect();
}

}  // namespace tavern
