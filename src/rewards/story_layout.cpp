/*
 * Builds the node trees of the story screens: the scene dialog, the review prompt and the album in
 * which scenes are replayed. Dialog and prompt share a talk window: BuildTalkWindow adds the
 * component, and the builders it calls hang the picture, the paper and the frame under it and fill
 * the pointers that TalkWindow's methods write through later. The album makes its rows on request,
 * through the function handed to its recycling list. BuildStory is the entry: it puts the handler
 * on the dialogs node, adds both talk windows under that node and leaves a pointer to the album in
 * the hub.
 */
#include <fmt/format.h>

#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "rewards/dialog.h"
#include "rewards/dialog_handler.h"
#include "rewards/dialog_replay_list.h"
#include "rewards/dialog_replay_popup.h"
#include "rewards/review_popup.h"
#include "widgets/lists.h"
#include "widgets/motions.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr Vec2 kWindowSize{612, 676};
constexpr float kRim = 12;
constexpr float kPictureHeight = 440;
constexpr float kWindowCorner = 28;
constexpr float kAlbumHeadHeight = 68;

void BuildPicture(Node& window, TalkWindow& self) {
    // The picture starts 10 in from the edge, while the wooden ring covers 1 to 12, so the frame
    // overlaps it by 2 and no gap can show between them.
    Node& picture = window.AddChild("Picture").Top(kRim - 2, kPictureHeight, kRim - 2, kRim - 2);
    // The background swells to 1.06 of its size and the portrait slides in from 200 to the side.
    // Without clipping both would be drawn outside the window.
    picture.clips = true;
    Node& background = picture.AddChild("Background").Fill();
    self.bgImage = &Picture(background, {}, Image::Fit::cover);
    background.Add<Pulse>(1.06f, 9.0f);

    // Sunk a little, so that breathing never lifts the bust's cut edge into view.
    Node& place = picture.AddChild("Speaker").Pin(anchor::bottom, {0, 12}, {400, 400});
    // The portrait gets a node of its own because its place is moved and scaled separately:
    // ShowPortrait shifts the place left or right and the pulse scales it, while the entrance
    // slides and fades the portrait itself.
    Node& portrait = place.AddChild("Portrait").Fill();
    self.chaImage = &Picture(portrait);
    place.Pivot(anchor::bottom).Add<Pulse>(1.015f, 1.4f);
}

void BuildSpeech(Node& window, TalkWindow& self) {
    // The paper begins at 444 and the picture ends at 450 (10 + 440), so they overlap by 6 and the
    // seam stays covered.
    Node& paper = window.AddChild("Paper").Fill({kRim - 3, kPictureHeight + 4, kRim - 3, kRim - 3});
    Card(paper, theme::kCream, 0).bottomColor = theme::kPaper;
    self.textText = &Text(paper.AddChild("Line").Fill({32, 38, 32, 46}), {},
                          {.size = 27, .color = theme::kInk, .wrap = true});

    // The plate is 54 high and raised by 28, so about half of it stands over the picture and half
    // on the paper.
    Node& plate = paper.AddChild("Plate").Pin(anchor::topLeft, {22, -28}, {240, 54});
    Card(plate, theme::kRose, Shape::kRound);
    self.nameText = &Text(plate.AddChild("Name").Fill({18, 4, 18, 4}), {}, {.size = 25, .outline = true});

    Node& next = paper.AddChild("Next").Pin(anchor::bottomRight, {-24, -12}, {36, 36});
    MirrorForArabic(paper);
    // The flip sits on the parent, not on the arrow. It therefore turns the nudge as well, which
    // TalkWindow plays as a move of the arrow from 0 to 10 along x.
    if (IsRightToLeft()) next.scale.x = -1;
    self.nextBtn = &next.AddChild("Arrow").Fill();
    Picture(*self.nextBtn, "ui/arrow");
}

