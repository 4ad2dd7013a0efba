// The trees of the facility and staff rows, normal and compact.

#include "production/row_layouts.h"

#include <fmt/format.h>

#include "production/build.h"
#include "production/guardian.h"
#include "production/product2.h"
#include "production/row_list.h"
#include "production/worker_move.h"
#include "tables/economy_tables.h"
#include "widgets/lists.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using widgets::Align;

constexpr float kTopPadding = 4;
constexpr float kStandHeight = 204;
constexpr float kCompactStandHeight = 150;
constexpr float kCompactHeight = 96;
constexpr float kCompactGap = 8;
constexpr float kFacilityPictureWidth = 131;
constexpr float kPortraitWidth = 98;
constexpr float kPictureCorner = 13;
// Pieces are numbered from 1, so a facility needs the sprites "<name>_1" to "<name>_4".
constexpr int kPieceCount = 4;
constexpr Color kStaffBar = Color::Bytes(91, 134, 209);

// The stand has a line to itself; in a compact list the other rows go two to a line.
void Place(Node& row, const RowList& list, int index) {
    const bool hasStand = list.type == DataType::build;
    const float standHeight = list.isSimple ? kCompactStandHeight : kStandHeight;
    const float height = list.isSimple ? kCompactHeight : widgets::kRowHeight;
    const float gap = list.isSimple ? kCompactGap : theme::kGap;
    // The stand is index 0 of a facility list, which makes its cell -1 and starts the other
    // facilities at cell 0. Staff lists have no stand, so there the index is the cell.
    const int cell = hasStand ? index - 1 : index;
    const int line = list.isSimple ? cell / 2 : cell;
    const float y = kTopPadding + (hasStand ? standHeight + gap : 0) + line * (height + gap);

    if (cell < 0) {
        row.Top(kTopPadding, standHeight, theme::kMargin, theme::kMargin);
    } else if (!list.isSimple) {
        row.Top(y, height, theme::kMargin, theme::kMargin);
    } else if ((cell % 2 == 0) != IsRightToLeft()) {
        // Even cells go left, or right when reading runs from right to left. Each half keeps gap /
        // 2 clear of the middle, which adds up to one whole gap.
        row.Top(y, height, theme::kMargin, gap / 2).anchorMax.x = 0.5f;
    } else {
        row.Top(y, height, gap / 2, theme::kMargin).anchorMin.x = 0.5f;
    }
}

// The picture is the information button.
void BuildPictureFrame(UnlockableRow& self, Node& frame) {
    frame.name = "Info";
    widgets::Tappable(frame, [&self] { self.InfoPopup(); });
    // Both nodes fill the same area. The callers dress the two of them, and nothing here chooses
    // which one shows.
    self.thmQuestion = &frame.AddChild("Locked").Fill();
    self.thm = &frame.AddChild("Picture").Fill();
    widgets::Picture(frame.AddChild("Mark").Pin(anchor::topLeft, {-5, -5}, {26, 26}), "ui/info");
    widgets::MirrorForArabic(frame);
}

// The shared end of normal and compact rows. The glows come after the button so that the flash
// covers it, and the confetti comes last so that it flies above the flash.
void FinishRow(UnlockableRow& self, Node& buy) {
    BuildBuyButton(self, buy, self.list.isSimple);
    self.notiIcon = &widgets::RedDot(buy);
    BuildRowGlows(self);
    self.bonusParticle = &widgets::Confetti(self.node().AddChild("Confetti"), 26);
}

// Returns the room for the level and the yield.
Node& BuildNormalRow(UnlockableRow& self, float pictureWidth, Color barColor) {
    const widgets::RowParts parts = widgets::ListRow(self.node(), "Buy", pictureWidth);
    self.nameText = &parts.name;
    BuildPictureFrame(self, parts.picture);
    self.baseGauge = &widgets::Bar(parts.details.AddChild("Milestone").Bottom(6, 13), barColor);
    FinishRow(self, parts.action);
    // The details node belongs to the row's tree, so the reference stays good after the local
    // parts are gone. Callers may still add columns: these go inside the details and so stay
    // beneath the flash.
    return parts.details;
}

