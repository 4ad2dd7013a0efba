/*
 * Builds the node tree of the main scene under the given root. The text manager and the hub come
 * first, then the page and popup handlers and the game state with its link. The screens follow,
 * and each builder receives the hub to attach its part to.
 */
#include "app/main_scene_link.h"
#include "app/scenes.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "state/data_manager.h"

namespace tavern {

void BuildMainScene(Node& root) {
    AddTextManager(root);
    auto& hub = root.AddChild("GameManager").Add<GameManager>(root);
    hub.screen.mainPages->Add<MainPageHandler>();
    hub.screen.subPages->Add<SubPageHandler>();
    hub.screen.popups->Add<PopupHandler>();
    hub.screen.endPopups->Add<EndPopupHandler>();

    Node& state = root.AddChild("DataManager");
    // The link is added first, because the data manager is constructed with it and with the
    // platform's save store.
    state.Add<DataManager>(state.Add<MainSceneLink>(), Platform::Current().saveStore);

    BuildBattle(hub);
    BuildRows(hub);
    BuildListHeaders(hub);
    BuildUpgradePage(hub);
    BuildHub(hub);
    BuildTutorial(hub);
    BuildChallenge(hub);
    BuildCards(hub);
    BuildRebirth(hub);
    BuildAchievements(hub);
    BuildStory(hub);
    BuildGifts(hub);
    BuildDailyGame(hub);
    BuildShop(hub);
    BuildSettings(hub);
    BuildNotices(hub);

    // The game state is loaded first, for the layouts to read, and started last, when all screens listen.
    state.BringToFront();
}

}  // namespace tavern
