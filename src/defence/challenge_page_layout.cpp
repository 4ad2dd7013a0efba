/*
 * Builds the challenge page from top to bottom around one HurdleMain component, which keeps
 * pointers to the nodes and texts it works with later. BuildHurdlePage makes the page and the
 * component first, because the section builders hang their nodes under the box they are given and
 * store their handles in that component. Stage number, reward, life and power get no value here.
 * Buttons either open a popup by name or call back into the component; the manual, upgrade, auto
 * and start nodes are collected in `buttons` in that order, while the stage arrows are not.
 */
#include "defence/challenge_layouts.h"
#include "defence/hurdle_popups.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "widgets/motions.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

// Only the pointer is captured, so `popup` has to outlive the button; the callers pass string
// literals.
OnClick Opens(const char* popup) {
    return [popup] {
        PlayUi("Btn");
        PopupHandler::instance->OpenPopup(popup);
    };
}

// Three wisps a second, living 2.75 seconds on average, keep about eight in the air at once.
ParticleSystem& Wisps(Node& node) {
    return node.Add<ParticleSystem>(ParticleSettings{.sprites = {"fx/wisp"},
                                                     .rate = 3,
                                                     .looping = true,
                                                     .lifetime = {2, 3.5f},
                                                     .speed = {25, 55},
                                                     .angle = {-110, -70},
                                                     .size = {16, 32},
                                                     .fadeIn = 0.25f,
                                                     .fadeOut = 0.4f});
}

// Velka and Zeze square up before the fox's inn.
void BuildIllustration(HurdleMain& self, Node& frame) {
    constexpr Vec2 kFigure{250, 288};
    Node& view = frame.AddChild("View").Fill(3);
    // The inn is 426 tall in a frame of 326, and the figures reach 14 and 10 units past the sides,
    // so the view has to clip them.
    view.clips = true;
    Node& back = view.AddChild("Inn").At({0, 22}).Sized({568, 426});
    Picture(back, "story/fox_inn");
    back.Add<Bob>(12.0f, 3.0f);
    self.idleParticle = &Wisps(view.AddChild("Wisps").Bottom(0, 160));

    Node& front = view.AddChild("Rivals").Fill();
    front.Add<Bob>(4.0f, 3.0f);
    Picture(front.AddChild("Velka").Pin(anchor::bottomLeft, {-14, 52}, kFigure), "velka/point");
    Picture(front.AddChild("Zeze").Pin(anchor::bottomRight, {10, 52}, kFigure), "zeze/taunt").flipX = true;

    // Added after the view to cover its edges, and hollow so that the picture shows through. The
    // manual button hangs from the frame rather than the view, which keeps it out of the clipping.
    Panel(frame.AddChild("Rim").Fill(-1), theme::kWhite, 12).SetOutline(6, theme::kWood).hollow = true;
    Node& manual = frame.AddChild("Manual").Box(12, 12, 52, 52);
    IconButton(manual, "ui/question", Opens("HurdleManual"));
    self.buttons.push_back(&manual);
}

void BuildStagePicker(HurdleMain& self, Node& picker) {
    constexpr float kArrow = 64;
    Node& arrows = picker.AddChild("Arrows").Sized({picker.Size().x, kArrow});
    Stepper(arrows, [&self](bool isNext) { self.OnTouch(isNext); });

    // Leaves 64 units at each end for an arrow, and 12 more as a gap.
    self.stageT = &picker.AddChild("Stage").Fill({kArrow + 12, 0, kArrow + 12, 0});
    self.stageBg = &Card(*self.stageT, theme::kRow);
    Node& prize = self.stageT->AddChild("Prize").Pin(anchor::right, {-12, 0}, {214, 112});
    Node& word = self.stageT->AddChild("Word").Box(10, 14, 172, 30);
    Node& number = self.stageT->AddChild("Number").Box(10, 44, 172, 80);
    // Called once the three blocks are placed and before anything is put inside them.
    MirrorForArabic(*self.stageT);
    Text(word, Tr("Hurdle_Ingame_Stage"), {.size = theme::kNameSize});
    self.stageNum = &Text(number, {}, {.size = 60, .outline = true});
    self.rewardT = &prize.AddChild("Reward").Fill();
    self.reward = BuildHurdleReward(*self.rewardT);
}

