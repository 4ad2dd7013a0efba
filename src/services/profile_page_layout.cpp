/*
 * Builds the profile card and its panels and connects them to the ProfilePage component.
 * BuildProfile is the way in: it makes the page and the card, then has the parts added in drawing
 * order, with the window's ground first and the panels last. The builders fill three kinds of
 * links in the component: pointers to labels and nodes it updates, `bg` for what takes the chosen
 * colour, and `controls` for what must vanish from a picture. Several positions are worked out
 * from the card's width less its margins, 628 - 2 * 18 = 592.
 */
#include "engine/ui/text_field.h"
#include "flow/game_manager.h"
#include "services/notice_layout.h"
#include "services/profile_page.h"
#include "services/profile_text.h"
#include "services/settings_layouts.h"
#include "tables/text_manager.h"
#include "widgets/motions.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr Vec2 kCardSize{628, 930};
constexpr float kCardMargin = 18;
constexpr float kHeadHeight = 132;
constexpr float kWindowHeight = 390;
// Further than any screen's edge.
constexpr float kBeyond = 1000;

// The coloured ground is four sheets and a rim around the hole through which the tavern shows.
void BuildWindow(Node& window, ProfilePage& self) {
    // The window must have its final size by now, because the sheets are placed from it once.
    const Vec2 size = window.Size();
    // Above, below, left and right of the window, in its own coordinates. The upper and lower
    // sheets take the full width. The side sheets reach 18 past the window at both ends and so
    // overlap them, which can't be seen as they share one colour.
    const Rect sheets[] = {{-kBeyond, -kBeyond, size.x + 2 * kBeyond, kBeyond},
                           {-kBeyond, size.y, size.x + 2 * kBeyond, kBeyond},
                           {-kBeyond, -kCardMargin, kBeyond, size.y + 2 * kCardMargin},
                           {size.x, -kCardMargin, kBeyond, size.y + 2 * kCardMargin}};
    for (const Rect& at : sheets)
        self.bg.push_back(&Panel(window.AddChild("Ground").Box(at.x, at.y, at.w, at.h), {}, 0).color);

    constexpr float kRim = 14;
    // The inset is 2 - 14 = -12, so the rim reaches 12 beyond the window on each side. Its radius
    // is larger than the window's by its own width, so the inner curve follows the window's
    // corner.
    Shape& rim = Panel(window.AddChild("Rim").Fill(2 - kRim), theme::kWhite, theme::kCorner + kRim);
    rim.SetOutline(kRim, {}).hollow = true;
    // A hollow shape shows its outline, so that is the colour to change here, not the fill as with
    // the sheets.
    self.bg.push_back(&rim.outlineColor);
    Panel(window.AddChild("Edge").Fill(), theme::kInk).SetOutline(4, theme::kInk).hollow = true;
}

// Clouds over the ground, where a wide or a tall screen leaves room beside the card.
void BuildClouds(Node& card) {
    // Measured from the card's middle. The card reaches 314 sideways and 465 up and down, and each
    // spot is beyond one of these.
    constexpr Vec2 kSpots[] = {{-375, -430}, {-385, -120}, {-372, 230}, {-380, 480},
                               {380, -470},  {374, -230},  {386, 90},   {376, 380},
                               {-230, -560}, {240, -570},  {-60, -650}, {-250, -700},
                               {190, -690},  {-200, 630},  {60, 700},   {250, 620}};
    for (const Vec2 spot : kSpots) {
        Node& cloud = card.AddChild("Cloud").At(spot).Sized({130, 80});
        // Mostly transparent, so the clouds take on the ground's colour when it changes.
        Picture(cloud, "scroll/cloud").color.a = 0.3f;
    }
}

void BuildColorButton(Node& window, ProfilePage& self) {
    Node& button = window.AddChild("Color").Pin(anchor::topRight, {-14, 14}, {58, 58});
    Card(button, theme::kCream, Shape::kRound);
    Tappable(button, [&self] { self.ChangeBgColor(); });
    const std::pair<Vec2, Color> dabs[] = {
        {{0, -10}, theme::kRose}, {{-10, 7}, theme::kAmber}, {{10, 7}, theme::kIncome}};
    for (const auto& [place, color] : dabs)
        Card(button.AddChild("Dab").At(place).Sized({22, 22}), color, Shape::kRound).outlineWidth = 2;
    self.controls.push_back(&button);
}

