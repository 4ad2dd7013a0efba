#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "state/derived_state.h"
#include "state/gatcha.h"
#include "state/row_sprites.h"
#include "state/saved_state.h"
#include "state/state_events.h"

namespace tavern {

class ICloudSavedGame;
class SaveStore;
class SaveValue;
class SceneLink;
struct BuildData;
struct GuardianData;
enum class Achieve : int;

// What evolving a whole side did, in table order.
struct CardEvolutions {
    OrderedMap<int> spent;   // each evolved card, and the copies that it gave up
    OrderedMap<int> gained;  // each card evolved into, and its copies afterwards
};

// The player's whole state and the rules that change it. Its fields are in saved_state.h and
// derived_state.h, its events in state_events.h.
//
// The save is loaded as soon as the component is added, so every layout and every Awake can read it; incomes,
// attacks and red dots are right from Start on.
class DataManager : public Singleton<DataManager>,
                    public SavedState,
                    public DerivedState,
                    public StateEvents,
                    public RowSprites {
public:
    DataManager(SceneLink& link, SaveStore& store) : _link(link), _store(store) {}

    bool isOfflineMode = false;  // running without the game clock
    bool isSetOn = false;        // Start has finished
    bool isNoneError = false;    // the save was loaded, or there was none
    DateTime startDate;          // the game clock's date when the scene began

    // ---- Wallet and levels (ledger.cpp) ----

    const BigAmount& nowGold() const { return _nowGold; }
    void SetNowGold(BigAmount value);
    // Adds jade, or pays it when negative. A shortage opens the not-enough-jade popup and returns false.
    bool GetCash(int value);
    void CallNoCashPopup();
    // Pays rebirth points. A shortage shows a toast and returns false.
    bool GetRebirth(double value);

    // 0 for a row that the design table lacks.
    int Lv(DataType type, std::string_view index);
    // Runs the upgrade triggers and saves a moment later; the buyer recomputes incomes and attacks.
    void Lv(DataType type, std::string_view index, int value);
    // What a shop row's levels add (Value x level), and that on top of its BaseValue.
    int ShopGain(std::string_view row);
    int ShopValue(std::string_view row);

    void SetAchieveLvupCount();
    void SetUpgradeCount();
    int SetUpgradeGrade();
    int GetNextGrade() const;  // open upgrades needed for the next tavern grade
    void RetryAchieveAdd(Achieve index, double count);
    void RetryAchieveAdd(Achieve index, const BigAmount& count);
    // Uses up one daily buff, unless nobody listens.
    void DailyBuffEventStart();

    // ---- Income (production.cpp). Set the factors, then recompute. ----

    BigAmount BuildCalc(std::string_view dataName);
    void BuildLvCalc(std::string_view dataName);
    void BuildAllCalc();
    void BuildIncSum();
    void RenewIncomes();  // BuildAllCalc, BuildIncSum, then the facility event for every row
    // One row's factors under the text keys of their labels.
    OrderedMap<BigAmount> GetBuildData(std::string_view name);

    void BuildMultyCalc(std::string_view name, double multiple);
    void SetTouchPercent(double multiple);  // in percent
    void SetAllBuildMulty(double value);
    void SetBuildAchieveMulty(double value);
    void SetBuildGuardianMulty(std::string_view dataName, double value);  // names the staff row
    void SetSkillProductMulty(bool isOn);
    void SetSkillBuildMulty(bool isOn);
    void SetBuildUpgradeMulty();
    void SetAdGoldBonus();
    float GetAdGoldBonus();  // whether or not the booster runs
    static int BoosterLvCalc(int lv);

    // ---- Attack (staff.cpp) ----

    BigAmount GuardianCalc(std::string_view name);
    void GuardianLvCalc(std::string_view name);
    void GuardianAllCalc();
    void RenewAttacks();  // GuardianAllCalc, then the staff event for every row
    // As the player sees them: the twins throw half as hard, twice as often. The rate is in throws a second.
    BigAmount ShownAttack(std::string_view name) const;
    double ShownRate(std::string_view name) const;
    BigAmount GetGuardianAllAtk();
    OrderedMap<BigAmount> GetGuardianData(std::string_view name);
    float GuardianSpeedCalc(std::string_view name);
    void GuardianSpeedAllCalc();

    void GuardianMultyCalc(std::string_view name, double multiple);
    void SetAllGuardianMulty(double value);
    void SetSkillGuardianMulty(bool isOn);
    void SetGuardianUpgradeMulty();
    void SetGuardianSpeedMultyCalc(std::string_view name, float multiple);  // 0.1 is a tenth faster
    void SetAdAtkBonus();
    float GetAdAtkBonus();

    // ---- Skills (timers.cpp), by index 0 to 3; seconds ----

    int GetSkillTime(int index);
    int GetSkillCoolTime(int index);

    // ---- Stages (stages.cpp) and absences (absence.cpp) ----

    void StageStart(bool isUpgrade);
    void Clear();
    int GetOfflineTime();      // the longest absence that is paid, in seconds
    float GetOfflineEffect();  // the share of the income paid for it

    // ---- Rebirth (rebirth.cpp) ----

    // The points for the current stage: the base, else the shop's bonus alone, else both.
    double GetRebirthPoint(bool isBase, bool isBonus);
    double GetRebirthPoint(int stage) const;
    int GetStartStage();
    // Resets the run, saves and reloads the main scene, where RebirthEnd pays the points.
    void RebirthStart(double getRebirthPoint);
    void RebirthEnd();
    // `isFirstRebirth` leaves the recomputing to the caller.
    void SetRebirthEffect(std::string_view rebirthName, bool isFirstRebirth);

    // ---- Cards (cards.cpp). `isCalculate` recomputes the side's bonuses and what they raise. ----

    // Copies needed for the next level or, at the top level, for one evolution.
    int GetCardMaxExp(int currentLv) const;
    // The bonus in percent while owned (isGet) or equipped; 0 for anything that is no card.
    double GetCardValue(std::string_view id, bool isGet);
    void SetCardBonusGet(bool isBuild);
    void SetCardBonusEquip(bool isBuild);
    void SetCardEquipLock(bool isBuild);
    static int CardSlotStage(bool isBuild, int slot);  // the best stage that earns the slot, counted from 0
    static int GetCollectLvExp(int lv);                // cards drawn when level lv + 1 begins
    void SetCollectLv(bool isBuild, int exp);
    void SetCardPercents(bool isBuild);
    std::string GetCard(bool isBuild);  // draws one and records it
    bool CardLvUp(std::string_view cardName, bool isBuild, bool isCalculate);
    OrderedMap<int> CardAllLvUp(bool isBuild);                           // each levelled card's level before
    bool IsCardRevolution(std::string_view cardName, bool isBuildCard);  // kAllRows asks for the side
    bool CardRevolution(std::string_view cardName);
    int CardEachRevolution(std::string_view cardName, bool isBuild, bool isCalculate);
    CardEvolutions CardAllRevolution(bool isBuild);

    // ---- Red dots (badges.cpp) ----

    // Keeps the node shown exactly while the badge is on.
    static void BindBadge(Badge badge, Node& dot);
    bool IsBadgeOn(Badge badge) const { return _badges[static_cast<int>(badge)]; }
    void SetNoti(BadgeGroup group);
    void NotiCheck(DataType type, bool isOn, std::string_view dataName);
    void SwitchNotiOnOff(DataType type);
    void IsGetRewardOn();
    void SetUpgradeCardNoti(bool isBuild);
    void NotiAchieveRenewal();

    // ---- The hotteok's skin, as sprite names (row_sprites.cpp) ----

    void SetCurrentGold(const std::string& goldName) { currentGoldIcon = goldName; }
    std::string currentGold() const;   // the icon
    std::string currentGoldB() const;  // on a plate
    std::string currentGoldP() const;  // on the griddle

    // ---- Saving (saving.cpp) ----

    // While one of these lives, saves wait and then happen as one. A giver holds it so that a reward, its
    // flag and its price reach the file together: `const DataManager::SaveTogether together;`
    class SaveTogether {
    public:
        SaveTogether();
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;
    };

    // First credits the rewards that are still queued. A failure is shown to the player, never thrown.
    void SetSaveData(bool isBackupCreate, bool isFileSave = true);
    void SaveDelayed();  // 1.2 s after the last such call
    // What a save now would hold.
    SaveValue Snapshot() const;

    // ---- The cloud copy (cloud_copy.cpp) ----

    void AutoCloudSave(bool isLocal);
    // An automatic upload asks again when its slot has opened, since a reset may have begun meanwhile.
    bool IsUploadAllowed() const;
    void SaveCloudSave();
    void LoadCloudSave();
    // The first step of the full reset. Answers once, within seconds; an empty error means that the copy is
    // gone. No upload runs from this call on, unless it fails.
    void DeleteCloudSave(std::function<void(const std::string& error)> onDone);

    // ---- Resets (resets.cpp) and restarts (lifecycle.cpp) ----

    void ResetForeverData();
    void ResetRebirthData();
    void ResetBaseData();
    void DataResetAndQuit();
    // Restarts through the title without saving, so that a file just put in place is the one loaded.
    void LoadingReset();

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    using CloudSlot = std::shared_ptr<ICloudSavedGame>;
    enum class SaveKind { none, plain, withBackup };

    // lifecycle.cpp
    void OnAdded() override;
    void RecomputeAll();
    void StartNewDay();
    void OpenFirstPages();
    void CheckValueError();
    void UpgradeReward();
    void LeaveFor(std::string_view scene);

    // resets.cpp
    void CopyDesignConstants();
    void RefillDailyOffers();
    void UpdateReset();

    // saving.cpp
    void LoadSave();
    void GetPlayData(const SaveValue& document);
    void WriteKeys(SaveValue& document) const;
    void SaveNow(bool isBackupCreate, bool isFileSave = true);
    void RealSave(bool isBackupCreate, bool isFileSave);

    // cloud_copy.cpp
    void OpenCloudSave(bool isSave);
    void WatchCloud();
    void WriteSaveGame(const CloudSlot& savedGame);
    void ReadSaveGame(const CloudSlot& savedGame);
    void LoadPlayFromServer(const std::string& data);
    void CloudNext(std::string text);
    void ShowCloudResult(const std::string& text);

    // timers.cpp
    Routine ResourceRenewal();
    Routine Timer();
    void CountDownOffers();
    void CountDownSkills();
    void CountPlayTime();
    void ResumeRunningSkills();

    // absence.cpp
    void PauseOutSave();
    void Resume();
    void CheckTimer();
    int OfflinePercent();
    void SetOfflineTimeSpan();
    void AdvanceStagesOffline();

    // ledger.cpp
    OrderedMap<int>* LevelTable(DataType type, std::string_view row);
    void SumLevels();

    // production.cpp, staff.cpp, cards.cpp
    double AchieveFactor() const;
    double StaffFactor(const BuildData& row);
    BigAmount TouchShare() const;
    double EnhancementFactor(const OrderedMap<bool>& owned) const;
    float BoosterFactor(std::string_view shopRow);
    WideDouble BaseAttack(const GuardianData& row);
    void RenewCardSide(bool isBuild);

    // badges.cpp
    void SetBadge(Badge badge, bool isOn);
    void SetGoldBadges();
    void SetRebirthBadge();
    void SetShopBadges();
    bool CanOpenNextRow(bool isBuild) const;
    bool MarkOpenableSlot(bool isBuild);
    bool CanBuyListedUpgrade() const;
    bool CanBuyEnhancement(const OrderedMap<bool>& owned) const;
    bool IsFreeOfferReady() const;

    SceneLink& _link;
    SaveStore& _store;
    std::array<Gatcha<std::string>, 2> _cardPickers;  // by SideIndex

    std::array<bool, kBadgeCount> _badges{};
    std::array<std::vector<std::string>, 2> _markedRows;  // by SideIndex: rows whose own mark is on
    int _treasureNotiCount = 0;
    int _rebirthNotiCount = 0;
    int _shopNotiCount = 0;

    RoutineHandle _inputChecker;  // the delayed save
    int _saveHolders = 0;
    SaveKind _heldSave = SaveKind::none;
    bool _isSaving = false;
    bool _isFileStuck = false;  // unreadable and not kept aside, so never written over
    bool _isBegunAnew = false;  // there was a save, but no generation of it could be read
    bool _isLeaving = false;    // the file is as the next scene must find it

    RoutineHandle _cloudWatchdog;
    bool _isResetting = false;

    bool _isPause = false;
    std::optional<std::uint64_t> _frameLeft;  // when the app was last left
    DateTime _timeLeft;                       // the same by the device's clock
};

}  // namespace tavern
