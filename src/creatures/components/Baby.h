// Replaces a young creature with the adult of its species once its time of growing is over.
#pragma once

#include "creatures/BaseActorComponent.h"

class Baby : public BaseActorComponent {
public:
    explicit Baby(Actor& pActor);

    void update(float pElapsed) override;

    float timerGrow;

private:
    void handOverTo(Actor& pAdult) const;
};
