/*
 * Builds the node tree of the main scene in one pass: a world canvas for the battlefield and an
 * overlay canvas above it for the interface. The constructor leaves the layers empty and keeps
 * plain pointers to them, so the scene root must outlive their use. RaisePanel sets the line
 * between battlefield and panel, first from the constructor and again whenever that line has to
 * move.
 */
#include "flow/main_screen.h"

#include "widgets/basics.h"

namespace tavern {
namespace {

// The share of a tall screen's extra height that the battle camera's fit gives to the field.
constexpr float kFieldShare = 0.26f;
constexpr float kRaisedShare = 0.05f;
constexpr float kReferenceHeight = 1136;
// 380 - 0.26 * 1136 = 84.64. The field's lower edge lies at 0.26 of the canvas height plus this:
// 380 on a canvas 1136 high, 448.64 on one 1400 high.
constexpr float kFieldBottom = kFieldSize.y - kFieldShare * kReferenceHeight;

Node* Layer(Node& parent, const char* name) {
    return &parent.AddChild(name).Fill();
}

Canvas* AddCanvas(Node& root, const char* name, Camera* camera, Canvas::Space space, int order) {
    auto& canvas = root.AddChild(name).Add<Canvas>();
    canvas.camera = camera;
    canvas.space = space;
    canvas.order = order;
    return &canvas;
}

Node* Header(Node& page) {
    return &page.AddChild("Header").Top(0, kListHeaderHeight);
}

}  // namespace

MainScreen::MainScreen(Node& sceneRoot) : root(&sceneRoot) {
    gameCamera = &root->AddChild("GameCamera").Add<Camera>();
    uiCamera = &root->AddChild("UiCamera").Add<Camera>();
    worldCanvas = AddCanvas(*root, "World", gameCamera, Canvas::Space::world, 0);
    uiCanvas = AddCanvas(*root, "Ui", uiCamera, Canvas::Space::overlay, 1);

    Node& field = worldCanvas->node().AddChild("Field");
    // The top left corner of a 640 by 1136 view centred on the world's origin, about (-2.82, -5);
    // the scale then makes 113.6 units one world unit.
    field.position = Vec2{-kFieldSize.x, -kReferenceHeight} / (2 * kUnitsPerWorld);
    field.scale = Vec2{1, 1} / kUnitsPerWorld;
    backdrop = &field.AddChild("Backdrop");
    scenery = &field.AddChild("Scenery");
    actors = &field.AddChild("Actors");
    fieldEffects = &field.AddChild("Effects");

    Node& ui = uiCanvas->node();
    battle = &ui.AddChild("Battle").Fill({.bottom = -kFieldBottom});
    battle->anchorMax.y = kFieldShare;
    battleHud = Layer(*battle, "Hud");
    battleHud->sortOrder = 1;

    panel = &ui.AddChild("Panel");
    RaisePanel(0);
    widgets::Panel(*panel, theme::kPage, 0);
    widgets::BlockTouches(*panel);
    pages = &panel->AddChild("Pages").Fill({.top = kTopBarHeight, .bottom = kTabsHeight});
    // Of the pages, this one alone starts visible.
    buildPage = Layer(*pages, "BuildPage");
    buildHeader = Header(*buildPage);
    foodPage = &Layer(*pages, "FoodPage")->Hidden();
    foodHeader = Header(*foodPage);
    toolPage = &Layer(*pages, "ToolPage")->Hidden();
    rebirthPage = &Layer(*pages, "RebirthPage")->Hidden();
    shopPage = &Layer(*pages, "ShopPage")->Hidden();
    hurdlePage = &Layer(*pages, "HurdlePage")->Hidden();
    topBar = &panel->AddChild("TopBar").Top(0, kTopBarHeight);
    tabs = &panel->AddChild("Tabs").Bottom(0, kTabsHeight);

    banners = Layer(ui, "Banners");
    mainPages = Layer(ui, "MainPages");
    subPages = Layer(ui, "SubPages");
    popups = Layer(ui, "Popups");
    endPopups = Layer(ui, "EndPopups");
    overlays = Layer(ui, "Overlays");
    dialogs = Layer(ui, "Dialogs");
    effects = Layer(ui, "Effects");
    covers = Layer(ui, "Covers");
}

void MainScreen::RaisePanel(float share) {
    // Share 0.5 gives an offset of 42.32 and an anchor of 0.155, so on a canvas 1136 high the
    // panel starts at 218.4; share 1 drops the offset and starts it at 56.8.
    panel->Fill({.top = Lerp(kFieldBottom, 0.0f, share)});
    panel->anchorMin.y = Lerp(kFieldShare, kRaisedShare, share);
}

}  // namespace tavern
