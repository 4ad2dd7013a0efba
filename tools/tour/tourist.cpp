/*
 * Gives the legs their steps: launching a game, waiting, pressing, scrolling and stopping. Waits
 * made through Await throw a DriverError when time runs out, which ends the leg. Stop and Browse
 * both go through Check, which notes the pages in view and measures the visible labels, so a page
 * counts as opened only if a check ran while it was up. Findings go to the report shared by all
 * legs.
 */
#include "tour/tourist.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/lookup.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "flow/title_manager.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr double kPatienceSeconds = 90;
constexpr double kPoppingSeconds = 0.5;
constexpr double kOpeningSeconds = 1.5;
constexpr float kSmallestReadable = 14;
// Back presses that GoHome makes before it gives up, so a page that ignores the key cannot hold
// the tour forever.
constexpr int kDeepestPage = 12;

// The device's locale that leads to a language.
std::string LocaleOf(Language language) {
    if (language == Language::zhs) return "zh-Hans";
    if (language == Language::zht) return "zh-Hant";
    return std::string(kLanguageCodes[static_cast<int>(language)]);
}

std::vector<const Node*> Hosts() {
    // The title has no MainScreen, so its host is found as the parent of one of its popups. With
    // neither manager there, no pages are noted.
    if (TitleManager::instance) return {TitleManager::instance->updatePopup->parent()};
    if (!GameManager::instance) return {};
    const MainScreen& screen = GameManager::instance->screen;
    return {screen.mainPages, screen.subPages, screen.popups,
            screen.endPopups, screen.overlays, screen.dialogs};
}

// A text is reported once, wherever else it turns up.
void Note(std::vector<Misfit>& misfits, Misfit misfit) {
    // The first stop to show a text is the one reported. Overflows and tiny texts are separate
    // lists, so one text can be in both.
    if (std::ranges::count(misfits, misfit.text, &Misfit::text) == 0) misfits.push_back(std::move(misfit));
}

}  // namespace

Tourist::Tourist(const TourOptions& options, TourReport& report, std::string leg, Era era)
    : _options(options), _report(report), _leg(std::move(leg)), _era(era) {}

void Tourist::Launch(GameSetup setup) {
    // The tour's language and size replace whatever the leg put into its setup.
    setup.language = LocaleOf(_options.language);
    setup.size = _options.size;
    Start(setup);
}

void Tourist::Arrive(std::string_view keys, GameSetup setup) {
    setup.save = SaveOfEra(_era, keys);
    Launch(std::move(setup));
    Settle();
}

void Tourist::Settle() {
    Await([] { return DataManager::instance && DataManager::instance->isSetOn; }, "the tavern");
    Wait(kOpeningSeconds);
    // Saves may set off achievement banners on arrival; they have to pass before the first stop,
    // or they would lie over it.
    Await([this] { return !Shown("AchieveNoti/Banner"); }, "the last achievement banner");
}

void Tourist::Await(const std::function<bool()>& done, std::string_view what) {
    if (!WaitUntil(done, kPatienceSeconds)) throw DriverError(fmt::format("waited in vain for {}", what));
}

void Tourist::AwaitShown(std::string_view path) {
    Await([&] { return Shown(path); }, path);
}

void Tourist::Press(std::string_view path) {
    constexpr double kLongestEntrance = 15;
    // The result is not looked at: after 15 seconds the tap is tried anyway. For anything slower,
    // Await comes first.
    WaitUntil([&] { return Tappable(path); }, kLongestEntrance);
    Tap(path);
    Wait(kPoppingSeconds);
}

void Tourist::GoHome() {
    for (int presses = 0; PageState() != "main"; ++presses) {
        // Tested before the press, so twelve presses are made and the error names the page that
        // stayed.
        if (presses == kDeepestPage) throw DriverError("the back key does not leave " + PageState());
        Back();
        Wait(kPoppingSeconds);
    }
}

void Tourist::Stop(std::string_view name, double seconds) {
    Wait(seconds);
    Check(name);
    // The count has two digits and starts at 1, so the first stop of early-shop is
    // "early-shop-01-tab", and its picture has the same name.
    _report.stops.push_back(fmt::format("{}-{:02}-{}", _leg, ++_stopCount, name));
    if (!_options.shots.empty()) Shot(_options.shots / (_report.stops.back() + ".png"));
}

void Tourist::Visit(std::string_view path, std::string_view name, double seconds) {
    Press(path);
    Stop(name, seconds);
}

void Tourist::Browse(std::string_view name) {
    const auto isListInFront = [](const Node& node) {
        return node.Get<ScrollView>() && IsShown(node) && IsReached(node);
    };
    for (const Node* node : NodesWhere(isListInFront)) {
        ScrollView& list = *node->Get<ScrollView>();
        if (list.MaxOffset() <= 0) continue;
        const float stride = 0.8f * (list.axis() == Axis::vertical ? node->Size().y : node->Size().x);
        // Strides of 80 % let neighbouring views overlap, so a row cut off in one is whole in the
        // next. A list 500 high with a MaxOffset of 1000 is checked at 0, 400, 800 and 1000: the
        // extra stride in the condition lets 1200 in, and min cuts it to the end.
        for (float offset = 0; offset < list.MaxOffset() + stride; offset += stride) {
            list.SetOffset(std::min(offset, list.MaxOffset()));
            Step();
            Check(name);
        }
        Stop(name);
        // Back to the top, where the leg's next steps expect the first rows.
        list.SetOffset(0);
        Step();
    }
}

void Tourist::Check(std::string_view name) {
    NotePages();
    const auto hasText = [](const Node& node) {
        return node.activeInHierarchy() && node.Get<Label>() && IsShown(node);
    };
    for (const Node* node : NodesWhere(hasText)) {
        const Label& label = *node->Get<Label>();
        if (!label.enabled() || label.Text().empty()) continue;
        const bool overflows = label.Overflows();
        // A label designed below 14 is held to its own size: one of 12 passes at 12, while one of
        // 20 shrunk to 13 is noted as tiny.
        if (!overflows && label.FittedSize() >= std::min(label.size, kSmallestReadable)) continue;
        Note(overflows ? _report.overflows : _report.tiny,
             {fmt::format("{} {}", _leg, name), node->Path(), label.PlainText(), label.FittedSize()});
    }
}

void Tourist::NotePages() {
    for (const Node* host : Hosts()) {
        for (const auto& page : host->children()) {
            // Every page is listed, shown or not; those never added to `opened` are what Unopened
            // returns.
            _report.pages.insert(page->Path());
            if (IsShown(*page)) _report.opened.insert(page->Path());
        }
    }
}

}  // namespace tavern
