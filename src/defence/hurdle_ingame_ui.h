#pragma once

#include "amount/big_amount.h"
#include "engine/tween.h"
#include "widgets/readouts.h"

namespace tavern {

// The display over the battle during a challenge run: the stage, the clock, the wall's life under Velka's
// face and the crowd's appetite under Zeze's. It reads the run only when it is told to.
class HurdleIngameUI : public Component {
public:
    // A gauge and the face that winces with it.
    struct Side {
        void Show(const BigAmount& value, const BigAmount& full) const;
        void BuildShakes(const Tracked& owner);
        void Hit();

        widgets::Gauge* gauge = nullptr;
        Image* portrait = nullptr;
        Sprite calmFace;
        Sprite hitFace;
        Tween shake;
    };

    void Awake() override;

    void FirstSet();
    // Unless `isFirst`, these two show a hit.
    void SetLife(bool isFirst);
    void SetEnemyLife(bool isFirst);
    void SetTime();
    void TimeOver() const;
    void SetRecoverText();
    void Done();

    Label* stageText = nullptr;
    Label* timeText = nullptr;
    Label* healText = nullptr;
    Side velka;
    Side zeze;
    // On the field.
    Node* wallF = nullptr;
    Node* wallB = nullptr;
    Node* fox = nullptr;

private:
    Tween _wallAnim;
    Tween _healAnim;
    bool _isColorChange = false;
};

}  // namespace tavern
