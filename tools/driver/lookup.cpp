/*
 * Searches the scene tree and then the persistent tree for nodes, by the tail of their path or by
 * a condition, and judges what a player could see and touch. IsShown climbs from a node to its
 * canvas, while IsReached runs a hit test at the node's centre. Find and TapPoint apply these in
 * turn, names first, then shown, then reached, so that an error can tell an unknown name from a
 * hidden, covered or out-of-view node.
 */
#include "driver/lookup.h"

#include <fmt/format.h>

#include <algorithm>

#include "driver/driver.h"
#include "engine/text/label.h"
#include "engine/ui/hit_test.h"

namespace tavern {
namespace {

// Parents come before their children. A node that is not alive is dropped with its whole subtree,
// but one that merely fails the condition is still searched below.
void Collect(Node& node, const std::function<bool(const Node&)>& wanted, std::vector<Node*>& found) {
    if (!node.IsAlive()) return;
    if (wanted(node)) found.push_back(&node);
    for (const auto& child : node.children()) Collect(*child, wanted, found);
}

// Eats the path from its end while climbing. For "Tabs/Shop", the node Shop leaves "Tabs/", the
// slash goes, and the parent has to be Tabs.
bool PathEndsIn(const Node* node, std::string_view path) {
    for (; node && path.ends_with(node->name); node = node->parent()) {
        path.remove_suffix(node->name.size());
        if (path.empty()) return true;
        // Keeps names whole: for the path "MyShop", a node called Shop leaves "My" and is refused.
        if (!path.ends_with('/')) return false;
        path.remove_suffix(1);
    }
    return false;
}

void CollectShown(Node& node, std::string_view path, std::vector<Node*>& found) {
    // An inactive node rules out everything beneath it, so closed pages are never entered.
    // Visibility is left to IsShown.
    if (!node.activeInHierarchy() || !node.IsAlive()) return;
    if (PathEndsIn(&node, path) && IsShown(node)) found.push_back(&node);
    for (const auto& child : node.children()) CollectShown(*child, path, found);
}

// The ancestor counts as within itself, and null is within nothing.
bool IsWithin(const Node* node, const Node& ancestor) {
    while (node && node != &ancestor) node = node->parent();
    return node != nullptr;
}

const Label* ShownLabel(const Node& node) {
    const Label* label = node.Get<Label>();
    return label && label->enabled() && !label->Text().empty() && IsShown(node) ? label : nullptr;
}

bool HandlesTaps(const Node& node) {
    const Touchable* control = TouchableOn(node);
    return control && control->HandlesTaps() && IsShown(node);
}

}  // namespace

std::vector<Node*> NodesWhere(const std::function<bool(const Node&)>& wanted) {
    std::vector<Node*> found;
    Collect(Engine::Current().scene(), wanted, found);
    Collect(Engine::Current().persistent(), wanted, found);
    return found;
}

std::vector<Node*> NodesNamed(std::string_view path) {
    return NodesWhere([path](const Node& node) { return !path.empty() && PathEndsIn(&node, path); });
}

std::vector<Node*> ShownNodesNamed(std::string_view path) {
    std::vector<Node*> found;
    if (path.empty()) return found;
    CollectShown(Engine::Current().scene(), path, found);
    CollectShown(Engine::Current().persistent(), path, found);
    return found;
}

bool IsShown(const Node& node) {
    if (!node.activeInHierarchy() || !node.visible) return false;
    // The nearest canvas decides, and visibility flags above it are not looked at. A node with no
    // canvas over it ends at the root as not shown.
    if (node.canvas()) return std::ranges::count(Canvas::Shown(), node.canvas()) > 0;
    return node.parent() && IsShown(*node.parent());
}

bool IsReached(const Node& node) {
    // A zero determinant means that the node is scaled flat and has no area to tap.
    if (node.ToScreen().Determinant() == 0) return false;
    const Node* hit = HitTest(node.ScreenRect().Center(), &node);
    // A node that only groups others is reached through them.
    return HandlesTaps(node) ? hit == &node : IsWithin(hit, node);
}

Node& Driver::Find(std::string_view path) const {
    std::vector<Node*> named = NodesNamed(path);
    if (named.empty()) throw DriverError(fmt::format("no node is named {}", path));

    // Kept before the hidden nodes are erased, to be named in the error. If B in A/B/C is
    // inactive, the climb goes from C to B and stops there, because A is shown.
    const Node* hider = named.front();
    std::erase_if(named, [](const Node* node) { return !IsShown(*node); });
    if (named.empty()) {
        while (!hider->canvas() && hider->parent() && !IsShown(*hider->parent())) hider = hider->parent();
        throw DriverError(fmt::format("{} is hidden, from {} down", path, hider->Path()));
    }
    const auto reached = std::ranges::find_if(named, [](const Node* node) { return IsReached(*node); });
    // Falls back to the first shown node even though no tap reaches it, so the caller must test
    // that itself.
    return reached == named.end() ? *named.front() : **reached;
}

bool Driver::Shown(std::string_view path) const {
    return !ShownNodesNamed(path).empty();
}

bool Driver::Tappable(std::string_view path) const {
    return std::ranges::any_of(ShownNodesNamed(path), [](const Node* node) { return IsReached(*node); });
}

Vec2 Driver::TapPoint(std::string_view path) const {
    const Node& node = Find(path);
    const Vec2 center = node.ScreenRect().Center();
    if (IsReached(node)) return center;

    const Node* cover = HitTest(center, &node);

    // The centre must lie inside each clipping node and each canvas viewport on the way up, the
    // node itself included. This is settled before a cover is blamed, since whatever was hit
    // outside such a frame is not what hides the node.
    bool isInView = node.ToScreen().Determinant() != 0;
    for (const Node* frame = &node; frame; frame = frame->parent()) {
        if (frame->clips && !frame->ScreenRect().Contains(center)) isInView = false;
        if (frame->canvas() && !frame->canvas()->Viewport().Contains(center)) isInView = false;
    }
    if (!isInView || !cover) throw DriverError(fmt::format("{} is out of view", node.Path()));
    throw DriverError(fmt::format("{} is covered by {}", node.Path(), cover->Path()));
}

std::string Driver::TextOf(std::string_view path) const {
    std::vector<Node*> labelled;
    // ShownLabel's pointer serves as the condition. In tree order the node's own label comes
    // first, ahead of those beneath it.
    Collect(Find(path), ShownLabel, labelled);
    return labelled.empty() ? "" : ShownLabel(*labelled.front())->PlainText();
}

std::vector<UiNode> Driver::Ui() const {
    std::vector<UiNode> nodes;
    const auto isListed = [](const Node& node) {
        // Testing for activity first spares inactive nodes the label and touch lookups.
        return node.activeInHierarchy() && (ShownLabel(node) || HandlesTaps(node));
    };
    for (const Node* node : NodesWhere(isListed)) {
        const Label* label = ShownLabel(*node);
        nodes.push_back({.path = node->Path(),
                         .rect = node->ScreenRect(),
                         .text = label ? label->PlainText() : "",
                         .tappable = IsReached(*node),
                         .overflow = label && label->Overflows()});
    }
    return nodes;
}

}  // namespace tavern
