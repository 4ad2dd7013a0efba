/*
 * Builds the popup that greets a new life and hands its nodes to RebirthCountPopup, which animates
 * them. The parts are grouped by how they move: lotus and plaque rise as one, while the number,
 * the plate, the greeting and the points are separate nodes with entrances of their own. The
 * unlock panel is built last, to lie over the rest.
 */
#include "cards/rebirth_count_popup.h"
#include "cards/rebirth_scenery.h"
#include "flow/game_manager.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

void BuildCount(RebirthCountPopup& self, Node& root) {
    // Stays at y 0, because the popup's rise ends there; the offsets belong to its children.
    self.image = &root.AddChild("Image");
    Node& lotus = self.image->AddChild("Lotus").At({0, -50});
    lotus.scale = {0.74f, 0.74f};
    BloomingLotus(lotus, 0.1, 1.3);

    Node& plaque = self.image->AddChild("Plaque").At({0, 22}).Sized({300, 124});
    Card(plaque, theme::kRose, 34).bottomColor = Color::Hex(0x9c1d55);
    Panel(plaque.AddChild("Rim").Fill(8), theme::kWhite, 27).SetOutline(2, theme::kLantern).hollow = true;
    Text(plaque.AddChild("Title").Top(12, 34, 22, 22), Tr("RS_Title"), {.size = 25, .color = theme::kCream});
    // A child of the root, not of the image, so it can stay unseen while the lotus and plaque fade
    // in, and then be scaled by itself.
    self.rebirthCount = &Text(root.AddChild("Count").At({0, 38}).Sized({260, 84}), {},
                              {.size = 62, .color = theme::kLantern, .outline = true});
    self.particle = &Confetti(root.AddChild("Confetti").At({0, 20}), 70);
}

void BuildPoints(RebirthCountPopup& self, Node& root) {
    Node& band = root.AddChild("Band").At({0, 232}).Sized({570, 250});
    // The plate is a sibling of the greeting and the bonus, so fading and stretching it leaves
    // them alone.
    self.bg = &band.AddChild("Plate").Fill();
    Panel(*self.bg, theme::kBar.WithAlpha(0.86f), 28).SetOutline(2, theme::kLantern);
    self.text = &band.AddChild("Greeting").Top(16, 88, 24, 24);
    Text(*self.text, Tr("RS_Context"), {.size = 23, .color = theme::kCream, .wrap = true});

    // Wraps the caption and the points, so that they are shown and raised together.
    self.bonus = &band.AddChild("Bonus").Fill();
    Text(self.bonus->AddChild("Name").Top(114, 32, 24, 24), Tr("RS_Bonus"), {.color = theme::kMuted});
    self.rebirthAmount = IconAndAmount(self.bonus->AddChild("Points").Top(150, 78, 24, 24), "ui/lotus",
                                       {.size = 52, .color = theme::kLantern, .outline = true})
                             .amount;
}

void BuildUnlockPanel(RebirthCountPopup& self, Node& root) {
    // There is no close button: Confirm leads to OnCloseUnlockUpgrade, which goes on to
    // OfferPoints. A way out that bypassed it would leave the Get button hidden.
    auto popup =
        Popup(root, "Unlock",
              {.title = "Rs_AddPopup", .height = 630, .closeButton = false, .popsIn = false, .dim = true});
    popup.window.Add<PopIn>(0.2f, 0.45f);
    self.unlockUpgrade = &popup.node;
    Node& body = popup.body;
    Rays(body.AddChild("Rays").Pin(anchor::top, {0, -14}, {230, 230}), theme::kLantern);
    self.icon = GradedIcon::On(body.AddChild("Icon").Pin(anchor::top, {0, 26}, {150, 150}));
    self.titleText = &Text(body.AddChild("Name").Top(198, 44), {}, {.size = 28, .color = theme::kInk});
    Node& effect = body.AddChild("Effect").Top(250, 104);
    Panel(effect, theme::kPaper, 16);
    self.contextText = &Paragraph(effect.AddChild("Text").Fill({14, 6, 14, 6}));
    self.flaverText =
        &Text(body.AddChild("Flavour").Top(360, 76), {}, {.size = 19, .color = theme::kWood, .wrap = true});
    TextButton(FooterSlot(body, "Confirm"), Tr("Btn_Confirm"), Tone::buy,
               [&self] { self.OnCloseUnlockUpgrade(); });
}

}  // namespace

void BuildRebirthCountPopup(Node& host) {
    // Hidden from the start, so that the component's pointers are filled in before OnEnable uses
    // them.
    Node& root = host.AddChild("RebirthCount").Hidden().Fill();
    auto& self = root.Add<RebirthCountPopup>();
    BlockTouches(root);
    // Enlarged from its foot, which lifts the water up to the leaf.
    Node& sky = root.AddChild("Sky").Fill().Pivot(anchor::bottom);
    sky.scale = {1.7f, 1.7f};
    Picture(sky, "rebirth/sky", Image::Fit::cover);
    sky.Add<FadeIn>();
    RisingPetals(root.AddChild("Petals").Fill(), 5, 90);

    BuildCount(self, root);
    BuildPoints(self, root);
    self.btn = &root.AddChild("Get").At({0, 432}).Sized({300, 86});
    TextButton(*self.btn, Tr("Rs_BtnGet"), Tone::buy, [&self] { self.OnTouch(); });
    Node& share = root.AddChild("Share").At({250, 432}).Sized({66, 66});
    // `share` is itself a reference, so the capture refers to the node and stays valid after this
    // function returns.
    IconButton(share, "ui/share", [&share] { GameManager::instance->OnShare(share); });
    BuildUnlockPanel(self, root);
}

}  // namespace tavern
