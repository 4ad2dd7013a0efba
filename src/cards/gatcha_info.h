#pragma once

#include <array>

#include "widgets/buttons.h"
#include "widgets/readouts.h"

namespace tavern {

class GatchaMain;
class ParticleSystem;
struct GatchaCardData;

// One owned card up close, where it is levelled, evolved and equipped.
class GatchaInfo : public Component {
public:
    // The card's bonus while it is equipped, or while it is owned.
    struct Bonus {
        bool isGet = false;
        Label* text = nullptr;
        double shown = 0;
        RoutineHandle count;
    };

    explicit GatchaInfo(GatchaMain& collection) : _gatchaMain(collection) {}

    void OnEnable() override;
    void OnDisable() override;

    void OnEnhance();
    void OnEquip();

    Label* nameText = nullptr;
    Label* gradeText = nullptr;
    Label* context = nullptr;
    Label* lvText = nullptr;
    Shape* gradeI = nullptr;
    Shape* textBGI = nullptr;
    Image* rays = nullptr;
    Image* bgI = nullptr;
    Image* iconI = nullptr;
    widgets::Gauge* expSlider = nullptr;
    widgets::IconAmount effect{};
    std::array<Bonus, 2> bonuses;
    widgets::PushButton* enhanceBtn = nullptr;
    Label* setText = nullptr;
    Node* notiUpgrade = nullptr;
    ParticleSystem* sparkles = nullptr;

private:
    void SetBaseData();
    void SetNumData(bool isAnim);
    void SetBonus(Bonus& bonus, bool isAnim);
    bool IsRevolution() const;
    void Evolve();

    GatchaMain& _gatchaMain;
    const GatchaCardData* _cardData = nullptr;
};

}  // namespace tavern
