#pragma once

#include "engine/node.h"

namespace tavern {

class RowList;

// Shows either a page's normal list or its compact one, and keeps the choice in the save.
class SimpleChangeBtn : public Component {
public:
    SimpleChangeBtn(RowList& normal, RowList& compact) : baseList(normal), simpleList(compact) {}

    void OnTouch();
    bool IsSimple() const;
    RowList& ShownList() const { return IsSimple() ? simpleList : baseList; }

    RowList& baseList;
    RowList& simpleList;
    Event<> switched;
};

// Makes `node`, a square that a header has placed, the button of a page's switch:
// `BuildCompactSwitch(node, *hub.buildSimple)`.
void BuildCompactSwitch(Node& node, SimpleChangeBtn& lists);

}  // namespace tavern
