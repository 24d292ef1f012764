// Lets a hovering creature bob between its species' two heights, and sink when it dies.
#pragma once

#include "creatures/BaseActorComponent.h"

enum class HoverState { Hover, Up, Down };

class HoverModule : public BaseActorComponent {
public:
    /// Tiles a second, up or down.
    static constexpr float SPEED = 3;

    using BaseActorComponent::BaseActorComponent;

    void update(float pElapsed) override;

    HoverState hoverState = HoverState::Hover;

private:
    void bob(float pElapsed);

    float timer = 0;
};
