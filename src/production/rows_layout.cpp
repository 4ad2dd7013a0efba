/*
 * Builds the facility and staff pages' lists, a normal and a compact one for each, and hands their
 * switches to the hub. Asking for row 0 of both facility lists builds the two stands at once,
 * while they are still hidden, because the hub needs their Product2 before the lists reveal any
 * row.
 */
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/product2.h"
#include "production/row_list.h"
#include "production/simple_change_btn.h"

namespace tavern {
namespace {

RowList& BuildList(Node& page, DataType type, bool isSimple) {
    Node& node = page.AddChild(isSimple ? "CompactList" : "List").Fill({.top = kListHeaderHeight});
    // Exactly one list of a page may be active, since SimpleChangeBtn reads its state from the
    // compact one.
    node.SetActive(!isSimple);
    return node.Add<RowList>(node.AddChild("Scroll").Fill().Add<ScrollView>(), type, isSimple);
}

SimpleChangeBtn& BuildLists(Node& page, DataType type) {
    RowList& normal = BuildList(page, type, false);
    return page.Add<SimpleChangeBtn>(normal, BuildList(page, type, true));
}

}  // namespace

void BuildRows(GameManager& hub) {
    hub.buildSimple = &BuildLists(*hub.screen.buildPage, DataType::build);
    hub.guardianSimple = &BuildLists(*hub.screen.foodPage, DataType::guardian);
    hub.product = hub.buildSimple->baseList.Row(0).node().Get<Product2>();
    hub.productSimple = hub.buildSimple->simpleList.Row(0).node().Get<Product2>();
}

}  // namespace tavern
