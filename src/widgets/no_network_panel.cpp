/*
 * Builds the message, picture and retry button shown in place of a page's content. It only creates
 * them: the caller shows and hides the returned panel, also after a retry.
 */
#include "widgets/no_network_panel.h"

#include "widgets/motions.h"

namespace tavern::widgets {

Node& NoNetworkPanel(Node& body, OnClick onRetry) {
    // The negative margin lets the panel reach 8 beyond the body on each side.
    Node& panel = body.AddChild("NoNetwork").Hidden().Fill(-8);
    Panel(panel, theme::kPage);
    BlockTouches(panel);
    Node& velka = panel.AddChild("Velka").At({0, -140}).Sized({300, 345});
    Picture(velka, "velka/sad");
    velka.Add<Pulse>(1.02f, 1.4f);
    Text(panel.AddChild("Text").At({0, 100}).Sized({480, 120}), Tr("Cash_NoWifi"),
         {.size = theme::kNameSize, .wrap = true});
    TextButton(panel.AddChild("Retry").At({0, 220}).Sized({270, 76}), Tr("Btn_Retry"), Tone::plain,
               std::move(onRetry));
    return panel;
}

}  // namespace tavern::widgets
