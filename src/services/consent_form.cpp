/*
 * Builds the privacy form and hands the player's answer to `close`. The routine ends as soon as
 * the form is shown; the buttons do the rest.
 */
#include "services/consent_form.h"

#include "engine/canvas.h"
#include "engine/node.h"
#include "services/notice_layout.h"
#include "tables/text_manager.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr int kAboveEveryScene = 100;

}  // namespace

Routine ShowConsentForm(Node& host, ConsentRegion region, std::function<void(bool)> close) {
    // The bridge scene has no texts yet.
    while (!TextManager::instance) co_await NextFrame();
    // One form at a time: a second request ends here, and its `close` is not called.
    if (host.Find("Consent")) co_return;

    Node& canvas = host.AddChild("Consent");
    canvas.Add<Canvas>().order = kAboveEveryScene;
    // `close` is captured by value because the buttons are pressed after this routine has
    // finished. The canvas goes first, so whatever `close` starts finds no form in the way.
    const auto answer = [&canvas, close](bool isAgreed) {
        return [&canvas, close, isAgreed] {
            canvas.Destroy();
            close(isAgreed);
        };
    };
    const Notice form = BuildNotice(canvas, "ConsentForm",
                                    {.title = "Consent_Title", .picture = "velka/point", .textHeight = 270});
    form.text.SetText(Tr(region == ConsentRegion::us ? "Consent_ContextUS" : "Consent_Context"));
    // Alike, so that neither answer is urged on the player.
    form.AddButtons({{"Refuse", "Consent_Refuse", widgets::Tone::plain, answer(false)},
                     {"Agree", "Consent_Agree", widgets::Tone::plain, answer(true)}});
    // Shown only once the text and both buttons are in place.
    form.node.SetActive(true);
}

}  // namespace tavern
