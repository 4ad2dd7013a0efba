/*
 * Builds the draw page: an introduction with the jade balance, a section for each side, and a
 * cover that stands in for the staff section until it is open. Each section gets a plate with
 * cards, gauge and buttons, and the parts that change later are handed to GatchaSection as
 * pointers. Touches on the draw buttons and the cover go to GatchaCardGet, the others to the
 * section.
 */
#include <fmt/format.h>

#include "cards/card_layouts.h"
#include "cards/card_look.h"
#include "cards/gatcha_card_get.h"
#include "cards/gatcha_section.h"
#include "flow/jade_balance.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/motions.h"
#include "widgets/popup.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr float kIntroHeight = 62;
constexpr float kSectionHeight = 348;
constexpr float kPictureHeight = 224;
constexpr float kSideBleed = -4;

// A small decorative card on a section's picture. Bob heights of opposite sign and times that
// differ by side keep the cards from moving in step.
struct FloatingCard {
    const char* number;
    Vec2 place;
    float tilt;
    float bob;
    std::array<float, 2> seconds;  // by SideIndex
};

constexpr FloatingCard kFloatingCards[] = {{"018", {-68, 18}, -14, 16, {1, 1.3f}},
                                           {"024", {68, 2}, 14, -16, {1.4f, 1.7f}},
                                           {"032", {0, 0}, 0, 16, {1.25f, 1.4f}}};

void AddFloatingCards(Node& fan, CardSide side) {
    for (const FloatingCard& floating : kFloatingCards) {
        // The key joins side and number, so the card table needs a row for each of the three
        // numbers on both sides.
        const GatchaCardData& row = CardRow(fmt::format("G_{}{}", side.Name(), floating.number));
        Node& card = fan.AddChild("Card").At(floating.place).Sized({84, 84});
        card.rotation = floating.tilt;
        Picture(card, DataManager::GetCardBgImageS(row.Grade));
        Picture(card.AddChild("Picture").Fill(8), CardPicture(row));
        card.Add<Bob>(floating.bob, floating.seconds[SideIndex(side.isBuild)]);
    }
}

// The plate of a side, with its picture and its name; returns the picture.
Node& AddPlate(Node& node, CardSide side) {
    // The side's index picks the slot: index 0 starts at 62, index 1 a section and a gap lower.
    // The cover uses the same sum and so lies exactly where the staff section does.
    const float top = kIntroHeight + SideIndex(side.isBuild) * (kSectionHeight + theme::kGap);
    Card(node.Top(top, kSectionHeight, kSideBleed, kSideBleed), theme::kWell);
    Node& picture = node.AddChild("Picture").Top(0, kPictureHeight);
    Picture(picture, side.isBuild ? "draw/tile_build" : "draw/tile_staff", Image::Fit::stretch);
    Text(picture.AddChild("Name").Box(20, 14, 300, 44),
         Tr("Gatcha_Name", Tr(fmt::format("Gatcha_{}", side.Name()))),
         {.size = 32, .color = theme::kLantern, .align = Align::left, .outline = true});
    return picture;
}

// The level text starts out empty, and what has to change later is stored in the section by
// pointer. The odds and reward buttons call the section itself, not the page.
void AddLevel(GatchaSection& self, Node& picture) {
    self.levelText = &Text(picture.AddChild("Level").Box(20, 68, 290, 32), {},
                           {.size = 23, .align = Align::left, .outline = true});
    self.slider = &Bar(picture.AddChild("Gauge").Box(18, 104, 290, 32), theme::kRose);
    TextButton(picture.AddChild("Odds").Box(18, 152, 136, 56), Tr("GInfo_Title"), Tone::plain,
               [&self] { self.CallPercent(); });

    self.rewardObj = &picture.AddChild("Reward").Box(172, 160, 136, 48);
    self.reward = Pill(*self.rewardObj, "pile/jade_1", theme::kBar).amount;
    Tappable(*self.rewardObj, [&self] { self.GetRewardCash(); });
    self.rewardObj->Add<Bob>(8, 1.2f);
    self.notification = &RedDot(*self.rewardObj);
}

