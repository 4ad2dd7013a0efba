/*
 * Builds the popup for one card and gives GatchaInfo the pointers through which it fills the popup
 * later. The card's name, grade, level and pictures start out empty here, as do the captions of
 * both footer buttons, so nothing shows for them until the component has written its data. From
 * top to bottom come the showcase, the copies bar, the effect, the two bonus rows and the buttons,
 * which call back into OnEnhance and OnEquip.
 */
#include "cards/card_layouts.h"
#include "cards/gatcha_card_list.h"
#include "cards/gatcha_info.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr float kShowcaseHeight = 400;

void AddShowcase(GatchaInfo& self, Node& showcase) {
    self.textBGI = &Card(showcase, theme::kBar);
    Node& rays = showcase.AddChild("Rays").At({0, -30}).Sized({380, 380});
    self.rays = &Picture(rays, "fx/rays");
    rays.Add<SpinEffect>(14);

    Node& card = showcase.AddChild("Card").At({0, -34}).Sized(GatchaCardList::kSize * 1.9f);
    self.bgI = &Picture(card);
    // The bobbing sits on the picture alone, so the card behind it and the level below it keep
    // still.
    Node& picture = card.AddChild("Picture").Box(15, 32, 182, 182);
    self.iconI = &Picture(picture);
    picture.Add<Bob>(7, 1.4f);
    self.lvText = &Text(card.AddChild("Level").Box(18, 219, 176, 44), {}, {.size = 30});
    self.sparkles = &Sparkles(card.AddChild("Sparkles"), 26, 220);

    Node& grade = showcase.AddChild("Grade").Pin(anchor::topLeft, {12, 12}, {136, 38});
    self.gradeI = &Card(grade, theme::kWhite, Shape::kRound);
    self.gradeText = &Text(grade.AddChild("Name").Fill({10, 0, 10, 0}), {}, {.size = 20, .outline = true});
    self.context =
        &Text(showcase.AddChild("Context").Bottom(8, 78, 20, 20), {}, {.outline = true, .wrap = true});
}

}  // namespace

void BuildGatchaInfo(Node& host, GatchaMain& collection) {
    auto popup = Popup(host, "GatchaInfo", {.height = 822});
    auto& self = popup.Add<GatchaInfo>(collection);
    Node& body = popup.body;
    self.nameText = &popup.title;
    AddShowcase(self, body.AddChild("Showcase").Top(4, kShowcaseHeight));

    Node& copies = body.AddChild("Copies").Top(kShowcaseHeight + 16, 36, 60, 60);
    self.expSlider = &Bar(copies);
    self.expSlider->text->size = theme::kNameSize;
    self.notiUpgrade = &AddUpgradeArrow(copies, anchor::right, {40, 2});

    self.effect = IconAndAmount(body.AddChild("Effect").Top(kShowcaseHeight + 64, 38), {},
                                {.size = 23, .color = theme::kInk});
    // The flag doubles as the index: bonuses[0] is the equipped row and bonuses[1] the owned one.
    // Their tops are 400 + 110 = 510 and 400 + 168 = 568, which leaves a gap of 6 between rows 52
    // high.
    for (const bool isGet : {false, true}) {
        Node& row =
            body.AddChild(isGet ? "Owned" : "Equipped").Top(kShowcaseHeight + (isGet ? 168 : 110), 52);
        Label* value = NameValueRow(row, Tr(isGet ? "CardInfo_Get" : "CardInfo_Equip")).value;
        value->size = 26;
        self.bonuses[isGet] = {.isGet = isGet, .text = value};
    }

    self.enhanceBtn =
        &TextButton(FooterSlot(body, "Enhance", 0, 2), {}, Tone::jade, [&self] { self.OnEnhance(); });
    self.setText =
        TextButton(FooterSlot(body, "Equip", 1, 2), {}, Tone::buy, [&self] { self.OnEquip(); }).caption;
}

}  // namespace tavern
