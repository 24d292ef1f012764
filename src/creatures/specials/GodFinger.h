// The god's hand: it glides over the whole map and, on some of its moves, lowers its fingertip to draw one terrain
// type along its path, killing what stands under the tip.
#pragma once

#include "creatures/BaseActorComponent.h"
#include "platform/core/Math.h"
#include "render/SpriteAnimation.h"

#include <array>
#include <string_view>

struct GodPower;

class GodFinger : public BaseActorComponent {
public:
    explicit GodFinger(Actor& pActor);

    void update(float pElapsed) override;
    void draw(SpriteBatch& pBatch) const override;

    void newMove();
    /// Lightning near the hand.
    void lightAction();

    static constexpr std::array<std::string_view, 5> powers{"tileSand", "tileSoil", "tileForest", "tileHills",
                                                            "tileMountains"};

    /// Seconds of rest before the next move.
    float wait = 0;
    float speedMod = 1;
    /// Where the move ends; it wanders while the finger draws.
    Vec3 target{};
    Vec3 startPos{};
    Vec3 rotateToward1{};
    Vec3 rotateToward2{};
    Vec3 rotateToward3{};
    /// The terrain power it draws with, for its whole life.
    const GodPower* godPower = nullptr;
    /// Progress of the move, up to 0.9.
    float distanceToTarget = 0;
    bool haveTarget = false;
    bool draw_ = false;
    /// The hand's tilt in degrees, 0 to 30.
    float angleHand = 0;
    SpriteRenderer tipRnd;
    SpriteAnimation fingerTip{tipRnd};

private:
    void drawUnderTip();
    void endMove();
};