void BuildValues(HurdleMain& self, Node& area) {
    constexpr float kButtonWidth = 164;
    // The rows end one gap short of the button. In the 104 units the page gives this area, two
    // rows of 48 leave 8 between them.
    constexpr float kRight = kButtonWidth + theme::kGap;
    Node& life = area.AddChild("Life").Top(0, 48, 0, kRight);
    Node& power = area.AddChild("Power").Bottom(0, 48, 0, kRight);
    Node& upgrade = area.AddChild("Upgrade").Pin(anchor::right, {}, {kButtonWidth, area.Size().y});
    MirrorForArabic(area);
    self.lifeText = NameValueRow(life, Tr("Hurdle_Life"), false).value;
    self.atkText = NameValueRow(power, Tr("StateAtkName"), false).value;

    Node& face = *BlankButton(upgrade, Tone::buy, Opens("HurdleUpgrade")).face;
    Picture(face.AddChild("Icon").Top(9, 48), "ui/wall");
    Text(face.AddChild("Caption").Bottom(3, 32, 6, 6), Tr("Hurdle_Upgrade"), {.outline = true});
    self.buttons.push_back(&upgrade);
}

void BuildTickets(HurdleMain& self, Node& tray) {
    Panel(tray, theme::kBar);
    const int count = DataManager::instance->hTicketMax + HurdleBonus::kExtraTickets;
    // Slots are centred on the tray and move closer once 100 units each would not fit. Four slots
    // at full pitch sit at -150, -50, 50 and 150, each 86 wide with 14 between.
    const float pitch = std::min(100.0f, (tray.Size().x - 2 * theme::kMargin) / count);
    for (int i = 0; i < count; ++i) {
        Node& slot = tray.AddChild("Slot").At({(i - (count - 1) / 2.0f) * pitch, 0}).Sized({pitch - 14, 80});
        // A faint grey ticket always marks the slot. Only the coloured copy over it, hidden at
        // first, goes into `tickets`, so showing or hiding those entries is enough to display a
        // count.
        Image& empty = Picture(slot, "ui/ticket");
        empty.grey = true;
        empty.color.a = 0.14f;
        self.tickets.push_back(&Picture(slot.AddChild("Ticket").Fill().Hidden(), "ui/ticket").node());
    }
    MirrorForArabic(tray);
}

// A price button without a price: the label meant for the amount carries the translated caption
// beside the ticket icon.
PushButton& TicketButton(HurdleMain& self, Node& node, const char* key, Tone tone, OnClick onClick) {
    PushButton& button = PriceButton(node, {}, "ui/ticket", tone, std::move(onClick));
    button.amount->SetText(Tr(key));
    button.amount->size = 26;
    self.buttons.push_back(&node);
    return button;
}

}  // namespace

// Both texts start empty and are handed back for the caller to fill. The heights add up to 112 (6
// + 46 + 52 + 8), just what the stage picker gives this box.
HurdleRewardView BuildHurdleReward(Node& node) {
    Panel(node, theme::kBar.WithAlpha(0.55f), 14);
    return {&Text(node.AddChild("Name").Top(6, 46, 8, 8), {}, {.size = 19, .wrap = true}),
            IconAndAmount(node.AddChild("Jade").Bottom(8, 52, 8, 8), "ui/jade", {.size = 34, .outline = true})
                .amount};
}

void BuildHurdlePage(GameManager& hub) {
    PopupFrame page = Page(*hub.screen.subPages, "HurdleMain", "Hurdle_Title");
    // The button callbacks capture this reference, so the component must live as long as they do;
    // it sits on the page that holds them.
    auto& self = *(hub.hurdleMain = &page.Add<HurdleMain>());
    Node& body = page.body;

    BuildIllustration(self, body.AddChild("Illustration").Top(6, 326));
    // Covers the whole body, so the offsets below are measured from the top of the page. The
    // illustration and the footer buttons stay outside it.
    self.middleT = &body.AddChild("Middle").Fill();
    Text(self.middleT->AddChild("Context").Top(338, 68, 6, 6), Tr("Hurdle_Context"),
         {.size = 19, .color = theme::kMuted, .wrap = true});
    BuildStagePicker(self, self.middleT->AddChild("Picker").Top(412, 136));
    BuildValues(self, self.middleT->AddChild("Values").Top(564, 104));
    BuildTickets(self, self.middleT->AddChild("Tickets").Top(684, 94));

    self.autoBtn = &TicketButton(self, FooterSlot(body, "Auto", 0, 2), "Hurdle_Auto", Tone::plain,
                                 [&self] { self.OnAuto(); });
    Node& start = FooterSlot(body, "Start", 1, 2);
    self.startBtn =
        &TicketButton(self, start, "Hurdle_Start", Tone::selected, [&self] { self.OnStart(false); });
    self.startParticle = &Sparkles(start.AddChild("Sparkles"), 30, 260);
}

}  // namespace tavern