void AddDrawButtons(GatchaSection& self, GatchaCardGet& page) {
    constexpr float kPitch = 186;
    const CardSide side = self.side;
    Node& row = self.node().AddChild("Draws").Bottom(14, 98);
    const auto add = [&](const char* name, DrawKind kind, Tone tone, auto onTouch) -> PushButton& {
        const CardDraw draw{side, kind};
        // The kind's number sets the place: 0, 1 and 2 land at -186, 0 and 186, which leaves 8
        // between buttons 178 wide. A change to the order of DrawKind would move the buttons.
        Node& node = row.AddChild(name).At({(static_cast<int>(kind) - 1) * kPitch, 0}).Sized({178, 98});
        PushButton& button = PriceButton(node, Tr("Gatcha_Get", draw.Count()), "ui/jade", tone,
                                         [&page, side, onTouch] { (page.*onTouch)(side.isBuild); });
        button.caption->size = theme::kNameSize;
        // Comes from the same Cost that Buy checks and Pay takes, so label and price cannot
        // differ.
        button.amount->SetText(std::to_string(draw.Cost()));
        return button;
    };
    self.gift = &add("Gift", DrawKind::gift, Tone::jade, &GatchaCardGet::OnTouchAd);
    self.adNoti = &RedDot(self.gift->node());
    add("Normal", DrawKind::normal, Tone::buy, &GatchaCardGet::OnTouchNormal);
    add("Big", DrawKind::big, Tone::selected, &GatchaCardGet::OnTouchBig);
    MirrorForArabic(row);
}

void AddGradeUpBanner(GatchaSection& self) {
    self.gradeUp = &self.node().AddChild("GradeUp").Hidden().At({0, 110});
    self.gradeUpBg = &self.gradeUp->AddChild("Band");
    Panel(*self.gradeUpBg, theme::kRose, 0).SetOutline(4, theme::kLantern);
    Node& words = self.gradeUp->AddChild("Words");
    self.gradeUpObj = &words;
    Picture(words.AddChild("Emblem").At({-230, 0}).Sized({104, 104}), self.side.Emblem());
    self.gradeBefore = &Text(words.AddChild("Before").At({-76, -16}).Sized({160, 44}), {},
                             {.size = 30, .align = Align::end, .outline = true});
    // Right-to-left text needs the arrow's picture turned as well as the words' places mirrored.
    Picture(words.AddChild("Arrow").At({32, -16}).Sized({36, 36}), "ui/arrow").flipX = IsRightToLeft();
    self.gradeAfter = &Text(words.AddChild("After").At({110, -17}).Sized({100, 56}), {},
                            {.size = 40, .color = theme::kLantern, .align = Align::start, .outline = true});
    Text(words.AddChild("Context").At({30, 23}).Sized({420, 30}),
         Tr(fmt::format("Gatcha_GradeUp{}", self.side.Letter())), {.outline = true});
    MirrorForArabic(words);
}

GatchaSection& AddSection(Node& body, CardSide side, GatchaCardGet& page) {
    auto& self = body.AddChild(side.Name()).Add<GatchaSection>(side);
    // The plate comes first, because the floating cards and the gauge are children of the picture
    // it returns.
    Node& picture = AddPlate(self.node(), side);
    AddFloatingCards(picture.AddChild("Cards").Pin(anchor::topLeft, {446, 88}, {}), side);
    AddLevel(self, picture);
    AddDrawButtons(self, page);
    AddGradeUpBanner(self);
    return self;
}

Node& AddCover(Node& body, GatchaCardGet& page) {
    Node& cover = body.AddChild("Cover");
    AddPlate(cover, CardSide{false});
    Card(cover.AddChild("Veil").Fill(), theme::kDim.WithAlpha(0.55f));
    Node& lock = cover.AddChild("Lock").Sized({130, 130});
    Picture(lock, "ui/lock");
    lock.Add<Bob>();
    Text(cover.AddChild("Hint").Bottom(24, 70, 30, 30), Tr("Gatcha_Covered"),
         {.color = theme::kMuted, .wrap = true});
    // The whole cover is one button, so a touch anywhere on it brings up the message.
    cover.Add<Button>().onClick.Subscribe(page, [&page] { page.OnTouchCover(); });
    return cover;
}

}  // namespace

// Sets the sections and the cover only. The page also uses handEffect and gatchaResult without a
// null check, so both must be set before the first draw.
GatchaCardGet& BuildGatchaCardGet(Node& host) {
    auto popup =
        Popup(host, "GatchaCardGet", {.title = "Gatcha_Title", .width = 616, .height = 878, .dark = true});
    auto& self = popup.Add<GatchaCardGet>();

    Node& intro = popup.body.AddChild("Intro").Top(0, kIntroHeight - 6);
    // The 166 on the right is the balance's width of 154 and 12 of space.
    Text(intro.AddChild("Context").Fill({.right = 166}), Tr("Gatcha_Context"),
         {.size = 20, .color = theme::kMuted, .align = Align::start, .wrap = true});
    BuildJadeBalance(intro.AddChild("Jade").Pin(anchor::right, {}, {154, 42}));
    MirrorForArabic(intro);

    for (const bool isBuild : {true, false}) {
        self.sections[SideIndex(isBuild)] = &AddSection(popup.body, CardSide{isBuild}, self);
    }
    self.guardianCover = &AddCover(popup.body, self);
    return self;
}

}  // namespace tavern