// Laid over the picture and the paper, whose square corners it hides.
void BuildFrame(Node& window) {
    // The corner radius shrinks with the inset, which keeps the rings' corners concentric: at
    // inset 11 the radius is 28 - 11 = 17.
    const auto ring = [&window](float inset, float width, Color color) {
        Panel(window.AddChild("Frame").Fill(inset), color, kWindowCorner - inset)
            .SetOutline(width, color)
            .hollow = true;
    };
    // The wood goes first and the two ink lines after it, so that they are drawn over its outer
    // and inner edges.
    ring(1, kRim - 1, theme::kWood);
    ring(0, theme::kOutline, theme::kInk);
    ring(kRim - 1, theme::kOutline, theme::kInk);
}

// The whole screen takes the tap that moves the talk on.
template <class Window>
Window& BuildTalkWindow(Node& host, const char* name) {
    // TalkWindow::Awake dereferences the portrait, the labels and the arrow, which are filled in
    // by the calls below. The page has to stay hidden until they have run.
    Node& page = host.AddChild(name).Hidden().Fill();
    auto& self = page.Add<Window>();
    // Added before the window, so that buttons placed on the window later lie above this
    // full-screen touch area and get their own taps.
    page.AddChild("Touch").Fill().Add<Touchable>().onClick.Subscribe(self, [&self] { self.OnTouch(); });
    self.window = &page.AddChild("Window").Sized(kWindowSize);
    BuildPicture(*self.window, self);
    BuildSpeech(*self.window, self);
    BuildFrame(*self.window);
    return self;
}

void BuildDialog(GameManager& hub) {
    auto& self = BuildTalkWindow<Dialog>(*hub.screen.dialogs, "Dialog");
    self.progress = &Bar(self.window->AddChild("Progress").Bottom(32, 14, 190, 190), theme::kAmber);

    // At -72 with a height of 60 the tools stand above the window, 12 clear of its top edge.
    Node& tools = self.window->AddChild("Tools").Top(-72, 60, 6, 6);
    Node& share = tools.AddChild("Share").Pin(anchor::left, {}, {60, 60});
    Node& skip = tools.AddChild("Skip").Pin(anchor::right, {}, {170, 60});
    MirrorForArabic(tools);
    IconButton(share, "ui/share", [&hub, &share] { hub.OnShare(share); });
    TextButton(skip, Tr("Dialog_Skip"), Tone::plain, [&self] { self.OnSkip(); });
    // It arrives late, so that a finger still drumming on the screen does not throw the scene away.
    skip.Add<BtnAppear>(0.6f);
}

void BuildReview(Node& host) {
    auto& self = BuildTalkWindow<ReviewPopup>(host, "Review");
    // ShowPortrait changes the speaker but not the background, so the prompt's picture is set
    // here.
    self.bgImage->sprite = "story/tavern";

    // The negative offset drops the answers below the window by their own height plus a gap of 16.
    Node& answers = self.window->AddChild("Answers").Bottom(-kFooterHeight - 16, kFooterHeight);
    // Captions start empty and slots hidden; the popup receives pointers to the buttons. Both
    // answers go to OnChoose, told apart by the flag captured here.
    const auto answer = [&](const char* name, bool isYes, float delay) {
        Node& slot = FooterSlot(answers, name, isYes ? 1 : 0, 2).Hidden();
        slot.Add<BtnAppear>(delay);
        return &TextButton(slot, {}, isYes ? Tone::buy : Tone::plain,
                           [&self, isYes] { self.OnChoose(isYes); });
    };
    self.yesBtn = answer("Yes", true, 0.1f);
    self.noBtn = answer("No", false, 0.2f);
}

