/*
 * Opens a host's pages by child name and hides all its children together, then calls SetPageState
 * on the hub, so that call runs after the children have changed. Subclasses wrap this path with
 * their own conditions for closing. The hub's instance has to exist before a page is opened or
 * closed here.
 */
#include "flow/popup_host.h"

#include "cards/gatcha_main.h"
#include "flow/game_manager.h"
#include "production/object_list_popup.h"

namespace tavern {

void PopupHost::AddDim() {
    _dim = &widgets::Dim(node()).Hidden();
    // As the first child, the dim lies beneath every page, whenever the page was added.
    _dim->SetSiblingIndex(0);
}

void PopupHost::ShowDim() {
    if (_dim) _dim->SetActive(true);
}

bool PopupHost::IsOn() const {
    return std::ranges::any_of(node().children(), &Node::activeSelf);
}

bool PopupHost::Show(std::string_view title) {
    Node* page = node().Find(title);
    if (!page) return false;
    // Named first: a page may rename the host's current page, or close it, as it is shown.
    currnetPopup = page->name;
    page->BringToFront();
    page->SetActive(true);
    widgets::PlayUi("PopupOn");
    return true;
}

void PopupHost::OpenPopup(std::string_view title) {
    ShowDim();
    Show(title);
    GameManager::instance->SetPageState();
}

void PopupHost::HideAll() {
    // Cleared before anything is hidden: a page that opens another while it is being hidden then
    // keeps the new name, which clearing afterwards would wipe.
    currnetPopup.clear();
    // Gathered first, since a page may open another as it is hidden.
    std::vector<Node*> shown;
    for (const auto& child : node().children()) {
        if (child->activeSelf()) shown.push_back(child.get());
    }
    for (Node* child : shown) child->SetActive(false);
}

void PopupHost::ClosePopup() {
    HideAll();
    GameManager::instance->SetPageState();
    widgets::PlayUi("PopupOff");
}

void SubPageHandler::ClosePopup() {
    // The card screen is told first, while it is still active and still the current page; the base
    // close ends both.
    if (currnetPopup == "GatchaMain") node().Find("GatchaMain")->Get<GatchaMain>()->OnCloseFromEscape();
    PopupHost::ClosePopup();
    // The close has hidden the dim too, so returning to the cards takes a full OpenPopup and not
    // just Show.
    if (GameManager::instance->gatchaPopupState != 0) OpenPopup("GatchaMain");
}

void PopupHandler::ClosePopup() {
    if (GameManager::instance->pageState != PageState::welcomeBackBonus) PopupHost::ClosePopup();
}

void PopupHandler::OpenObjPopup(bool isAchieve) {
    ObjectListPopup& grid = *GameManager::instance->objectListPopup;
    OpenPopup(grid.node().name);
    grid.SetPopup(isAchieve);
}

void EndPopupHandler::OpenPopup(std::string_view title) {
    currnetPopup = title;
    PopupHost::OpenPopup(title);
}

void EndPopupHandler::ClosePopup() {
    // With the confirm page up, the close goes through only while isLoadedOn is false. Close()
    // skips this test.
    if (currnetPopup != "ConfirmPopup" || !GameManager::instance->isLoadedOn) Close();
}

}  // namespace tavern