// A compact row gets no name and no milestone bar: nameText and baseGauge are not assigned here,
// so code that updates rows of both kinds can't count on them.
void BuildCompactRow(UnlockableRow& self, Sprite yieldIcon, Color yieldColor) {
    constexpr float kPad = 9;
    // The picture is a square as high as the row less a pad above and below: 96 - 2 * 9 = 78. The
    // yield and the button start at 78 + 2 * 9 = 96, which leaves one pad on either side of the
    // picture.
    constexpr float kSide = kCompactHeight - 2 * kPad;
    constexpr float kLeft = kSide + 2 * kPad;
    Node& node = self.node();
    widgets::Card(node, theme::kRow);
    Node& frame = node.AddChild("Picture").Box(kPad, kPad, kSide, kSide);
    Node& yield = node.AddChild("Yield").Top(7, 28, kLeft, kPad);
    Node& buy = node.AddChild("Buy").Bottom(kPad - 1, 52, kLeft, kPad);
    // Runs from 68 to 92 down the row, across the foot of the picture, which ends at 87. It is
    // added after the picture so that the level is drawn over it.
    Node& level = node.AddChild("Level").Box(kPad, kCompactHeight - 28, kSide, 24);
    widgets::MirrorForArabic(node);

    BuildPictureFrame(self, frame);
    self.lvText = &widgets::Text(level, {}, {.size = 20, .outline = true});
    self.yield = widgets::IconAndAmount(yield, std::move(yieldIcon), {.size = 19, .color = yieldColor});
    FinishRow(self, buy);
}

// A share of the width of a row's details, counted from where reading starts.
Node& Column(Node& details, const char* name, float from, float to) {
    // When reading starts on the right the share is flipped: 0 to 0.34 becomes 0.66 to 1, so the
    // width stays the same and only the side changes.
    Node& column = details.AddChild(name).Top(4, 32);
    column.anchorMin.x = IsRightToLeft() ? 1 - to : from;
    column.anchorMax.x = IsRightToLeft() ? 1 - from : to;
    return column;
}

// Fills the two nodes that BuildPictureFrame made, so it has to run after BuildNormalRow. The
// locked one shows dark shapes of the pieces behind a question mark, the other the background with
// the pieces themselves.
void BuildFacilityScene(Build& self, const BuildData& data) {
    widgets::Panel(*self.thmQuestion, Color::Hex(0x7a72ad), kPictureCorner).bottomColor =
        Color::Hex(0x57508a);
    self.thm->clips = true;
    widgets::Picture(*self.thm, "facility/" + data.name + "_bg", Image::Fit::stretch);
    for (int number = 1; number <= kPieceCount; ++number) {
        const Sprite picture = fmt::format("facility/{}_{}", data.name, number);
        // Pieces start hidden and are kept in order, so pieces[0] is picture number 1. The node
        // must be in the vector before the next line, which reaches it through back().
        self.pieces.push_back(&self.thm->AddChild("Piece").Hidden().Fill());
        widgets::Picture(*self.pieces.back(), picture);
        widgets::Picture(self.thmQuestion->AddChild("Shadow").Fill(), picture).color = {0.13f, 0.12f, 0.26f};
    }
    widgets::Text(self.thmQuestion->AddChild("Question").Fill(), "?",
                  {.size = 46, .color = theme::kCream, .outline = true});

    // The worker comes from the staff row one further on: facility 1 shows staff row 2. A facility
    // with no such row simply gets no worker.
    if (const GuardianData* worker = GuardianData::GetEntity(data.Index + 1)) {
        // The ground is a strip without height along the bottom edge. With its pivot at the
        // bottom, the figure stands on that line instead of being centred on it.
        Node& figure = self.thm->AddChild("Ground").Bottom(0, 0).AddChild("Worker").Sized({50, 50});
        figure.pivot = anchor::bottom;
        widgets::Picture(figure, "staff/" + worker->name + "_idle_0");
        figure.Add<WorkerMove>(worker->name, data.Index, 46.0f);
    }
}

BuyRow& BuildFacility(RowList& list, Node& node, const BuildData& data) {
    auto& self = node.Add<Build>(list, data);
    // A compact facility has one whole picture and returns early, so its pieces stay empty and no
    // worker walks in it.
    if (list.isSimple) {
        BuildCompactRow(self, {}, theme::kIncome);
        widgets::Picture(*self.thm, "facility/" + data.name);
        widgets::Picture(*self.thmQuestion, "facility/None");
        return self;
    }
    Node& details = BuildNormalRow(self, kFacilityPictureWidth, theme::kIncome);
    BuildFacilityScene(self, data);
    self.lvText = &widgets::Text(Column(details, "Level", 0, 0.34f), {}, {.align = Align::start});
    self.yield = widgets::IconAndAmount(Column(details, "Yield", 0.36f, 1), {},
                                        {.size = 20, .color = theme::kIncome, .align = Align::start});
    return self;
}