void BuildBubble(Node& window, ProfilePage& self) {
    // The insets keep the floating gift inside the window. It is 104 wide, so from its centre it
    // needs 52: at the right it stops 130 - 52 = 78 from the edge, clear of the colour button,
    // which ends at 72. At the top, 90 - 52 - 30 for the float leaves 8.
    self.bubble = &window.AddChild("GiftArea").Fill({80, 90, 130, 100}).AddChild("Place");
    // Three nodes, one for each job: the outer takes the random place, this one the floating, and
    // the gift inside the picture and the tap. The tween can then work around zero wherever the
    // bubble stands.
    self.bubbleBtn = &self.bubble->AddChild("Float");
    Node& gift = self.bubbleBtn->AddChild("Gift").Sized({104, 104});
    Picture(gift, "pond/bubble");
    Picture(gift.AddChild("Jade").Fill(24), "ui/jade");
    Tappable(gift, [&self] { self.GetReward(); });
    // ShowControls changes `visible`, while SetBubbleBtn uses SetActive. A gift already taken
    // therefore stays away when the controls return after a picture.
    self.controls.push_back(self.bubble);
}

// Drawn upright and then turned by 45 degrees as a whole. The tip is a square on its corner; the
// shaft is added later and covers its upper half, which leaves a triangle.
Node& Pencil(Node& box) {
    Node& pencil = box.AddChild("Edit").Pin(anchor::right, {-12, 0}, {30, 30});
    pencil.rotation = 45;
    Node& point = pencil.AddChild("Point").At({0, 11}).Sized({11, 11});
    point.rotation = 45;
    Panel(point, theme::kInk, 1);
    Card(pencil.AddChild("Shaft").At({0, -3}).Sized({14, 28}), theme::kAmber, 3).outlineWidth = 2;
    Card(pencil.AddChild("Eraser").At({0, -14}).Sized({14, 10}), theme::kRose, 3).outlineWidth = 2;
    return pencil;
}

// Three columns fill the width of 592: the emblem to 104, the name from 114 to 426 and the best
// day from 436 to 592.
void BuildHead(Node& head, ProfilePage& self) {
    Node& emblem = head.AddChild("Emblem").Box(0, 16, 104, 104);
    Card(emblem, theme::kCream, Shape::kRound);
    Tappable(emblem, [] { PlayUi("Btn"); });
    self.goldIcon = &Picture(emblem.AddChild("Hotteok").Fill(12));

    Node& name = head.AddChild("Name").Box(114, 18, 312, 60);
    self.nameInput = &InputBox(name, 28);
    self.nameInput->hint().SetText(Tr("Profile_BaseName"));
    // Selecting the field hides the pencil, and the end of editing stores the text. Both
    // subscriptions are tied to the component.
    self.nameInput->onSelect.Subscribe(self, [&self] { self.ChangeName(); });
    self.nameInput->onEndEdit.Subscribe(self, [&self] { self.SetName(); });
    // The pencil is also a control, so a card without a name is photographed without it.
    self.controls.push_back(self.editIcon = &Pencil(name));
    self.rebirthText = &Text(head.AddChild("Generation").Box(114, 82, 312, 38), {},
                             {.size = theme::kNameSize, .outline = true});

    Node& best = head.AddChild("BestDay").Box(436, 18, 156, 100);
    Card(best, theme::kLantern);
    Text(best.AddChild("Caption").Top(10, 32, 10, 10), Tr("Profile_BestStage"),
         {.size = theme::kSmallSize, .color = theme::kWood});
    self.bestStageText =
        &Text(best.AddChild("Value").Bottom(12, 46, 10, 10), {}, {.size = 30, .color = theme::kInk});
    MirrorForArabic(head);
}

