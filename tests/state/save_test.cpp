/*
 * Checks which values survive the way from the running game state to its save file and back,
 * through damaged files, failed writes, old forms and a full reset. A test typically puts sealed
 * JSON on the in-memory disk, launches the main scene from it and acts through data(). It then
 * reads Snapshot() for the state in memory or File() for what was written. Launch drops whatever
 * was not saved, so a value needed in the next launch has to be saved first. The disk and the fake
 * scene outlive a launch, so their files and counts add up within a test.
 */
#include "state/state_test.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;
using Save = StateTest;

// Gives every value another that a save may hold, and turns every map but a card's record round.
SaveValue Altered(const SaveValue& value, int& seed) {
    // The content is a copy, so the value passed in stays as it was. One seed runs through the
    // whole tree, which makes whole numbers run from 10 to 98 and turns whatever is no container,
    // flag or number into the seed's text.
    SaveValue::Content content = value.Held();
    if (auto* map = std::get_if<SaveValue::Map>(&content)) {
        for (auto& [key, item] : *map) item = Altered(item, seed);
        // Keys a, b come back as b, a, so a loader that sorts them or follows the tables' order is
        // found out. A map that has the key isGet counts as a card's record.
        if (!value.Has("isGet")) std::ranges::reverse(*map);
    } else if (auto* list = std::get_if<SaveValue::List>(&content)) {
        for (SaveValue& item : *list) item = Altered(item, seed);
    } else if (auto* flag = std::get_if<bool>(&content)) {
        *flag = !*flag;
    } else if (auto* whole = std::get_if<std::int64_t>(&content)) {
        *whole = 10 + ++seed % 89;
    } else if (auto* real = std::get_if<double>(&content)) {
        *real = ++seed / 7.0;
    } else {
        content = std::to_string(++seed);
    }
    return SaveValue(std::move(content));
}

TEST_F(Save, EveryKeySurvivesARoundTripWithItsMapsInOrder) {
    Launch();
    const SaveDocument fresh = data().Snapshot();
    int seed = 0;
    SaveDocument played = Altered(fresh, seed);
    // These keys go back to their fresh values; growOpen and achieveList then get others from the
    // merge, under names taken from the tables.
    for (const char* key : {"version", "language", "endDate", "endTime", "growOpen", "achieveList"}) {
        played.Set(key, *fresh.Find(key));
    }
    // Adds forms that Altered cannot make: a grade below 10, a number of 34 digits with a large
    // exponent, and a name with quotes, braces and letters outside ASCII. Doubled braces are fmt's
    // escape, so only the two single pairs are filled in.
    played.Merge(SaveValue::FromJson(fmt::format(
        R"({{"buildBtnGrade": 4, "guardianBtnGrade": 2, "upgradeOpen": {{"U_A0110": false}},
             "dialogList": ["b", "a"], "dialogRewardList": ["a"], "storeAchieve": {{"z": true, "a": false}},
             "profileName": "벨카 \"{{0}}\"", "growOpen": {{"{}": [true, false, true]}}, "achieveList": {{"{}": 2}},
             "_nowGold_digits": "1234567890123456789012345678901234", "_nowGold_exponent": 2000}})",
        GrowPurchaseData::GetEntity(0)->Day, AchieveData::GetEntity(0)->name)));
    engine.LoadScene(kTitleScene);
    engine.Step(0);
    disk.files[kFileName] = store.Seal(played);
    // Loaded but not started, so that no timer has run; and the cache must not be what keeps the values.
    engine.scene().AddChild("State").Add<DataManager>(scene, store);
    store.Cache() = {};

    data().SetSaveData(false);
    const SaveDocument saved = File();
    const auto& keys = std::get<SaveValue::Map>(fresh.Held());
    // Adding or dropping a save key changes this count, so the number has to be changed with it.
    EXPECT_EQ(keys.size(), 100);
    // The JSON texts are compared, so a map with the right values in another order fails too.
    for (const auto& [key, value] : keys)
        EXPECT_EQ(saved.Find(key)->ToJson(), played.Find(key)->ToJson()) << key;
}

// The stranger stands first in the loaded file and last in the written one, while beforeDayRecord
// takes its fixed place although nowCash and the stranger surround it here.
TEST_F(Save, KeysAreWrittenInTheirOwnOrderAndStrangersFollow) {
    Launch(R"({"stranger": 1, "beforeDayRecord": 4, "nowCash": 5})");
    data().SetSaveData(false);
    EXPECT_THAT(File().ToJson(),
                AllOf(StartsWith(R"({"version":)"), HasSubstr(R"("Gold_00","beforeDayRecord":4,)"),
                      EndsWith(R"("stranger":1})")));
}

