#pragma once

namespace tavern {

class Node;
struct TitleParts;

// Builds, hidden, every page that can keep the player at the title.
void BuildTitlePages(Node& host, TitleParts& title);

}  // namespace tavern
