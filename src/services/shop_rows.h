#pragma once

#include <string>

#include "engine/node.h"

namespace tavern {

inline bool IsHotteokPack(std::string_view row) {
    return row == "S000" || row == "S001";
}

// PENDING
class ShopUpgrade : public Component {
public:
    void LvUp() {}
};

}  // namespace tavern
