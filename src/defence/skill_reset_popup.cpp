/*
 * Builds the popup that sells a skill reset and runs the purchase. OnEnable works out the price
 * and fills the labels, and the buy button leads to OnTouch, which asks Pay to refuse or take the
 * jade. Only after a payment does it use up a reset, clear the timers and close the popup.
 * `_resetCash` links the two halves: the price shown is the price charged.
 */
#include "defence/skill_reset_popup.h"

#include <fmt/format.h>

#include "flow/game_manager.h"
#include "flow/jade_balance.h"
#include "flow/popup_host.h"
#include "production/build_state.h"
#include "services/btn_call_cash_popup.h"
#include "state/data_manager.h"
#include "widgets/motions.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

// The price follows the resets left: 3 left cost 5, 2 left cost 15 and the last one 25. With 0
// left the popup also shows 25, but Pay refuses before charging.
int PriceWith(int resetsLeft) {
    return resetsLeft == 3 ? 5 : resetsLeft == 2 ? 15 : 25;
}

bool IsAnySkillBusy(DataManager& data) {
    for (int index = 0; index < kSkillCount; ++index) {
        if (data.SkillOnTimer(index) > 0 || data.SkillOffTimer(index) > 0) return true;
    }
    return false;
}

void BuildSkillParade(Node& area) {
    constexpr float kPitch = 108;
    for (int index = 0; index < kSkillCount; ++index) {
        // Counts from the middle of the row, so the badges stay centred whatever the count: four
        // would stand at -162, -54, 54 and 162.
        const float place = static_cast<float>(index) - (kSkillCount - 1) / 2.0f;
        Node& badge = area.AddChild("Skill").At({place * kPitch, 0}).Sized({92, 92});
        widgets::Card(badge, theme::kRow, Shape::kRound);
        widgets::Picture(badge.AddChild("Icon").Fill(13), fmt::format("ui/skill_{}", index + 1));
        badge.Add<Bob>(6.0f, 0.8f + 0.09f * static_cast<float>(index));
    }
}

}  // namespace

void SkillResetPopup::Awake() {
    contextText2->SetText(Tr("SkillReset_Tomorrow", GameManager::instance->GetResetTimeStirng()));
}

void SkillResetPopup::OnEnable() {
    const DataManager& data = *DataManager::instance;
    // Fixed until the popup is next enabled; Pay does not work it out again.
    _resetCash = PriceWith(data.skillResetCount);
    btn_cashAmount->SetText(std::to_string(_resetCash));
    countAmountText->SetText(fmt::format("{} / {}", data.skillResetCount, data.skillResetCountMax));
    getJade->CheckBtn();
}

// A refusal explains itself.
bool SkillResetPopup::Pay() {
    DataManager& data = *DataManager::instance;
    // The count is tested first, so a player with no resets left and no busy skill is told about
    // the count. Both tests come before the charge, so a refusal costs nothing.
    const char* refusal = data.skillResetCount <= 0 ? "Noti_NoCount"
                          : !IsAnySkillBusy(data)   ? "Noti_AllSkillReset"
                                                    : nullptr;
    if (refusal) {
        GameManager::instance->Noti(Tr(refusal));
        return false;
    }
    // A negative amount takes jade. When that fails no notice is raised here; the jade button is
    // set instead.
    const bool isPaid = data.GetCash(-_resetCash);
    if (!isPaid) getJade->SetBtn();
    return isPaid;
}

void SkillResetPopup::OnTouch() {
    // Declared first so that the payment, the lowered count and the reset all fall within its
    // lifetime.
    const DataManager::SaveTogether together;
    if (!Pay()) return widgets::PlayUi("Btn");
    GameManager& hub = *GameManager::instance;
    widgets::PlayUi("Upgrade");
    hub.Noti(Tr("Noti_SkillResetOn"));
    --DataManager::instance->skillResetCount;
    hub.buildState->SkillCooltimeResetTouch();
    SubPageHandler::instance->ClosePopup();
}

void BuildSkillResetPopup(Node& host) {
    using namespace widgets;
    auto popup = Popup(host, "SkillReset", {.title = "SkillReset_Title", .height = 570});
    // Awake and OnEnable use the label and button pointers without a null test, so all of them
    // must be set before either runs.
    auto& self = popup.Add<SkillResetPopup>();
    Node& body = popup.body;

    BuildSkillParade(body.AddChild("Skills").Top(16, 100));
    Paragraph(body.AddChild("Context").Top(122, 88), Tr("SkillReset_Context"));
    self.countAmountText = NameValueRow(body.AddChild("Count").Top(216, 50), Tr("Cash_AdCount")).value;
    self.contextText2 = &Text(body.AddChild("Tomorrow").Top(270, 46), {},
                              {.size = theme::kSmallSize, .color = theme::kWood, .wrap = true});
    Node& balance = body.AddChild("Balance").Top(319, 52);
    BuildJadeBalance(balance.AddChild("Jade").Sized({160, 42}));
    self.getJade = &BuildBtnCallCashPopup(balance);

    TextButton(FooterSlot(body, "Cancel", 0, 2), Tr("Btn_Cancle"), Tone::plain,
               [] { SubPageHandler::instance->ClosePopup(); });
    self.btn_cashAmount = PriceButton(FooterSlot(body, "Buy", 1, 2), {}, "ui/jade", Tone::jade, [&self] {
                              self.OnTouch();
                          }).amount;
}

}  // namespace tavern