BuyRow& BuildStaff(RowList& list, Node& node, const GuardianData& data) {
    auto& self = node.Add<Guardian>(list, data);
    const Sprite powerIcon = data.name == kLifeRow ? "ui/heart" : "ui/power";
    if (list.isSimple) {
        BuildCompactRow(self, powerIcon, theme::kLantern);
    } else {
        Node& details = BuildNormalRow(self, kPortraitWidth, kStaffBar);
        self.lvText =
            &widgets::Text(Column(details, "Level", 0, 0.27f), {}, {.size = 20, .align = Align::start});
        self.yield = widgets::IconAndAmount(Column(details, "Yield", 0.28f, 0.69f), powerIcon,
                                            {.size = 19, .color = theme::kLantern, .align = Align::start});
        // Only the normal row has room for the speed; a compact row leaves speedText unassigned.
        self.speedText = widgets::IconAndAmount(Column(details, "Speed", 0.7f, 1), "ui/speed",
                                                {.size = 17, .color = theme::kMuted, .align = Align::end})
                             .amount;
    }
    widgets::Picture(*self.thm, "portrait/" + data.name);
    widgets::Picture(*self.thmQuestion, "portrait/unknown");
    // The cheering portrait is a child of the plain one, so it covers it when switched on and
    // disappears with it when the row shows its locked picture instead.
    self.thm2 = &self.thm->AddChild("Cheer").Hidden().Fill();
    widgets::Picture(*self.thm2, "portrait/" + data.name + "_cheer");
    return self;
}

}  // namespace

BuyRow& BuildListRow(RowList& list, int index) {
    // A null facility marks a staff list from here on. The index must lie within the list's own
    // table, because the row that is found is used without a check; the staff row is looked up for
    // facility lists too but not used there.
    const BuildData* facility = list.type == DataType::build ? BuildData::GetEntity(index) : nullptr;
    const GuardianData* member = GuardianData::GetEntity(index);
    Node& node = list.view.content().AddChild(facility ? facility->name : member->name).Hidden();
    Place(node, list, index);
    if (!facility) return BuildStaff(list, node, *member);
    return index == 0 ? BuildStand(list, node) : BuildFacility(list, node, *facility);
}

void BuildBuyButton(BuyRow& row, Node& node, bool isOneLine) {
    constexpr float kCountWidth = 62;
    row.upgradeBtn =
        &widgets::PriceButton(node, Tr("Build_Buy"), {}, widgets::Tone::buy, [&row] { row.OnUpgrade(); });
    if (isOneLine) {
        // With anchorMax.x at 0 the right edge is counted from the left side, so the inset of -62
        // puts it 62 in. The caption ends there and the price begins there.
        row.upgradeBtn->caption->node().Fill({6, 5, -kCountWidth, 0}).anchorMax.x = 0;
        // It is the amount's parent that moves, so that whatever shares it with the amount comes
        // along.
        row.upgradeBtn->amount->node().parent()->Fill({kCountWidth, 5, 4, 0});
        row.upgradeBtn->amount->size = 20;
        widgets::MirrorForArabic(*row.upgradeBtn->face);
    }
    row.upgradeGauge = &widgets::Bar(node.AddChild("Savings").Hidden().Bottom(4, 5, 13, 13), theme::kAmber);
    row.upgradeParticle = &widgets::Sparkles(node.AddChild("Sparkles"));
}

void BuildRowGlows(BuyRow& row) {
    Node& skill = row.node().AddChild("SkillGlow").Hidden().Fill();
    widgets::Panel(skill, theme::kLantern).SetOutline(4, theme::kLantern).hollow = true;
    // The particles play on enable, so switching the SkillGlow node on is enough to start them
    // together with the outline.
    skill.Add<ParticleSystem>(ParticleSettings{.sprites = {"fx/sparkle"},
                                               .rate = 7,
                                               .looping = true,
                                               .playOnEnable = true,
                                               .lifetime = {0.6f, 1},
                                               .speed = {20, 50},
                                               .angle = {-90},
                                               .size = {14, 26},
                                               .colors = {theme::kLantern, theme::kAmber},
                                               .fadeIn = 0.3f});
    row.skillOnEffect = &skill;
    row.cover = &widgets::Panel(row.node().AddChild("Flash").Fill(), theme::kWhite);
    // Only the graphic is off; the node stays active, so a flash has to enable the graphic and not
    // the node.
    row.cover->SetEnabled(false);
}

}  // namespace tavern
