/*
 * Builds the pages of the full reset and stores in ResetConfirm the nodes and controls it works
 * with. The first page is a hosted popup, the final question hangs under that popup's node, and
 * the closing page sits among the screen's covers. The buttons hold a reference to the component
 * and call its methods, so it has to outlive them.
 */
#include "engine/ui/text_field.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "services/notice_layout.h"
#include "services/reset_confirm.h"
#include "services/settings_layouts.h"

namespace tavern {
namespace {

using namespace widgets;

// The text goes between the tags as it is, so markup inside it is not escaped.
std::string InRose(const std::string& text) {
    return "<color=#D83073>" + text + "</color>";
}

Node& BuildFinalStep(Node& page, ResetConfirm& self) {
    const Notice notice = BuildNotice(page, "Final", {.title = "Cfg_resetCore", .picture = "ui/warning"});
    notice.text.SetText(Tr("Cfg_finalConfirm") + "\n" + InRose(Tr("Cfg_resetWarning")));
    // Cancel hides only this page and leaves the first one with the word still typed. Yes starts
    // the deletion.
    notice.AddButtons({{"Cancel", "Btn_Cancle", Tone::plain, [&self] { self.SetFinalPage(false); }},
                       {"Yes", "Btn_Yes", Tone::selected, [&self] { self.StartResetProcess(); }}});
    return notice.node;
}

// Above the cover that shuts out touches and the back key, which stays up until the game quits.
Node& BuildDoneStep(Node& covers, ResetConfirm& self) {
    const Notice notice =
        BuildNotice(covers, "ResetDone", {.title = "Title_Noti", .picture = "velka/welcome"});
    notice.node.sortOrder = 1;
    notice.text.SetText(Tr("Cfg_doneText"));
    notice.AddButtons({{"Confirm", "Btn_Confirm", Tone::buy, [&self] { self.ResetDone(); }}});
    return notice.node;
}

}  // namespace

void BuildResetConfirm(GameManager& hub) {
    Notice notice = BuildNotice(
        *hub.screen.endPopups, "ResetConfirm",
        {.title = "Cfg_resetTitle", .picture = "velka/sad", .extraHeight = 166, .isHosted = true});
    auto& self = notice.Add<ResetConfirm>();
    self.resetPopupBg = &notice.window;
    // The instruction, the hint and the Erase button all show the text of this one key.
    // ResetConfirm compares the input with the unshaped text of the same key, so the places must
    // change together.
    const std::string word = Tr("Cfg_resetCore");
    notice.text.SetText(Tr("Cfg_resetContext"));
    Paragraph(notice.extra.AddChild("Instruction").Top(0, 46), Tr("Cfg_resetConfirm", InRose(word)));
    self.resetInput = &InputBox(notice.extra.AddChild("Word").Top(50, 62, 80, 80), 26);
    self.resetInput->hint().SetText(word);
    Paragraph(notice.extra.AddChild("Warning").Bottom(4, 42), InRose(Tr("Cfg_resetWarning")));

    const auto close = [] { EndPopupHandler::instance->ClosePopup(); };
    const auto confirm = [&self] { self.SetFinalPage(true); };
    // The last button in the list becomes resetBtn, which stays unavailable until the word is
    // typed. A button added after Erase would take over that role.
    self.resetBtn = notice
                        .AddButtons({{"Cancel", "Btn_Cancle", Tone::plain, close},
                                     {"Erase", "Cfg_resetCore", Tone::selected, confirm}})
                        .back();
    self.finalConfirm = &BuildFinalStep(notice.node, self);
    self.done = &BuildDoneStep(*hub.screen.covers, self);
}

}  // namespace tavern
