/*
 * Puts the game's written lines and table rows into the labels that show them, and has Check
 * measure each. Story replays the scenes, bubbles and review talk; Rows opens an information page
 * per row, then the cards, the shop and the full upgrade list. Tables drive the loops, so a new
 * row is covered without a change here. Pictures are few, as a Stop for each text would draw far
 * too many.
 */
#include <algorithm>

#include "flow/popup_host.h"
#include "flow/speech_bubbles.h"
#include "production/upgrade_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"
#include "tour/legs.h"

namespace tavern::legs {
namespace {

// Seconds between the start of a scene and the first tap on it; a tap made sooner would be lost
// and leave the count of lines one short.
constexpr double kUntilTapsCount = 0.7;
// One scene in so many is drawn.
constexpr int kScenesPerStop = 9;

void ReadScene(Tourist& t, const DialogList& scene) {
    Hub().ReplayDialog(scene.DialogId);
    t.Wait(kUntilTapsCount);
    // A scene has as many lines as DialogData has rows under its id, and each line takes one tap.
    const auto lines = std::ranges::count(DialogData::All(), scene.DialogId, &DialogData::name);
    for (int line = 0; line < lines; ++line) {
        t.Check(scene.DialogId);
        // Drawn at the second line of scenes 0, 9, 18 and so on; a scene with a single line gets
        // no picture.
        if (line == 1 && scene.Index % kScenesPerStop == 0) t.Stop(scene.DialogId, 2);
        t.Tap("Dialog/Touch");
    }
    t.GoHome();
}

void AnswerReview(Tourist& t, std::initializer_list<const char*> answers) {
    // Checks the line in view before tapping on to the next. Run inside the waits below, it
    // carries the talk forward until the answer can be tapped or the talk is over.
    const auto readOn = [&t] {
        t.Check("review");
        if (t.Tappable("Review/Touch")) t.Tap("Review/Touch");
    };
    Hub().OpenReveiwPopup();
    for (const char* answer : answers) {
        t.Await([&] { return readOn(), t.Tappable(answer); }, answer);
        t.Stop("review", 1.5);
        t.Press(answer);
    }
    t.Await([&] { return readOn(), !t.Shown("Review"); }, "the end of the talk");
}

void ShowBubbles(Tourist& t) {
    SpeechBubbles& bubbles = *Hub().speechBubbles;
    for (const SpeechText& line : SpeechText::All()) {
        bubbles.speechText->SetText(TextManager::instance->Speech(line.Index));
        bubbles.ShowAt(bubbles.chaPos.front().head);
        t.Check(line.name);
    }
}

// Opens a page once for each row, which the page learns of through the `dataName` of `source`.
template <class Row>
void Describe(Tourist& t, PopupHost& host, std::string_view page, PopupHost& source) {
    for (const Row& row : Row::All()) {
        // The name has to be set before the page opens, and the Step lets the page take it up
        // before Check measures it.
        source.dataName = row.name;
        host.OpenPopup(page);
        t.Step();
        t.Check(row.name);
        host.ClosePopup();
    }
}

void DescribeCards(Tourist& t) {
    for (const bool isBuild : {false, true}) {
        t.Press(isBuild ? "Tabs/Build" : "Tabs/Food");
        t.Press("Header/Cards");
        t.Wait(1.3);
        for (const GatchaCardData& row : GatchaCardData::All()) {
            // The collection opened from a tab is walked for that tab's kind of card only, staff
            // under Food and facilities under Build.
            if (row.IsBuild != isBuild) continue;
            t.ScrollTo(row.name);
            t.Tap(row.name);
            t.Check(row.name);
            t.Back();
        }
        t.GoHome();
    }
}

void SellEverything(Tourist& t) {
    t.Press("Tabs/Shop");
    for (const ShopData& row : ShopData::All()) {
        t.ScrollTo(row.name + "/Buy");
        t.Tap(row.name + "/Buy");
        t.Check(row.name);
        // Not every row need open a confirmation, and back without one would act on the shop tab.
        if (t.PageState() == "endPopup") t.Back();
    }

    t.Press("Tabs/Tool");
    UpgradeManager& upgrades = *UpgradeManager::instance;
    upgrades.upgradeOnList.clear();
    for (const UpgradeData& row : UpgradeData::All()) upgrades.upgradeOnList.push_back(row.name);
    // Filling the list by hand tells nobody, so the change is raised for the tab to show the new
    // rows.
    upgrades.listChanged.Raise();
    t.Stop("every-upgrade");
    t.Browse("every-upgrade");
}

}  // namespace

void Story(Tourist& t) {
    // Laid over the late save, this changes one upgrade and the stage; the other upgrades stay as
    // they were.
    t.Arrive(R"({"upgradeOpen": {"U_A0008": false}, "stageNum": 0})");
    t.Wait(1);
    ShowBubbles(t);
    for (const DialogList& scene : DialogList::All()) ReadScene(t, scene);
    AnswerReview(t, {"Answers/No"});
    AnswerReview(t, {"Answers/Yes", "Answers/No"});
    // With the two calls above, this follows each way through the talk: no, yes then no, and yes
    // twice.
    AnswerReview(t, {"Answers/Yes", "Answers/Yes"});
}

void Rows(Tourist& t) {
    t.Arrive();
    PopupHost& pages = *SubPageHandler::instance;
    PopupHost& popups = *PopupHandler::instance;
    PopupHost& notices = *EndPopupHandler::instance;
    Describe<BuildData>(t, pages, "Information", pages);
    Describe<GuardianData>(t, pages, "Information", pages);
    // The last argument is the host whose `dataName` the page reads, which need not be the host
    // that opens it.
    Describe<UpgradeData>(t, notices, "UpgradeInfo", popups);
    Describe<AchieveData>(t, notices, "AchieveInfo", popups);
    Describe<RebirthData>(t, notices, "RebirthInfo", notices);
    Describe<ShopData>(t, notices, "RebirthInfo", notices);
    Describe<HurdleData>(t, notices, "HurdleInfo", notices);
    DescribeCards(t);
    SellEverything(t);
}

}  // namespace tavern::legs
