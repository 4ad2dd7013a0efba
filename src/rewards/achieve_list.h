#pragma once

#include "tables/content_tables.h"
#include "widgets/buttons.h"
#include "widgets/graded_icon.h"
#include "widgets/readouts.h"

namespace tavern {

class ParticleSystem;

// One row of the achievement page: a counter's first unclaimed tier, or its last when all are claimed.
class AchieveList : public Component {
public:
    explicit AchieveList(Achieve counter) : index(counter) {}

    void Set();
    void OnTouch();
    // What the page sorts by: the gauge, and less than any gauge for a finished ladder.
    float percent() const { return _isFinalDone ? -1 : progressBar->value(); }

    const Achieve index;
    widgets::GradedIcon icon;
    Node* coverImage = nullptr;
    Label* titleText = nullptr;
    Label* contextText = nullptr;
    widgets::Gauge* progressBar = nullptr;
    widgets::PushButton* btn = nullptr;
    Node* notiIcon = nullptr;
    ParticleSystem* sparkles = nullptr;

private:
    void FindTier();

    const AchieveData* _data = nullptr;
    // The target of the tier below.
    double _before = 0;
    bool _isFinalDone = false;
};

}  // namespace tavern
