#pragma once

namespace tavern {

class BuyRow;
class Node;
class Product2;
class RowList;

// Builds a list's row, hidden, in its place.
BuyRow& BuildListRow(RowList& list, int index);

// For the files that lay rows out.
Product2& BuildStand(RowList& list, Node& node);
// The button with the offer. A compact one has its count and its price side by side.
void BuildBuyButton(BuyRow& row, Node& node, bool isOneLine);
// The flash of a purchase and the glow of a running skill, over all that the row holds so far.
void BuildRowGlows(BuyRow& row);

}  // namespace tavern
