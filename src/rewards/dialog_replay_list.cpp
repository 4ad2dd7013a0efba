/*
 * Fills one entry of the album from a scene's record and answers its tap. Whether the scene has
 * been seen and whether its reward was taken decide the title, the thumbnail, the cover and the
 * buttons. A tap tests the same two facts again, and then claims, replays or shows a notice. A
 * claim changes the saved lists first and has the album redrawn last.
 */
#include "rewards/dialog_replay_list.h"

#include <algorithm>

#include <fmt/format.h>

#include "flow/game_manager.h"
#include "rewards/dialog_replay_popup.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr int kBackgroundCount = 9;
constexpr size_t kRowNameLength = 4;
// A subject keeps a margin on its background; a portrait is a whole tile.
constexpr float kSubjectScale = 0.8f;

bool IsVerbFirst() {
    using enum Language;
    const Language language = TextManager::instance->language;
    return language == en || language == de || language == fr || language == id || language == es;
}

// The verb leads in the languages listed above and follows the object in the others, so both parts
// have to read well in either order.
std::string Deed(std::string_view verbKey, const std::string& object) {
    return IsVerbFirst() ? Tr(verbKey) + " " + object : object + " " + Tr(verbKey);
}

// Each language has its own quotation marks.
std::string Quoted(const std::string& name) {
    return Tr("DR_Quote", name);
}

// What the player does to see the scene. Who or what arrives in it stays a secret until then.
std::string TitleOf(const DialogList& scene, bool isSeen) {
    const std::string row = scene.name.substr(0, kRowNameLength);
    // Until the scene is seen, the quotation marks hold four question marks in place of the name.
    const auto secret = [isSeen](const std::string& key) { return Quoted(isSeen ? Tr(key) : "????"); };
    switch (scene.Type) {
        case DialogOpenType::tuto: return Tr("DR_If_" + scene.name);
        case DialogOpenType::stage:
            return Deed("DR_If_Stage", InReadingOrder({Tr("Ingame_Day"), " ", scene.name}));
        case DialogOpenType::upgrade: return Deed("DR_If_Upgrade", Quoted(Tr(scene.name)));
        case DialogOpenType::build: return Deed("DR_If_Build", secret(row + "_Name"));
        case DialogOpenType::guardian: return Deed("DR_If_Guardian", secret("Guardian_" + row));
        // Passes on what follows the first two characters, so "ab12" gives "12". The name needs at
        // least those two, since substr throws when the start lies past the end.
        case DialogOpenType::rebirth: return Tr("DR_If_Rebirth", scene.name.substr(2));
        case DialogOpenType::hurdle:
            return InReadingOrder({Tr("Hurdle_Title"), " - ",
                                   Deed("DR_If_Stage", InReadingOrder({Tr("Hurdle_Ingame_Stage"), " ",
                                                                       scene.name.substr(2)}))});
    }
    return "???";
}

}  // namespace

// False has two meanings here, not yet seen and already taken, so a caller that must tell them
// apart asks HasSeenDialog as well.
bool IsSceneUnclaimed(const DialogList& scene) {
    const DataManager& data = *DataManager::instance;
    return data.HasSeenDialog(scene.DialogId) &&
           std::ranges::find(data.dialogRewardList, scene.DialogId) == data.dialogRewardList.end();
}

void DialogReplayList::SetData(const DialogList& scene) {
    // Just the address is kept, so the record must stay in place for as long as the entry can be
    // tapped.
    _scene = &scene;
    const bool isSeen = DataManager::instance->HasSeenDialog(scene.DialogId);
    const bool isUnclaimed = IsSceneUnclaimed(scene);

    node().name = scene.name;
    ShowThumbnail(isSeen);
    titleText->SetText(TitleOf(scene, isSeen));
    contextText->SetText(TextManager::instance->Dialog(scene.DialogId));
    contextText->node().SetActive(isSeen);
    cover->SetActive(!isSeen);
    rewardBtn->SetActive(isUnclaimed);
    // One of the two buttons shows at a time; the base one is available only once the scene has
    // been seen.
    baseBtn->node().SetActive(!isUnclaimed);
    baseBtn->SetAvailable(isSeen);
}

void DialogReplayList::ShowThumbnail(bool isSeen) {
    const DialogOpenType type = _scene->Type;
    // Clears what an earlier scene left in this entry. The scale at the end depends on it too, as
    // a set background marks a subject that needs a margin.
    bg->sprite = {};
    if (!isSeen) {
        thm->sprite = "portrait/unknown";
    } else if (type == DialogOpenType::tuto || type == DialogOpenType::guardian) {
        thm->sprite = DataManager::GetThmImage(_scene->Thm);
    } else if (type == DialogOpenType::upgrade) {
        const UpgradeData& upgrade = *UpgradeData::GetEntity(_scene->name);
        thm->sprite = DataManager::GetIcon(upgrade.IconImage);
        bg->sprite = DataManager::GetBgImage(upgrade.BgImage);
    } else {
        // Cycles through backgrounds 1 to 9: index 2 gives 9 % 9 + 1 = 1 and index 3 gives 2.
        // Adding the count first keeps the remainder from going negative, so index 0 gives 8.
        const int turn = (_scene->Index + kBackgroundCount - 2) % kBackgroundCount + 1;
        thm->sprite = DataManager::GetIcon(_scene->Thm);
        bg->sprite = DataManager::GetBgImage(fmt::format("BG_{}", turn));
    }
    thm->node().scale = Vec2{1, 1} * (bg->sprite ? kSubjectScale : 1);
}

void DialogReplayList::OnTouch() {
    if (IsSceneUnclaimed(*_scene)) return Claim();
    widgets::PlayUi("Btn");
    if (DataManager::instance->HasSeenDialog(_scene->DialogId)) {
        GameManager::instance->ReplayDialog(_scene->DialogId);
    } else {
        GameManager::instance->Noti(Tr("Noti_NoDialog"));
    }
}

void DialogReplayList::Claim() {
    GameManager& hub = *GameManager::instance;
    widgets::PlayUi("GetJade");
    widgets::PlayUi("Upgrade");
    // Recorded before the jade is added, so that no save from here on can hold the jade with the
    // scene still claimable.
    DataManager::instance->dialogRewardList.push_back(_scene->DialogId);
    DataManager::instance->GetCash(kRewardCashCount);
    // Saved at once, as a pay-out is, so that a crash cannot take back jade the player saw arrive.
    DataManager::instance->SetSaveData(false);
    hub.SetDialogReplayNoti(false);
    // Started while the button is still where it was tapped; the renewal that follows may move the
    // entry.
    hub.dialogReplayPopup->anim->StartAnim(kRewardCashCount, *rewardBtn);
    hub.DialogReplayPopupRenewal();
}

}  // namespace tavern
