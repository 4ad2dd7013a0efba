#pragma once

namespace tavern {

class GameManager;

// Each builds one area of the main scene into the hub's layers and hands the hub its parts. The save is
// loaded by then, but incomes and upgrade effects are right only once the game state has started.

// The camera, the sky, the staff and the guests, the day, fever and speech bubbles.
void BuildBattle(GameManager& hub);
// The stand and the facility and staff lists.
void BuildRows(GameManager& hub);
// Skills, the bulk-buy modes and the information pages.
void BuildListHeaders(GameManager& hub);
// One-time upgrades, enhancements and the scenery they change.
void BuildUpgradePage(GameManager& hub);
// The top bar, the tabs, the side buttons, toasts and the small popups.
void BuildHub(GameManager& hub);
// The goal card and the pointing finger.
void BuildTutorial(GameManager& hub);
// The challenge page and its runs.
void BuildChallenge(GameManager& hub);
// The card collection and the draw.
void BuildCards(GameManager& hub);
// The rebirth tab and its pages.
void BuildRebirth(GameManager& hub);
// The pay-out popup, achievements and the collection grid.
void BuildAchievements(GameManager& hub);
// Story scenes, their album and the review prompt.
void BuildStory(GameManager& hub);
// The flying bonus, welcome back and the boosters.
void BuildGifts(GameManager& hub);
// The pond.
void BuildDailyGame(GameManager& hub);
// The shop tab, the jade shop and the growth pass.
void BuildShop(GameManager& hub);
// Settings, the profile card and power saving.
void BuildSettings(GameManager& hub);
// The offline, save-error and cloud popups.
void BuildNotices(GameManager& hub);

}  // namespace tavern