// Tiles go in two columns, left to right and then down. Index 3 gives column 1 and row 1, so x =
// 14 + 286 = 300 and y = 52 + 72 = 124. It ends at 578, which leaves the same 14 at the right as
// at the left.
Label& Record(Node& sheet, const char* name, int index, Sprite icon, std::string_view key) {
    const int column = index % 2;
    const int row = index / 2;
    Node& tile = sheet.AddChild(name).Box(14 + column * 286, 52 + row * 72, 278, 65);
    Panel(tile, theme::kPaper, theme::kButtonCorner);
    Picture(tile.AddChild("Icon").Pin(anchor::left, {8, 0}, {48, 48}), std::move(icon));
    Text(tile.AddChild("Caption").Top(4, 24, 64, 8), Tr(key),
         {.size = 16, .color = theme::kWood, .align = Align::start});
    Label& value = Text(tile.AddChild("Value").Bottom(4, 34, 64, 8), {},
                        {.size = theme::kNameSize, .color = theme::kInk, .align = Align::start});
    MirrorForArabic(tile);
    return value;
}

// Lines start at 197, just below the second row of tiles, which ends at 124 + 65 = 189. A third
// row of tiles would run into them.
Label& Deed(Node& sheet, const char* name, int index, Sprite icon) {
    Node& line = sheet.AddChild(name).Top(197 + index * 35, 34, 30, 20);
    Picture(line.AddChild("Icon").Pin(anchor::left, {}, {31, 31}), std::move(icon));
    Label& text = Text(line.AddChild("Text").Fill({48, 0, 0, 0}), {},
                       {.size = 20, .color = theme::kInk, .align = Align::start});
    MirrorForArabic(line);
    return text;
}

void BuildRecords(Node& sheet, ProfilePage& self) {
    Card(sheet, theme::kCream);
    Text(sheet.AddChild("Heading").Top(8, 40, 22, 22), Tr("Profile_Option"),
         {.size = theme::kNameSize, .color = theme::kWood, .align = Align::start});
    // The index sets the place, so numbers must not repeat within the tiles or within the lines
    // below. The two groups count separately from 0.
    self.bestGoldText = &Record(sheet, "BestHotteok", 0, "ui/hotteok", "Profile_BestGold");
    self.bestIncText = &Record(sheet, "BestIncome", 1, "ui/arrow_up", "Profile_BestIncome");
    self.cashText = &Record(sheet, "JadeEarned", 2, "ui/jade", "Profile_Cash");
    self.giftsText = &Record(sheet, "Gifts", 3, "ui/gift", "Profile_Gifts");
    self.guestText = &Deed(sheet, "Guests", 0, "face/tiger");
    self.rewardText = &Deed(sheet, "Caught", 1, "face/Spirit");
    self.achieveText = &Deed(sheet, "Achievements", 2, "ui/achievements");
    self.touchText = &Deed(sheet, "Taps", 3, "ui/finger");
    self.loginText = &Deed(sheet, "Played", 4, "ui/clock");
    // Mirrors the sheet as a whole; Record and Deed have already mirrored the inside of each tile
    // and line.
    MirrorForArabic(sheet);
}

void BuildControls(Node& card, ProfilePage& self) {
    // The title stands above the card and the buttons below it, both outside the rectangle that is
    // captured. They are controls as well, so they are gone from the screen during the capture.
    Node& title = card.AddChild("Title").Top(-58, 58, 40, 40);
    Text(title, Tr("Profile_Title"), {.size = 38, .color = theme::kCream, .outline = true});
    title.Add<PopIn>();

    Node& buttons = card.AddChild("Buttons").Bottom(-kFooterHeight, kFooterHeight, kCardMargin, kCardMargin);
    buttons.Add<PopIn>();
    TextButton(FooterSlot(buttons, "Close", 0, 3), Tr("Btn_Close"), Tone::plain, [&self] { self.Close(); });
    TextButton(FooterSlot(buttons, "Invite", 1, 3), Tr("Profile_Add_Btn"), Tone::jade,
               [&self] { self.OnShare(false); });
    TextButton(FooterSlot(buttons, "Share", 2, 3), Tr("Profile_Share_Btn"), Tone::buy,
               [&self] { self.OnShare(true); });
    self.controls.insert(self.controls.end(), {&title, &buttons});
}

