#pragma once

#include "widgets/range_popup.h"

namespace tavern {

struct RebirthData;
struct ShopData;

// Tells of the rebirth or shop upgrade that EndPopupHandler's `dataName` names.
class RebirthInfo : public Component {
public:
    explicit RebirthInfo(const widgets::RangePopup& view) : _view(view), _baseY(Icon().position.y) {}

    void OnEnable() override;

private:
    Node& Icon() const { return *_view.iconImage->node().parent(); }
    void SetData(const RebirthData& row) const;
    void SetData(const ShopData& row) const;

    widgets::RangePopup _view;
    float _baseY;
};

}  // namespace tavern