TEST_F(Save, ANewGameDiffersFromASaveThatLacksItsKeys) {
    Launch();
    EXPECT_TRUE(data().isNoneError);
    EXPECT_EQ(data().stageNum, 0);
    EXPECT_EQ(data().ach_playDayCount, 1);
    EXPECT_EQ(data().buildallLv, 1);
    EXPECT_EQ(data().guardianallLv, 2);
    EXPECT_EQ(data().dailyTicketCount, 0);

    // An empty object is a valid save, so its missing keys get the defaults of loading: stage 1
    // instead of 0, and full tickets instead of none.
    Launch("{}");
    EXPECT_EQ(data().stageNum, 1);
    EXPECT_EQ(data().dailyTicketCount, data().dailyTicketMax);
    EXPECT_EQ(data().hTicket, data().hTicketMax);
}

TEST_F(Save, ValuesOutOfRangeAndOldFormsAreMended) {
    struct Case {
        const char* stored;
        const char* key;
        const char* loaded;
    };
    // A value just outside its range is usually moved to the nearest end, as 2100000001 becomes
    // 2100000000 and -5 becomes 0, but -2100000001 gives 60. Lists are fitted to their length: [7]
    // grows to [7,0] and [1,2,3] is cut to [1,2]. The old number 1.5e20 turns into a string of 21
    // digits.
    for (const auto& [stored, key, loaded] : std::vector<Case>{
             {R"({"nowCash": -2100000001})", "nowCash", "60"},
             {R"({"nowCash": -5})", "nowCash", "0"},
             {R"({"nowCash": 2100000001})", "nowCash", "2100000000"},
             {R"({"dailyTicketCount": 500})", "dailyTicketCount", "114"},
             {R"({"dailySilverCount": 150})", "dailySilverCount", "99"},
             {R"({"enemyCount": -1})", "enemyCount", "0"},
             {R"({"hTicket": 2147483647})", "hTicket", "2100000000"},
             {R"({"_tempRebirthPoint": "inf"})", "_tempRebirthPoint", "1e+300"},
             {R"({"_nowGold": 1.5e20})", "_nowGold_digits", R"("150000000000000000000")"},
             {R"({"_nowGold_digits": 1500})", "_nowGold_digits", R"("1500")"},
             {R"({"nowRebirthPoint": "nan"})", "nowRebirthPoint", "0.0"},
             {R"({"buildBtnGrade": 3})", "buildBtnGrade", "0"},
             {R"({"buildBtnGrade": "x", "upgradeOpen": {"U_A0027": true}})", "buildBtnGrade", "0"},
             {R"({"upgradeGold": {"Gold_02": true, "Gold_01": true, "Gone": true, "Gold_03": false}})",
              "currentGoldIcon", R"("Gold_01")"},
             {R"({"collectExp": [7]})", "collectExp", "[7,0]"},
             {R"({"adGetCardCount": [1, 2, 3]})", "adGetCardCount", "[1,2]"},
         }) {
        Launch(stored);
        EXPECT_TRUE(data().isNoneError) << stored;
        // Nothing is saved in between, so the mending must be done by the end of the launch.
        EXPECT_EQ(data().Snapshot().Find(key)->ToJson(), loaded) << stored;
    }
}

