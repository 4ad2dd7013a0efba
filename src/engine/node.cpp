/*
 * Keeps the tree of nodes: who owns whom, which subtrees are active, and how they end. A parent
 * owns its children, and `_active` caches whether a node and all its ancestors are switched on.
 * Changes of parent or of the node's own switch go through RefreshActive, which updates that cache
 * and then calls the components. Destroy switches a subtree off, tears it down and leaves the node
 * with the engine's `_doomed` list.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/engine.h"

namespace tavern {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {
    ++liveNodes;
}

Node::~Node() {
    --liveNodes;
}

int Node::LiveCount() {
    return liveNodes;
}

Node& Node::AddChild(std::string childName) {
    Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName)));
    child._parent = this;
    // Copied directly, without RefreshActive, because a new child has no components to notify.
    child._active = _active;
    ++_childrenRevision;
    return child;
}

void Node::Attach(std::unique_ptr<Component> component, bool fixedStep, bool frameStep, bool lateStep) {
    Component& added = *_components.emplace_back(std::move(component));
    // Set before OnAdded, so that the hook can already reach its node.
    added._node = this;
    added._overrides[Component::fixedStep] = fixedStep;
    added._overrides[Component::frameStep] = frameStep;
    added._overrides[Component::lateStep] = lateStep;
    added.OnAdded();
    // On an inactive node nothing is queued: RefreshActive calls Create and Enable when the node
    // is switched on.
    if (_active) Engine::Current()._unborn.emplace_back(added);
}

Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        // The search commits to the first living child of that name. With two called "Row",
        // "Row/Buy" looks only in the first.
        if (child->_destroyed || child->name != path.substr(0, slash)) continue;
        return slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + name : name;
}

std::unique_ptr<Node> Node::Detach() {
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Taken out of its slot before the erase, which would otherwise delete this node. `_parent`
    // still names the old parent, and SetSiblingIndex uses that.
    auto self = std::move(*place);
    siblings.erase(place);
    ++_parent->_childrenRevision;
    return self;
}

void Node::SetParent(Node& newParent) {
    // Detach finds the old siblings through `_parent`, so it must run before `_parent` changes.
    newParent._children.push_back(Detach());
    ++newParent._childrenRevision;
    _parent = &newParent;
    RefreshActive();
}

void Node::SetSiblingIndex(size_t index) {
    auto self = Detach();
    auto& siblings = _parent->_children;
    // The index counts the siblings without this node and is capped at the end. With three
    // children BringToFront passes 3, two remain, and the node goes in at 2, the last place.
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

void Node::SetActive(bool active) {
    if (_destroyed) return;
    if (_activeSelf != active && _parent) ++_parent->_childrenRevision;
    _activeSelf = active;
    RefreshActive();
}

// The flags of the whole subtree change before any component hears of it, so each sees a settled tree.
void Node::RefreshActive() {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // Switching a node under an inactive parent changes only its own flag; no component is called.
    if (active == _active) return;
    std::vector<Component*> affected;
    MarkActive(active, affected);
    if (active) {
        // The whole subtree gets Create before the first Enable, so Enable can look to its
        // neighbours.
        for (Component* component : affected) component->Create();
        for (Component* component : affected) component->Enable();
    } else {
        for (Component* component : affected) component->StopAllRoutines();
        for (Component* component : affected) component->Disable();
    }
}

void Node::MarkActive(bool active, std::vector<Component*>& affected) {
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) {
        // A child switched off by itself stays inactive, along with everything below it.
        if (child->_activeSelf) child->MarkActive(active, affected);
    }
}

void Node::CollectActive(std::vector<Component*>& found) const {
    if (!_active) return;
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) child->CollectActive(found);
}

Node& Node::Wake() {
    std::vector<Component*> found;
    CollectActive(found);
    for (Component* component : found) component->Create();
    for (Component* component : found) component->Enable();
    return *this;
}

void Node::Destroy() {
    if (_destroyed) return;
    SetActive(false);
    // SetActive runs component code that may destroy this same node. The nested call has then done
    // the work, and going on would queue the node twice.
    if (_destroyed) return;
    // Only the top of the subtree is queued; Teardown marks the descendants, which go with their
    // owner.
    if (_parent) Engine::Current()._doomed.push_back(this);
    Teardown();
}

void Node::DestroyChildren() {
    // Walks by index because component code run by Destroy may add children and move the vector's
    // storage.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Destroy();
}

void Node::Teardown() {
    // Set first, so that SetActive and Destroy return at once if called during the teardown.
    _destroyed = true;
    _activeSelf = false;
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->Teardown();
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->Teardown();
    Expire();
}

}  // namespace tavern
