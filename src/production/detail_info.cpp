/*
 * Fills a popup with the factors behind one row's income or serving power. Each time it is
 * enabled, DataDraw hides the old lines, reuses them by index and adds those that are lacking,
 * then sizes the window to the number shown. A line's texts and its node are found by the same
 * index, so list must hold nothing but these lines.
 */
#include "production/detail_info.h"

#include "flow/popup_host.h"
#include "production/bonus_percent.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"

namespace tavern {
namespace {

constexpr float kLineHeight = 50;
constexpr float kLinePitch = kLineHeight + 6;
constexpr float kEmptyHeight = 204;
// The one entry that is added to the income instead of multiplying it.
constexpr std::string_view kTapShareKey = "InfoP_B_Cps";

std::string BonusText(std::string_view key, const BigAmount& value) {
    if (key == kTapShareKey) return InReadingOrder({"+", GoldStringChanger::GetGoldString(value)});
    return InReadingOrder({GoldStringChanger::GetGoldString(BonusPercent(value)), "%"});
}

}  // namespace

void DetailInfo::DataDraw() {
    DataManager& data = *DataManager::instance;
    const std::string& dataName = PopupHandler::instance->dataName;
    for (const auto& line : list->children()) line->SetActive(false);

    size_t shown = 0;
    // A name that starts with E is a facility or the stand; other names are looked up as staff.
    for (const auto& [key, value] :
         dataName.starts_with('E') ? data.GetBuildData(dataName) : data.GetGuardianData(dataName)) {
        // The first entry is the base amount and shows whatever its value. Later ones show only
        // above 1, since a multiplier of 1 changes nothing; a skipped entry takes no index, so the
        // lines stay without gaps.
        if (shown == 0) {
            ShowLine(shown++, key, GoldStringChanger::GetGoldString(value));
        } else if (value > 1) {
            ShowLine(shown++, key, BonusText(key, value));
        }
    }
    // Three lines give 204 + 3 * 56 = 372.
    window->size.y = kEmptyHeight + kLinePitch * static_cast<float>(shown);
}

void DetailInfo::ShowLine(size_t index, const std::string& key, const std::string& amount) {
    // Indices arrive in order from 0, so at most one line is lacking at a time.
    if (index == _lines.size()) {
        Node& line = list->AddChild("Line").Hidden().Top(kLinePitch * static_cast<float>(index), kLineHeight);
        _lines.push_back(widgets::NameValueRow(line));
        if (index == 0) line.Get<Shape>()->color = theme::kLantern;
    }
    _lines[index].name->SetText(InReadingOrder({Tr(key), ":"}));
    _lines[index].value->SetText(amount);
    Node& line = *list->children()[index];
    line.name = key;
    line.SetActive(true);
}

void BuildDetailInfo(Node& host) {
    auto popup = widgets::Popup(host, "DetailInfo", {.title = "Info_Detail", .width = 540});
    auto& self = popup.Add<DetailInfo>();
    self.window = &popup.window;
    self.list = &popup.body.AddChild("Factors").Fill({.top = 6});
    widgets::TextButton(widgets::FooterSlot(popup.body, "Done"), Tr("Btn_Close"), widgets::Tone::plain,
                        [] { PopupHandler::instance->ClosePopup(); });
}

}  // namespace tavern
