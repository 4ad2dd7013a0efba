#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "amount/big_amount.h"
#include "platform/date_time.h"
#include "state/state_types.h"

// The fields of DataManager that go into the save file, by subject. Each starts at a new game's value; those
// that come from the design tables are filled in by the resets.

namespace tavern {

// The player's switches.
struct PlayerSettings {
    bool isBGMOn = true;
    bool isEffectOn = true;
    bool isFastMode = false;  // battery mode
    bool isOffIngameEffect = false;
    bool isOffProductEffect = false;
    bool isBuildSimple = false;  // compact lists
    bool isGuardianSimple = false;
    UpgradeBtnGrade buildBtnGrade = UpgradeBtnGrade::x1;
    UpgradeBtnGrade guardianBtnGrade = UpgradeBtnGrade::x1;
    bool isRequestReview = false;
    bool updateReward073 = false;  // the compensation for two old versions is settled
    bool checkArabicValueError = false;
};

// What a rebirth starts afresh.
struct RunProgress {
    BigAmount _nowGold;  // hotteok held; written only through DataManager::SetNowGold
    int stageNum = 0;    // 0 until the first guests come
    int enemyCount = 0;  // guests still to serve in this stage
    OrderedMap<int> buildLv;
    OrderedMap<int> guardianLv;
    OrderedMap<bool> upgradeBuild;  // owned enhancements that raise the staff's attack
    OrderedMap<bool> upgradeGold;   // owned enhancements that raise the income
    std::string currentGoldIcon = kFirstSkin;
};

// Currencies, levels and unlocks that outlast a rebirth.
struct LastingProgress {
    int nowCash = 0;  // jade; changed through DataManager::GetCash
    double nowRebirthPoint = 0;
    OrderedMap<bool> upgradeOpen;  // a rebirth closes the rows that are not eternal
    OrderedMap<int> rebirthLv;
    OrderedMap<int> shopLv;

    // A rebirth spans a scene load, and a restart if need be.
    bool isRebirthStart = false;
    bool isRebirthUseCash = false;
    bool isRebirthGoldPaid = false;  // this life has had its start hotteok
    double tempRebirthPoint = 0;

    OrderedMap<int> hurdleLv;
    int hClearStage = 0;
    int hTicket = 0;

    std::vector<std::string> dialogList;        // story scenes seen
    std::vector<std::string> dialogRewardList;  // scenes whose album jade was taken
    std::string profileName;
    // By milestone day: whether the free, the normal and the premium reward were taken.
    std::map<int, std::array<bool, 3>> growOpen;

    bool IsUpgradeOpen(std::string_view name) const { return upgradeOpen.Get(name); }
    bool HasSeenDialog(std::string_view sceneId) const;
};

// Whole seconds, counted down by the one-second timer; 0 or less is not running.
struct PlayTimers {
    int adGoldTimer = 0;
    int adAtkTimer = 0;
    int adGoldCoolTimer = 0;
    int adAtkCoolTimer = 0;
    int adCashTimer = 0;
    std::array<int, 2> adGetCardTimer{};  // by SideIndex
    // How long each skill still runs, then how long it still cools down.
    int skillonTimer1 = 0;
    int skillonTimer2 = 0;
    int skillonTimer3 = 0;
    int skillonTimer4 = 0;
    int skilloffTimer1 = 0;
    int skilloffTimer2 = 0;
    int skilloffTimer3 = 0;
    int skilloffTimer4 = 0;
    int doubleBoosterEffectTime = 0;
    int doubleBoosterCoolTime = 0;

    // The same by skill index 0 to 3.
    int& SkillOnTimer(int index);
    int& SkillOffTimer(int index);
};

// What was taken today and how many offers are left.
struct DailyAllowances {
    bool isGetDailyReward = false;
    bool isGetHurdleDailyReward = false;
    bool isGetProfileReward = false;
    bool isGetInvitedReward = false;
    bool isDoubleBoosterCheck = false;
    int adCashCount = 0;
    int skillResetCount = 0;
    int hAdCount = 0;
    std::array<int, 2> adGetCardCount{};  // by SideIndex

    // A new day leaves these to their screens.
    int dailyTicketCount = 0;
    int dailySilverCount = 0;
    int dailyGoldCount = 0;
    int dailybuffCount = 0;
    int adRewardCount = 0;
    int qxShareCount = 0;
};

// The lifetime counters, which only the achievement bookkeeping changes, and what they have earned.
struct AchievementRecord {
    int ach_touchCount = 0;
    BigAmount ach_bestIncGold;
    BigAmount ach_bestGetGold;
    int ach_lvUpCountAdd = 0;
    int ach_bestStageNum = 0;
    int ach_enemyCount = 0;
    int ach_upgradeCount = 0;
    int ach_touchRewardAd = 0;
    int ach_watchRewardAd = 0;
    int ach_playDayCount = 1;
    int ach_playTimer = 0;  // seconds played
    int ach_rebirthCount = 0;
    double ach_accumulateRebirthPoint = 0;
    int ach_bestGetCash = 0;
    int ach_complateAchCount = 0;

    OrderedMap<AchieveState> achieveList;
    int achieveLv = 1;
    OrderedMap<bool> storeAchieve;  // platform achievements confirmed complete
};

// The cards. B is the facility side and G the staff side.
struct CardCollection {
    OrderedMap<CardData> cardDatas;
    std::vector<std::string> cardEquipListB;  // a card's name or one of the kSlot words
    std::vector<std::string> cardEquipListG;
    std::array<int, 2> collectExp{};   // cards drawn, by SideIndex
    std::vector<bool> collectRewardB;  // entry i: the reward for reaching collection level i + 2 was taken
    std::vector<bool> collectRewardG;

    std::vector<std::string>& CardEquipList(bool isBuild) {
        return isBuild ? cardEquipListB : cardEquipListG;
    }
    std::vector<bool>& CollectRewards(bool isBuild) { return isBuild ? collectRewardB : collectRewardG; }
};

// Everything that is saved. The loose fields are those that not even the full reset touches.
struct SavedState : PlayerSettings,
                    RunProgress,
                    LastingProgress,
                    PlayTimers,
                    DailyAllowances,
                    AchievementRecord,
                    CardCollection {
    std::string version;  // of the app that wrote the loaded save
    DateTime endDate;     // the game clock's date and time in the loaded save
    DateTime endTime;
    int beforeDayRecord = 0;  // the stage left at the last rebirth
    int oskaInviteCount = 0;
};

}  // namespace tavern