DialogReplayList& BuildAlbumEntry(Node& cell) {
    auto& self = cell.Add<DialogReplayList>();
    Card(cell, theme::kRow);
    Node& picture = cell.AddChild("Picture").Pin(anchor::left, {12, 0}, {96, 96});
    Node& title = cell.AddChild("Title").Top(12, 32, 120, 144);
    Node& line = cell.AddChild("Line").Fill({120, 46, 144, 10});
    // The cover has the same sides as the line and is 8 shorter at the top and at the bottom, so
    // it takes the place of the text while the lock is shown.
    self.cover = &cell.AddChild("Cover").Fill({120, 54, 144, 18});
    Node& action = cell.AddChild("Action").Pin(anchor::right, {-12, 0}, {122, 82});
    // Called once the direct children have their places, since it is their positions that it
    // mirrors.
    MirrorForArabic(cell);

    self.bg = &Picture(picture);
    self.thm = &Picture(picture.AddChild("Thumbnail").Fill());
    self.titleText = &Text(title, {}, {.color = theme::kLantern, .align = Align::start});
    self.contextText =
        &Text(line, {}, {.size = 17, .color = theme::kMuted, .align = Align::start, .wrap = true});
    self.contextText->minSize = 12;
    Panel(*self.cover, theme::kWell, 14);
    Picture(self.cover->AddChild("Lock").Sized({34, 34}), "ui/lock");

    // Replay and Claim occupy the same 122 by 82 place and share this handler. It does not say
    // which one was tapped, so the entry has to decide from its own state.
    const auto onTouch = [&self] { self.OnTouch(); };
    self.baseBtn =
        &TextButton(action.AddChild("Replay").Sized(action.size), Tr("DR_Btn_Replay"), Tone::plain, onTouch);
    self.baseBtn->availableTone = Tone::plain;
    self.rewardBtn = &action.AddChild("Claim").Sized(action.size);
    PriceButton(*self.rewardBtn, Tr("DR_Btn_Get"), "ui/jade", Tone::buy, onTouch)
        .amount->SetText(InReadingOrder({"+", std::to_string(DialogReplayList::kRewardCashCount)}));
    return self;
}

DialogReplayPopup& BuildAlbum(Node& host) {
    auto page = Page(host, "DialogReplay", "DR_Title");
    GrowWithScreen(page.window);
    auto& self = page.Add<DialogReplayPopup>();

    Node& head = page.body.AddChild("Head").Top(4, kAlbumHeadHeight - 12);
    Node& icon = head.AddChild("Icon").Pin(anchor::left, {4, 0}, {52, 52});
    Node& count = head.AddChild("Count").Fill({66, 0, 200, 0});
    Node& filter = head.AddChild("Filter").Pin(anchor::right, {}, {190, head.size.y});
    MirrorForArabic(head);
    Picture(icon, "ui/album");
    self.storyCountText = &Text(count, {}, {.size = theme::kNameSize, .align = Align::start});
    // The popup keeps the caption rather than the button, because SetListState changes what the
    // filter says.
    self.currentStateText = TextButton(filter, {}, Tone::plain, [&self] { self.SetListState(); }).caption;

    // Building and filling are separate steps. The outer function makes the widgets of one cell,
    // and the function it returns fills them for an index. A cell may be given another scene
    // later, so SetData has to set whatever differs between scenes.
    self.scroll =
        &page.body.AddChild("List")
             .Fill({-6, kAlbumHeadHeight + 4, -6, 0})
             .Add<RecyclingList>(CellLayout{.size = {0, kRowHeight}, .gap = {0, 8}}, [&self](Node& cell) {
                 auto& entry = BuildAlbumEntry(cell);
                 return [&self, &entry](int index) { entry.SetData(self.SceneAt(index)); };
             });

    self.emptyNote = &page.body.AddChild("Empty").Sized({480, 460}).Hidden();
    Picture(self.emptyNote->AddChild("Velka").Top(0, 360), "velka/cheer").node().Add<Bob>();
    Text(self.emptyNote->AddChild("Note").Bottom(0, 90), Tr("DR_Empty"),
         {.size = theme::kNameSize, .wrap = true});

    // Added after the list and the empty note, so that the reward mark is drawn over them.
    Node& mark = page.body.AddChild("Reward").Sized({130, 48}).Hidden();
    self.anim = &mark.Add<DialogRewardAnim>();
    self.anim->amountText = IconAndAmount(mark, "ui/jade", {.size = 32, .outline = true}).amount;
    return self;
}

}  // namespace

void BuildStory(GameManager& hub) {
    hub.screen.dialogs->Add<DialogHandler>();
    BuildDialog(hub);
    BuildReview(*hub.screen.dialogs);
    hub.dialogReplayPopup = &BuildAlbum(*hub.screen.subPages);
}

}  // namespace tavern
