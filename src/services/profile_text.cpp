/*
 * Joins the lifetime counters held by DataManager into one block of text and hands it to the label
 * in a single call. The values are read when the component is enabled, so a counter that changes
 * while the screen is open shows its new value only after the next enable.
 */
#include "services/profile_text.h"

#include <fmt/format.h>

#include "engine/text/label.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"

namespace tavern {

void ProfileText::OnEnable() {
    constexpr size_t kLinesPerGroup = 3;
    const DataManager& data = *DataManager::instance;
    // The order here is the order on the screen, and groups go by position, so an inserted entry
    // shifts the later ones across group borders. The rebirth total prints up to 15 significant
    // digits, so 1234567 appears without decimals or an exponent.
    const std::pair<const char*, std::string> lines[] = {
        {"터치로 호떡을 생산한 횟수: ", std::to_string(data.ach_touchCount)},
        {"최고 초당 호떡 생산량: ", GoldStringChanger::GetGoldString(data.ach_bestIncGold)},
        {"최고 누적 호떡량: ", GoldStringChanger::GetGoldString(data.ach_bestGetGold)},
        {"산신령을 잡은 횟수: ", std::to_string(data.ach_touchRewardAd)},
        {"산신령의 덤을 받은 횟수: ", std::to_string(data.ach_watchRewardAd)},
        {"누적 접속일: ", std::to_string(data.ach_playDayCount)},
        {"누적 접속시간: ", GoldStringChanger::GetTimeString(data.ach_playTimer)},
        {"최고 도달 스테이지: ", std::to_string(data.ach_bestStageNum)},
        {"손님을 대접한 횟수: ", std::to_string(data.ach_enemyCount)},
        {"최고 업그레이드 해금 수: ", std::to_string(data.ach_upgradeCount)},
        {"누적 환생 횟수: ", std::to_string(data.ach_rebirthCount)},
        {"누적 환생 포인트 합계: ", fmt::format("{:.15G}", data.ach_accumulateRebirthPoint)},
        {"최고 시설/ 종업원 레벨 합계: ", std::to_string(data.ach_lvUpCountAdd)},
        {"완료한 달성과제: ", std::to_string(data.ach_complateAchCount)},
        {"지금까지 획득했던 비취: ", std::to_string(data.ach_bestGetCash)}};

    std::string block;
    for (size_t i = 0; i < std::size(lines); ++i) {
        // With three lines to a group, entries 3, 6, 9 and 12 follow a blank line. Entry 0 would
        // also divide evenly, so it is left out to keep the block from starting with one.
        if (i > 0) block += i % kLinesPerGroup == 0 ? "\n\n" : "\n";
        block += lines[i].first + lines[i].second;
    }
    _text.SetText(block);
}

}  // namespace tavern
