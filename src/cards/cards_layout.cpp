/*
 * Puts the card screens together and links them to one another and to the hub. The draw screen and
 * its result need each other: the draw is built first and passed to the result, then gets a
 * pointer back. The hub keeps the two header buttons, whose nodes are also listed among the
 * unlockables.
 */
#include "cards/card_layouts.h"
#include "cards/gatcha_btn.h"
#include "cards/gatcha_card_get.h"
#include "cards/gatcha_hand_effect.h"
#include "cards/gatcha_main.h"
#include "cards/gatcha_revolution.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"

namespace tavern {

void BuildCards(GameManager& hub) {
    MainScreen& screen = hub.screen;

    GatchaCardGet& draw = BuildGatchaCardGet(*screen.subPages);
    draw.handEffect = &BuildGatchaHandEffect(*screen.overlays);
    draw.gatchaResult = &BuildGatchaResult(*screen.popups, draw);
    hub.gatchaHand = &draw.handEffect->node();
    BuildGatchaPercent(*screen.popups);

    GatchaMain& collection = BuildGatchaMain(*screen.subPages);
    collection.gatchaUpgrade = &BuildGatchaUpgrade(*screen.popups);
    collection.gatchaRevolution = &BuildGatchaRevolution(*screen.endPopups);
    // Both the collection and the evolution popup lead to this one level-up popup.
    collection.gatchaRevolution->gatchaUpgrade = collection.gatchaUpgrade;
    BuildGatchaInfo(*screen.popups, collection);

    hub.gatchaBtnB = &BuildGatchaBtn(*screen.buildHeader, true);
    hub.gatchaBtnG = &BuildGatchaBtn(*screen.foodHeader, false);
    screen.unlockables.buildGatcha = &hub.gatchaBtnB->node();
    screen.unlockables.guardianGatcha = &hub.gatchaBtnG->node();
    hub.increaseNum = &BuildIncreaseNum(*screen.effects);
}

}  // namespace tavern
