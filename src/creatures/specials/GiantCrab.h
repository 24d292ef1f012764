// The giant crab that the player steers: keys or the left stick walk it, the pointer or the right stick aims its two
// arms, and the primary button (or a tap of the right stick) fires their lasers. Its legs find their own footholds
// with a two-bone solver, and every step stamps the ground. Its rig is measured in tiles: it is giant.
#pragma once

#include "creatures/BaseActorComponent.h"
#include "platform/core/Math.h"
#include "render/SpriteAnimation.h"

#include <array>

class GiantCrab;
struct TerraformOptions;

/// The two bones of one leg, from the hip on the body to the foot.
struct LegJoint {
    /// Where the hip sits on the body, from the body's centre.
    Vec2 bodyPoint{};
    float length0 = 19;
    float length1 = 21;
    /// Bends the other way: the legs on the right are mirrored.
    bool mirrored = false;
    float defaultAngle = 0;
    float targetDistance = 0;
    float atan = 0;
    float jointAngle0 = 0;
    float jointAngle1 = 0;
    float angle0 = 0;
    float angle1 = 0;
    float groundAngle = 0;
    float groundAngleMin = 50;
    float groundAngleMax = 140;
    /// In the world: the hip, the knee and the tip.
    Vec2 joint0{};
    Vec2 joint1{};
    Vec2 hand{};

    /// Bends the leg so that its tip reaches for the foot, or straightens it towards a foot out of reach.
    void solve(Vec2 pHip, Vec2 pFoot);
    /// The upper angle within its range around the rest angle, and the tip standing on the ground.
    bool isAngleOk(float pMin, float pMax);
};

struct GiantLeg {
    /// The point on the ground, from the body's centre, that the foot follows.
    Vec2 limbPoint{};
    Vec2 currentPosition{};
    Vec2 targetPosition{};
    /// Where the next foothold lies from the ground point.
    Vec2 randomPos{};
    Vec2 target_pos{};
    LegJoint legJoint;
};

struct CrabArm {
    /// Where the shoulder sits on the body, from its centre.
    Vec2 shoulder{};
    /// The arm on the left: its pincer is drawn as a mirror image.
    bool mirrored = false;
    /// Degrees: the direction from the shoulder to the arm target.
    float angle = 0;
    Vec2 joint{};
    /// Where the laser lands.
    Vec2 laserPoint{};
};

class GiantCrab : public BaseActorComponent {
    // First, for the animations below that show on them.
    SpriteRenderer mouthRnd;
    SpriteRenderer laserRnd;
    SpriteRenderer laserPointRnd;

public:
    explicit GiantCrab(Actor& pActor);

    /// Also while the world is paused, on the frame's clock.
    void update(float pElapsed) override;
    void draw(SpriteBatch& pBatch) const override;

    void legMoved();
    void moveLeg(GiantLeg& pLeg);

    std::array<GiantLeg, 6> list_legs;
    /// The upper angle's range around its rest angle.
    Vec2 minMax_angle0{-25, 25};
    Vec2 movementVector{};
    /// In the world.
    Vec2 armTarget{};
    bool beamEnabled = false;
    float bodyRotationTarget = 0;
    float bodyRotation = 0;
    float moveRotationLimit = 5;
    /// From the crab's feet to the body's centre.
    Vec2 bodyPosTarget{0, 27.8f};
    Vec2 bodyPos{0, 27.8f};
    /// While above 0, steps leave the body's height alone.
    float bodyPosTimeout = 0;
    std::array<CrabArm, 2> arms;
    SpriteAnimation mouth{mouthRnd};

private:
    void stampAt(Vec2 pPoint, int pRadius, const TerraformOptions& pOptions);
    void readFireControl();
    void readSteering();
    void moveBody();
    void walk();
    void updateLegs();
    void updateArms();
    void fireLasers();
    void followCamera();
    Vec2 bodyCentre() const;
    Vec2 onBody(Vec2 pOffset) const;

    SpriteAnimation laserAnim{laserRnd};
    SpriteAnimation laserPointAnim{laserPointRnd};
    int64_t lastFrame = -1;
};
