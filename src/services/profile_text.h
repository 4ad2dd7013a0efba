#pragma once

#include "engine/component.h"

namespace tavern {

class Label;

// Writes all fifteen lifetime counters into a label whenever it is shown. Its wording is Korean only.
class ProfileText : public Component {
public:
    explicit ProfileText(Label& text) : _text(text) {}

    void OnEnable() override;

private:
    Label& _text;
};

}  // namespace tavern