void BuildSharePanels(Node& page, ProfilePage& self) {
    // One close button serves both panels, since OffSharePage shuts the two together.
    const NoticeButton close{"Close", "Btn_Close", Tone::plain, [&self] { self.OffSharePage(); }};

    const Notice share = BuildNotice(page, "SharePanel",
                                     {.title = "Profile_Share_Title", .textHeight = 70, .extraHeight = 570});
    share.text.SetText(Tr("Profile_Share_Context"));
    share.AddButtons(
        {close, {"Start", "Profile_Share_Btn", Tone::buy, [&self] { self.OnShareStart(true); }}});
    // The card at 0.55 is 345.4 by 511.5, and the white border adds 12 on each side, so the
    // picture keeps the card's proportions. The photo is 535.5 high, about 548 with its tilt, and
    // fits in the 570 asked for above.
    Node& photo = share.extra.AddChild("Photo").Sized(kCardSize * 0.55f + Vec2{24, 24});
    photo.rotation = -2;
    Card(photo, theme::kWhite, 8);
    self.sharePicture = &Picture(photo.AddChild("Picture").Fill(12));
    // Keeps the node, which outlives the local Notice. OnSharePage and OffSharePage switch it on
    // and off.
    self.sharePanel = &share.node;

    const Notice invite =
        BuildNotice(page, "InvitePanel", {.title = "Profile_Add_Title", .picture = "velka/cheer"});
    invite.text.SetText(Tr("Profile_Add_Context"));
    invite.AddButtons(
        {close, {"Start", "Profile_Add_Btn", Tone::buy, [&self] { self.OnShareStart(false); }}});
    self.invitePanel = &invite.node;
}

// Built for Korean alone. In other languages `statistics` stays null, which is why OnProfile tests
// it before hiding the sheet.
void BuildStatistics(Node& page, Node& records, ProfilePage& self) {
    const Notice notice = BuildNotice(page, "Statistics", {.title = "Profile_Option", .textHeight = 640});
    notice.node.Add<ProfileText>(notice.text);
    // The actions below capture this node and not the notice, which ends with this function.
    Node& sheet = *(self.statistics = &notice.node);
    notice.AddButtons({{"Close", "Btn_Close", Tone::plain, [&sheet] { sheet.SetActive(false); }}});

    Node& more = records.AddChild("More").Pin(anchor::topRight, {-14, 9}, {38, 38});
    Picture(more, "ui/info");
    Tappable(more, WithClick([&sheet] { sheet.SetActive(true); }));
    // Left out of pictures like the other buttons.
    self.controls.push_back(&more);
}

}  // namespace

void BuildProfile(GameManager& hub) {
    Node& page = hub.screen.overlays->AddChild("Profile").Hidden().Fill();
    // The pay-out of its gift shows over it.
    page.SetSiblingIndex(0);
    // The page covers the whole screen, and the layers under it are merely invisible while it is
    // open, so touches have to stop here.
    BlockTouches(page);
    auto& self = *(hub.profilePage = &page.Add<ProfilePage>());

    // Sized before the window is added, because the window takes its width from the card and
    // BuildWindow reads it.
    Node& card = *(self.card = &page.AddChild("Card").At({0, -18}).Sized(kCardSize));
    Node& window = card.AddChild("View").Top(kHeadHeight, kWindowHeight, kCardMargin, kCardMargin);
    // Has to come before the clouds, head and records. The ground reaches 1000 beyond the window
    // and would cover whatever was added earlier.
    BuildWindow(window, self);
    // The meter keeps its distance from the top of its parent, so this begins above the window.
    self.like = &window.AddChild("Like").Top(-66, 0);
    BuildClouds(card);
    BuildColorButton(window, self);
    BuildBubble(window, self);

    Node& head = card.AddChild("Head").Top(0, kHeadHeight, kCardMargin, kCardMargin);
    head.Add<PopIn>(0.9f);
    BuildHead(head, self);
    // Begins a gap below the window, at 132 + 390 plus the gap from the card's top, and stretches
    // down to 14 from its bottom.
    Node& records = card.AddChild("Records").Fill(
        {kCardMargin, kHeadHeight + kWindowHeight + theme::kGap, kCardMargin, kCardMargin - 4});
    records.Add<PopIn>(0.9f);
    BuildRecords(records, self);
    BuildControls(card, self);
    // Added to the page and not to the card, so the panels lie over the card and outside what
    // TakePicture measures.
    BuildSharePanels(page, self);
    if (TextManager::instance->language == Language::ko) BuildStatistics(page, records, self);
}

}  // namespace tavern