TEST_F(Save, RowsThatTheTablesLackAreKeptAndSkipped) {
    Launch(R"({"buildLv": {"Gone": 0, "Old": 9, "E001": -4, "E002": 2147483647}, "guardianLv": {"Gone": 3},
               "rebirthLv": {"Gone": 3}, "upgradeGold": {"Gone": true}, "currentGoldIcon": "Gone",
               "upgradeOpen": {"U_A0110": true, "U_A0130": true}, "collectExp": [2000000000, -1],
               "cardDatas": {"Gone": {"isGet": true, "lv": 3, "exp": 1}, "G_Build001": {"lv": -7}},
               "cardEquipListB": ["Gone", "a", "b", "c", "d", "e", "f", "Lock", "Lock"], "collectRewardB": []})");
    // Runs 120 frames, so the unknown names and odd levels meet the running game as well as the
    // loader.
    Play(2);
    EXPECT_TRUE(data().isSetOn);
    EXPECT_EQ(data().Lv(DataType::build, "Old"), 0);
    EXPECT_EQ(data().Lv(DataType::build, "E001"), 0);
    EXPECT_EQ(data().guardianallLv, 0);
    EXPECT_EQ(data().cardGetBonusB * data().cardEquipBonusB * data().buildUpgradeMulty, 1);
    EXPECT_EQ(data().currentGold(), DataManager::GetGoldImage(kFirstSkin));
    EXPECT_FALSE(data().IsUpgradeOpen(kBuyAllUpgrade));
    EXPECT_TRUE(data().isGatchaRewardNoti);

    // The state answers level 0 for "Old", yet its 9 must be written back, so a row missing from
    // the tables loses nothing by a save.
    data().SetSaveData(false);
    EXPECT_EQ(File().Find("buildLv")->Get<int>("Old"), 9);
    EXPECT_TRUE(File().Find("cardDatas")->Has("Gone"));
}

// Each mix gives the file and its two backups as good, damaged or missing.
TEST_F(Save, TheLadderLoadsTheNewestGoodFileAndDestroysNoDamagedOne) {
    // Each digit is the end of one BackupError event, in the order of logging: "ddg" logs
    // BackupError_1 and then BackupError_2. A mix not listed here logs 1 if its newest file is
    // damaged and nothing otherwise.
    const std::map<std::string, std::string> events = {{"ddd", "123"}, {"ddg", "12"}, {"dd-", "12"},
                                                       {"d-d", "16"},  {"-dd", "4"},  {"--d", "5"}};
    const std::array<std::string, 3> names = {"save.dat", "save.dat.bac", "save.dat.bac.bac"};
    // The number is read in base three, one digit for each file. For example, 5 gives the digits
    // 0, 1, 2 and so the mix "gd-".
    for (int number = 0; number < 27; ++number) {
        const std::string mix = {"gd-"[number / 9], "gd-"[number / 3 % 3], "gd-"[number % 3]};
        SCOPED_TRACE(mix);
        disk.files.clear();
        for (int age = 0; age < 3; ++age) {
            // The amount tells which file was loaded: 1 for the save, 2 for its backup, 3 for the
            // oldest.
            if (mix[age] == 'g')
                disk.files[names[age]] = Sealed(fmt::format(R"({{"nowCash": {}}})", age + 1));
            if (mix[age] != 'd') continue;
            // One is well sealed and fails only halfway through its keys.
            disk.files[names[age]] =
                age == 1 ? Sealed(R"({"hClearStage": 8, "achieveList": 1})") : names[age];
        }
        auto before = disk.files;
        scene.events.clear();
        Launch();
        // The second launch must find the same values, and after a good start it must log nothing
        // more, since the events of both launches are counted together.
        Launch();

        const size_t good = mix.find('g');
        EXPECT_EQ(data().nowCash, good == std::string::npos ? 0 : good + 1);
        // The damaged backup that is well sealed holds hClearStage 8, so 0 shows that nothing
        // stays from a file that failed halfway.
        EXPECT_EQ(data().hClearStage, 0);
        EXPECT_EQ(data().isNoneError, good != std::string::npos || mix == "---");
        const std::string logged = events.contains(mix) ? events.at(mix) : mix[0] == 'd' ? "1" : "";
        for (size_t i = 0; i < logged.size(); ++i)
            EXPECT_EQ(scene.events.at(i), fmt::format("BackupError_{}", logged[i]));
        if (data().isNoneError) {
            EXPECT_EQ(scene.events.size(), logged.size());
        }

        // Three saves replace the file and both backups, so a damaged file survives them only
        // under another name.
        for (int save = 0; save < 3; ++save) data().SetSaveData(true);
        size_t keptAside = 0;
        // Only files newer than the good one are expected aside. For "dgd" that is save.dat alone,
        // which makes four files in the end; with no good file, all three are looked at.
        for (size_t age = 0; age < std::min<size_t>(good, 3); ++age) {
            if (mix[age] != 'd') continue;
            ++keptAside;
            EXPECT_THAT(disk.files, Contains(Pair(StartsWith("save.dat.damaged"), before[names[age]])));
        }
        EXPECT_EQ(disk.files.size(), names.size() + keptAside);
    }
}

