#pragma once

#include <string>
#include <vector>

#include "widgets/readouts.h"

namespace tavern {

// Lists the factors that make up the income or the serving power of the row that its host names.
class DetailInfo : public Component {
public:
    void OnEnable() override { DataDraw(); }

    Node* window = nullptr;
    Node* list = nullptr;

private:
    void DataDraw();
    void ShowLine(size_t index, const std::string& key, const std::string& amount);

    std::vector<widgets::NameValue> _lines;
};

void BuildDetailInfo(Node& host);

}  // namespace tavern
