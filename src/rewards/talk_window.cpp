/*
 * Runs a talk in which taps or keys bring on the next line. Awake builds the motions once and
 * leaves them paused; OnEnable starts the deaf period, listens for keys and hands over to the
 * subclass through Begin, and accepted touches reach it through Advance. The subclass answers with
 * ShowPortrait, ShowName and ShowLine, which set the content and replay a motion. First and later
 * motions share a node, so one is finished before the other starts.
 */
#include "rewards/talk_window.h"

#include <fmt/format.h>

#include "engine/ui/input.h"
#include "rewards/dialog_handler.h"

namespace tavern {
namespace {

constexpr double kDeafSeconds = 0.6;
constexpr float kOvershoot = 2;
constexpr float kEntranceDistance = 200;
// The hostess stands a little to the left, and whoever she talks to as far to the right.
constexpr std::string_view kHostess = "G001";
constexpr float kSideStep = 70;

// Kept and paused, a motion can be restarted for line after line without being built again.
Tween Prepared(Tween motion) {
    return motion.SetRealTime().Keep().Pause();
}

Tween Appearance(Node& node, double delay, Tween growth, double fadeSeconds) {
    return Prepared(tween::Sequence(node)
                        .Insert(delay, growth.From(0.3f))
                        .Insert(delay, tween::Fade(node, 1, fadeSeconds).From(0.0f)));
}

// Two motions of one node must never run together.
void PlayInstead(Tween& wanted, Tween& other) {
    // Completed rather than just stopped: _change only fades, so an entrance cut off halfway would
    // leave the portrait beside its place.
    if (other.IsPlaying()) other.Complete();
    wanted.Restart();
}

}  // namespace

void TalkWindow::Awake() {
    Node& cha = chaImage->node();
    Node& name = nameText->node();
    Node& line = textText->node();

    _popIn = Prepared(tween::Scale(*window, 1, 0.2).From(0.7f).SetEase(Ease::outBack));
    _entrance = Prepared(
        tween::Sequence(cha)
            .Append(tween::MoveX(cha, 0, 0.3).From(kEntranceDistance).SetEase(Ease::outBack, kOvershoot))
            .Join(tween::Fade(cha, 1, 0.3).From(0.0f)));
    _change = Prepared(tween::Fade(cha, 1, 0.1).From(0.5f));
    // The first name and line wait for the window, whose pop-in takes 0.2 seconds: the name grows
    // from 0.2 to 0.3 and the line from 0.25 to 0.45. Later ones start at once.
    _firstName = Appearance(name, 0.2, tween::Scale(name, 1, 0.1).SetEase(Ease::outCubic), 0.1);
    _laterName = Appearance(name, 0, tween::Scale(name, 1, 0.1).SetEase(Ease::outCubic), 0.1);
    _firstLine = Appearance(line, 0.25, tween::Scale(line, 1, 0.2).SetEase(Ease::outBack, kOvershoot), 0.2);
    _laterLine = Appearance(line, 0, tween::Scale(line, 1, 0.3).SetEase(Ease::outBack, kOvershoot), 0.2);
    // One round lasts 0.2 + 0.4 + 1.2 = 1.8 seconds.
    _nudge = Prepared(tween::Sequence(*nextBtn)
                          .Append(tween::MoveX(*nextBtn, 10, 0.2).From(0.0f).SetEase(Ease::outCubic))
                          .Append(tween::MoveX(*nextBtn, 0, 0.4).SetEase(Ease::inOutQuad))
                          .AppendInterval(1.2)
                          .SetLoops(kForever));
}

void TalkWindow::OnEnable() {
    StartRoutine(AcceptTouchesSoon());
    // Keys go through OnTouch, so the deaf period holds for them too.
    Input::Current().keyReleased.Subscribe(WhileEnabled(), [this](Key key) {
        if (key == Key::enter || key == Key::space) OnTouch();
    });
    Begin();
    _popIn.Restart();
}

Routine TalkWindow::AcceptTouchesSoon() {
    // A window that is opened again still has the flag set from its last showing.
    _isTouch = false;
    co_await RealSeconds(kDeafSeconds);
    _isTouch = true;
}

void TalkWindow::OnTouch() {
    if (_isTouch) Advance();
}

void TalkWindow::OnSkip() {
    widgets::PlayUi("Product");
    DialogHandler::instance->ClosePopup();
}

void TalkWindow::ShowPortrait(std::string_view bust, Arrival arrival) {
    chaImage->sprite = fmt::format("bust/{}", bust);
    // Moves the parent, because the entrance drives the portrait's own x to 0. With Arrival::stay
    // neither motion below plays.
    chaImage->node().parent()->position.x = bust.starts_with(kHostess) ? -kSideStep : kSideStep;
    if (arrival == Arrival::enter) PlayInstead(_entrance, _change);
    if (arrival == Arrival::change) PlayInstead(_change, _entrance);
}

void TalkWindow::ShowName(const std::string& name, bool isFirst) {
    // A speaker who goes on talking keeps the plate still; the first name is animated even if the
    // label already holds it.
    if (!isFirst && name == nameText->Text()) return;
    nameText->SetText(name);
    isFirst ? PlayInstead(_firstName, _laterName) : PlayInstead(_laterName, _firstName);
}

void TalkWindow::ShowLine(const std::string& line, bool isFirst) {
    textText->SetText(line);
    isFirst ? PlayInstead(_firstLine, _laterLine) : PlayInstead(_laterLine, _firstLine);
    _nudge.Restart();
}

}  // namespace tavern