TEST_F(Save, AFileThatCannotBeKeptAsideIsNeverWrittenOverAndItsBackupIsPlayed) {
    disk.files = {{"save.dat", Sealed(R"({"nowCash": 5})")}, {"save.dat.bac", Sealed(R"({"nowCash": 4})")}};
    const auto before = disk.files;
    disk.failing = {"save.dat"};
    Launch();
    EXPECT_EQ(data().nowCash, 4);
    EXPECT_FALSE(data().isNoneError);
    // The disk works again from here, so the refusal to write comes from what the launch found and
    // not from a failing write.
    disk.failing.clear();
    data().SetSaveData(true);
    EXPECT_EQ(disk.files, before);
    EXPECT_EQ(scene.Times("save error"), 1);
    EXPECT_EQ(scene.Times("toast " + Text("Noti_SaveError")), 1);
}

TEST_F(Save, BackupsHoldTheTwoSavesBeforeAndAFailedStepIsReported) {
    Launch();
    const auto save = [&](int jade) {
        data().nowCash = jade;
        data().SetSaveData(true);
    };
    for (const int jade : {1, 2, 3}) save(jade);
    EXPECT_EQ(File("save.dat.bac").Get<int>("nowCash"), 2);
    EXPECT_EQ(File("save.dat.bac.bac").Get<int>("nowCash"), 1);

    // The save of 4 fails at its backup but still reaches the main file. The save of 5 cannot
    // write save.dat, which therefore keeps 4.
    disk.failing = {"save.dat.bac"};
    save(4);
    disk.failing = {"save.dat"};
    data().nowCash = 5;
    data().SetSaveData(false);
    EXPECT_EQ(File().Get<int>("nowCash"), 4);
    EXPECT_THAT(scene.events, ElementsAre("SaveErrorBackup", "SaveErrorFile"));
    EXPECT_EQ(scene.Times("save error"), 2);
}

TEST_F(Save, ARewardAndItsFlagReachTheFileTogether) {
    Launch("{}");
    {
        // The guard needs a name, since a temporary would end at once. While it lives, requests to
        // save are held back; its end makes one write for both of them.
        const DataManager::SaveTogether together;
        scene.queuedJade = 30;
        data().SetSaveData(true);
        data().SetSaveData(false);
        data().isGetProfileReward = true;
        EXPECT_EQ(Saves(), 0);
    }
    // The single write includes the flag, set after both requests, and it makes a backup because
    // one request asked for that.
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(disk.Exists("save.dat.bac"));
    EXPECT_EQ(File().Get<int>("nowCash"), 30);
    EXPECT_TRUE(File().Get<bool>("isGetProfileReward"));
}

TEST_F(Save, TheFullResetKeepsOnlyItsFewValuesAndQuits) {
    Launch();
    // A new game supplies the expected values, and the four set here are pinned to what the reset
    // leaves. Of the played save only beforeDayRecord, 80, is carried over.
    SaveDocument expected = data().Snapshot();
    expected.Set("beforeDayRecord", 80);
    expected.Set("ach_playTimer", 0);
    expected.Set("updateReward073", false);
    expected.Set("checkArabicValueError", false);

    Launch(R"({"nowCash": 5, "beforeDayRecord": 80, "isBGMOn": false, "upgradeOpen": {"U_A0008": true}})");
    // Jade still waiting in the queue must not slip into the reset file.
    scene.queuedJade = 9;
    data().DataResetAndQuit();
    EXPECT_TRUE(engine.hasQuit());
    const SaveDocument saved = File();
    for (const auto& [key, value] : std::get<SaveValue::Map>(expected.Held())) {
        EXPECT_EQ(saved.Find(key)->ToJson(), value.ToJson()) << key;
    }
}

TEST_F(Save, OldVersionsAreCompensatedAndMisreadNumbersRepairedOnce) {
    Launch(R"({"version": "0.7.2"})");
    Launch(R"({"version": "0.7.3", "guardianLv": {"G001": 330}})");
    // The count covers both launches above, so just one of the two versions is compensated.
    EXPECT_EQ(scene.Times("compensation"), 1);
    EXPECT_TRUE(data().updateReward073);

    scene.readsNumbers = false;
    Launch();
    // Without this save the second launch would start from the same file as the first and could
    // not know of the repair.
    data().SetSaveData(false);
    Launch();
    EXPECT_EQ(scene.Times("repair"), 1);
}

}  // namespace
}  // namespace tavern
