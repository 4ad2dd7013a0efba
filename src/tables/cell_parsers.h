#pragma once

#include <string>
#include <string_view>

#include "tables/content_tables.h"
#include "tables/upgrade_kinds.h"

// Reads a CSV cell into a column's type; false if the cell is not of that type. An enumeration is written as
// its name or as its code, and a code that has no name is kept as it is.
namespace tavern {

bool ParseCell(std::string_view cell, std::string& value);
bool ParseCell(std::string_view cell, bool& value);
bool ParseCell(std::string_view cell, int& value);
bool ParseCell(std::string_view cell, float& value);
bool ParseCell(std::string_view cell, double& value);
bool ParseCell(std::string_view cell, Upgrade& value);
bool ParseCell(std::string_view cell, UpgradeE& value);
bool ParseCell(std::string_view cell, Achieve& value);
bool ParseCell(std::string_view cell, DialogOpenType& value);

}  // namespace tavern
