#pragma once

#include <string>
#include <vector>

#include "tables/upgrade_kinds.h"
#include "widgets/readouts.h"

namespace tavern {

class ScrollView;
class UpgradeInfo;
struct Milestones;

// The page behind a row's Info button: who or what it is, its next milestone, what it yields, and the
// upgrades that its levels put on sale.
class InformationPopup : public Component {
public:
    void OnDetail();

    void OnEnable() override;

    Label* titleText = nullptr;
    Label* context = nullptr;
    Image* portrait = nullptr;
    Label* lvNowAmount = nullptr;
    Label* lvNextAmount = nullptr;
    widgets::Gauge* gauge = nullptr;
    Node* figures = nullptr;
    widgets::NameValue bonus{};
    Image* bonusIcon = nullptr;
    widgets::NameValue product{};
    widgets::NameValue atk{};
    widgets::NameValue speed{};
    Node* window = nullptr;
    ScrollView* upgradeStrip = nullptr;

private:
    void ShowFacility();
    void ShowStaff();
    void ShowBonus(const char* constant, const char* icon);
    void SetLv(const Milestones& milestones);
    void SetTreasureIcon(Upgrade trigger);
    void FitWindow();

    std::string _dataName;
    int _nowLv = 0;
    std::vector<UpgradeInfo*> _upgradeInfos;
};

void BuildInformationPopup(Node& host);

}  // namespace tavern
