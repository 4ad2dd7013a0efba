/*
 * Plays a scene as a run of consecutive table rows that share one name. Begin finds the opening
 * row, records the scene as seen and counts its lines; Advance steps to the next row and draws it
 * against the one before, so that the portrait changes only where it must. After the last row the
 * scene ends through OnSkip, the same way as an early skip.
 */
#include "rewards/dialog.h"

#include <utility>

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "rewards/dialog_replay_popup.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr size_t kSpeakerLetters = 4;

// Null after a scene's last line.
const DialogData* LineAfter(const DialogData& line) {
    const DialogData* next = DialogData::GetEntity(line.Index + 1);
    return next && next->name == line.name ? next : nullptr;
}

void MoveTutorialOn(std::string_view endedScene) {
    if (endedScene == "Dia_0001") GameManager::instance->StartGuide();
    if (endedScene == "Dia_0002" || endedScene == "Dia_3001") GameManager::instance->NextGuide();
}

}  // namespace

void Dialog::Begin() {
    _data = DialogData::GetEntity(GameManager::instance->dialogId);
    // An id without a row falls back to row 0.
    if (!_data) _data = DialogData::GetEntity(0);

    // Read before RecordSeen adds the name, or a first showing would pass for a replay and OnSkip
    // would not move the tutorial on.
    _isReplay = DataManager::instance->HasSeenDialog(_data->name);
    _isRebirthDialog = DataManager::instance->isRebirthStart;
    if (!_isReplay) RecordSeen(_data->name);

    _nowCount = 1;
    _dialogCount = 0;
    for (const DialogData* line = _data; line; line = LineAfter(*line)) ++_dialogCount;
    progress->SetValue(0);
    Draw(nullptr);
}

void Dialog::RecordSeen(const std::string& id) {
    GameManager& hub = *GameManager::instance;
    DataManager::instance->dialogList.push_back(id);
    hub.SetDialogReplayNoti(true);
    if (hub.dialogReplayPopup->IsRunning()) hub.DialogReplayPopupRenewal();
    SDKManager::instance->LogEvent(id);
    Platform::Current().analytics.LogAppEvent(id);
}

void Dialog::Advance() {
    const DialogData* next = LineAfter(*_data);
    if (!next) return OnSkip();
    ++_nowCount;
    Draw(std::exchange(_data, next));
    widgets::PlayUi("Product");
}

void Dialog::Draw(const DialogData* previous) {
    const bool isFirst = previous == nullptr;
    const std::string& bust = _data->Image;
    bgImage->sprite = "story/" + _data->Bg;
    // Images with the same first four letters count as one speaker, who changes in place; another
    // speaker enters anew.
    if (isFirst || !previous->Image.starts_with(bust.substr(0, kSpeakerLetters))) {
        ShowPortrait(bust, Arrival::enter);
    } else if (previous->Image != bust) {
        ShowPortrait(bust, Arrival::change);
    }
    ShowName(Tr(_data->NameText), isFirst);
    ShowLine(TextManager::instance->Dialog(_data->Index), isFirst);

    _progressMotion.Kill();
    _progressMotion = tween::Value(*this, progress->value(), static_cast<float>(_nowCount) / _dialogCount,
                                   0.1, [this](float value) { progress->SetValue(value); })
                          .SetRealTime();
}

void Dialog::OnSkip() {
    if (!_isReplay) MoveTutorialOn(_data->name);
    if (_isRebirthDialog) PopupHandler::instance->OpenPopup("RebirthCount");
    TalkWindow::OnSkip();
}

}  // namespace tavern
