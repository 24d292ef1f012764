/*
 * Runs a walker steered by the player, whose body, arms and legs are worked out anew in a rendered
 * frame. update reads the controls and moves the body before it places arms and legs, because
 * onBody turns offsets on the body into map points from the current position and tilt. Feet stay
 * planted in the world while the body moves on; when a leg's angles leave their limits, moveLeg
 * picks a new foothold and damages the ground there. The lasers strike last, at the points
 * updateArms has just set. draw only shows what the last update left.
 */
#include "creatures/specials/GiantCrab.h"

#include "assets/TerraformOptions.h"
#include "creatures/Actor.h"
#include "creatures/specials/SpecialSprites.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteBatch.h"
#include "platform/input/Input.h"
#include "render/SortingLayer.h"
#include "ui/SelectedPowerNameTip.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr float BODY_HEIGHT = 27.8f;
constexpr float BODY_BOB = 3;
constexpr float BODY_FOLLOW_PER_FRAME = 0.7f;
constexpr float WALK_PER_FRAME = 0.2f;
constexpr float WALK_STEP_LIMIT = 1;
constexpr float ARM_STICK_SPEED = 2;
constexpr float ARM_REACH = 35;
constexpr float CAMERA_FOLLOW = 0.01f;
constexpr float FOOT_SPEED_BASE = 1.5f;
constexpr float FOOT_SPEED_SHARE = 0.2f;
constexpr float FOOTHOLD_SPREAD = 1;
constexpr float WALK_BIAS = 2;
constexpr int FOOT_STAMP_RADIUS = 3;
constexpr int LASER_RADIUS = 4;
constexpr float TIP_SECONDS = 8;
/// One pixel of the rig's pictures is one tile.
constexpr float RIG_SCALE = 1;

/// Hips under the body's rim and feet well out to the side: three legs a side, the right ones bending the other way.
struct LegPlace {
    Vec2 hip;
    Vec2 foot;
};
// Offsets from the body's centre. The feet lie BODY_HEIGHT below it, so they are level with the
// actor's position when the body hangs at that height. The sign of the hip's x decides which way
// the leg bends.
constexpr std::array<LegPlace, 6> LEG_PLACES{{
    {{-10, -6}, {-22, -BODY_HEIGHT}},
    {{-16, -6}, {-32, -BODY_HEIGHT}},
    {{-22, -6}, {-42, -BODY_HEIGHT}},
    {{10, -6}, {22, -BODY_HEIGHT}},
    {{16, -6}, {32, -BODY_HEIGHT}},
    {{22, -6}, {42, -BODY_HEIGHT}},
}};
constexpr Vec2 SHOULDER{18, 2};

// Counted anticlockwise from the right, between -180 and 180. along is its inverse.
float degreesOf(Vec2 pDirection) {
    return glm::degrees(std::atan2(pDirection.y, pDirection.x));
}

Vec2 along(float pDegrees, float pLength) {
    const float radians = glm::radians(pDegrees);
    return {std::cos(radians) * pLength, std::sin(radians) * pLength};
}

// Lands exactly on the goal when it is within one step, so the value does not swing around it.
float moveTowards(float pFrom, float pTo, float pStep) {
    return std::abs(pTo - pFrom) <= pStep ? pTo : pFrom + std::copysign(pStep, pTo - pFrom);
}

Vec2 moveTowards(Vec2 pFrom, Vec2 pTo, float pStep) {
    const float distance = glm::distance(pFrom, pTo);
    // The test for zero distance keeps the division from running on two equal points.
    return distance <= pStep || distance == 0 ? pTo : pFrom + (pTo - pFrom) / distance * pStep;
}

// The angle between sides pA and pB, in degrees: sides 3 and 4 with 5 opposite give 90. It is NaN
// when a side is zero or the lengths make no triangle, and the callers must cope with that.
float lawOfCosines(float pA, float pB, float pOpposite) {
    return glm::degrees(std::acos((pA * pA + pB * pB - pOpposite * pOpposite) / (2 * pA * pB)));
}

// Zero stays zero, so a crab that stands still gets no bias in moveLeg; copysign would give it
// one.
float sign(float pValue) {
    return pValue > 0 ? 1.0f : pValue < 0 ? -1.0f : 0.0f;
}

SpriteRenderer piece(const Sprite* pSprite, Vec2 pAt, float pRotation, int16_t pOrder) {
    SpriteRenderer renderer;
    renderer.sprite = pSprite;
    renderer.position = {pAt.x, pAt.y, 0};
    renderer.rotation = pRotation;
    renderer.scale = Vec2(RIG_SCALE);
    // Over the land and its trees: it stands taller than anything.
    renderer.sortingLayer = SortingLayer::Effects;
    renderer.sortingOrder = pOrder;
    return renderer;
}

} // namespace

// Finds the knee from the two bone lengths and the distance to the foot. With both bones 10 long
// and the foot 10 straight below, both angles are 60: the upper bone points to -150 and the lower
// to -30, which ends at the foot. Mirrored, the upper points to -30 and the knee lies on the other
// side.
void LegJoint::solve(Vec2 pHip, Vec2 pFoot) {
    joint0 = pHip;
    targetDistance = glm::distance(pHip, pFoot);
    atan = degreesOf(pFoot - pHip);
    // Out of reach, the leg is stretched straight towards the foot, and hand ends short of it.
    if (targetDistance > length0 + length1) {
        jointAngle0 = atan;
        jointAngle1 = 0;
    } else {
        angle0 = lawOfCosines(targetDistance, length0, length1);
        angle1 = lawOfCosines(length1, length0, targetDistance);
        jointAngle0 = mirrored ? atan + angle0 : atan - angle0;
        // The bend is relative to the upper bone. The mirrored value equals the other with its
        // sign turned, give or take a full circle.
        jointAngle1 = mirrored ? angle1 + 180 : 180 - angle1;
    }
    // A foot right on the hip gives no direction: the leg keeps its bend.
    if (std::isnan(jointAngle0)) return;
    joint1 = joint0 + along(jointAngle0, length0);
    hand = joint1 + along(jointAngle0 + jointAngle1, length1);
}

bool LegJoint::isAngleOk(float pMin, float pMax) {
    // The direction from the foot up to the knee, measured anew because solve does not set it.
    groundAngle = degreesOf(joint1 - hand);
    // The lower joint's angle is not asked: a leg steps on these two alone.
    return angle0 > defaultAngle + pMin && angle0 < defaultAngle + pMax && groundAngle > groundAngleMin &&
           groundAngle < groundAngleMax;
}

GiantCrab::GiantCrab(Actor& pActor) : BaseActorComponent(pActor) {
    mouth.setFrames(SpecialSprites::frames("actors/p_giantCrab", "mouth"));
    laserAnim.setFrames(SpecialSprites::frames("actors/p_giantCrab", "laser"));
    laserPointAnim.setFrames(SpecialSprites::frames("actors/p_giantCrab", "laserPoint"));
    for (SpriteAnimation* animation : {&mouth, &laserAnim, &laserPointAnim}) animation->create();

    for (size_t i = 0; i < list_legs.size(); ++i) {
        GiantLeg& leg = list_legs[i];
        leg.legJoint.bodyPoint = LEG_PLACES[i].hip;
        leg.limbPoint = LEG_PLACES[i].foot;
        leg.legJoint.mirrored = LEG_PLACES[i].hip.x > 0;
        // The feet start on their footholds, so solve below sees the resting pose.
        leg.currentPosition = leg.targetPosition = onBody(leg.limbPoint);
        LegJoint& joint = leg.legJoint;
        joint.solve(onBody(joint.bodyPoint), leg.currentPosition);
        // Needs the targetDistance that solve has just set. This resting hip angle is the middle
        // of the range that isAngleOk allows.
        joint.defaultAngle = lawOfCosines(joint.targetDistance, joint.length0, joint.length1);
    }
    arms[0].shoulder = {-SHOULDER.x, SHOULDER.y};
    arms[0].mirrored = true;
    arms[1].shoulder = SHOULDER;
    armTarget = Vec2(actor.currentPosition) + Vec2(0, ARM_REACH / 2);

    Config::setControllableCreature(&actor);
    SelectedPowerNameTip::showNow(Config::isMobile ? "giantCrab_controls_mobile" : "giantCrab_controls_pc", true, "top",
                                  TIP_SECONDS);
    update(0);
    // update(0) has marked this rendered frame as done. Clearing the mark lets the regular update
    // still run in it.
    lastFrame = -1;
    // A first step for every leg, which also damages the ground under each foothold and draws the
    // offset for the next step.
    for (GiantLeg& leg : list_legs) moveLeg(leg);
}

void GiantCrab::update(float /*pElapsed*/) {
    // Once a rendered frame, however many simulation passes the frame runs.
    if (!actor.isAlive() || std::exchange(lastFrame, Time::frameCount) == Time::frameCount) return;
    const float dt = Time::deltaTime;
    if (bodyPosTimeout > 0) bodyPosTimeout -= dt;
    readFireControl();
    readSteering();
    // draw reads this switch, so it must follow the fire control of the same frame.
    mouthRnd.enabled = beamEnabled;
    if (beamEnabled) {
        mouth.update(dt, false);
        laserAnim.update(dt, false);
        laserPointAnim.update(dt, false);
    }
    moveBody();
    walk();
    updateArms();
    followCamera();
    updateLegs();
    fireLasers();
}

void GiantCrab::readFireControl() {
    if (Config::isJoyControls()) {
        const JoystickState right = Input::joystick("JoyRight");
        // Letting go is looked at before the tap, so a tap reported in the same frame as the
        // release does not switch the beam on again.
        if (beamEnabled && !right.held) {
            beamEnabled = false;
        } else if (right.tapCount == 1) {
            beamEnabled = !beamEnabled;
        }
    } else {
        beamEnabled = Input::isHeld(MouseButton::Left);
    }
}

/// Up wins over down and right over left, as the keys are read in that order.
void GiantCrab::readSteering() {
    movementVector = {0, 0};
    if (Config::isJoyControls()) {
        // The stick gives any length, so a light push walks slower. Keys give whole steps only.
        movementVector = Input::joystick("JoyLeft").axes;
        return;
    }
    if (Input::isHeld(Key::W) || Input::isHeld(Key::Up)) {
        movementVector.y = 1;
    } else if (Input::isHeld(Key::S) || Input::isHeld(Key::Down)) {
        movementVector.y = -1;
    }
    if (Input::isHeld(Key::D) || Input::isHeld(Key::Right)) {
        movementVector.x = 1;
    } else if (Input::isHeld(Key::A) || Input::isHeld(Key::Left)) {
        movementVector.x = -1;
    }
}

void GiantCrab::moveBody() {
    // Walking right tilts the body anticlockwise and walking left clockwise. Standing still, it
    // eases back to level.
    bodyRotationTarget = movementVector.x > 0 ? moveRotationLimit : movementVector.x < 0 ? -moveRotationLimit : 0;
    bodyRotation = moveTowards(bodyRotation, bodyRotationTarget, BODY_FOLLOW_PER_FRAME);
    bodyPos.x = moveTowards(bodyPos.x, bodyPosTarget.x, BODY_FOLLOW_PER_FRAME);
    bodyPos.y = moveTowards(bodyPos.y, bodyPosTarget.y, BODY_FOLLOW_PER_FRAME);
}

void GiantCrab::walk() {
    if (movementVector != Vec2(0, 0)) {
        const Vec2 here = actor.currentPosition;
        // Two keys at once give a vector of (1, 1) and a step of about 0.28, against 0.2 for one
        // key. Both are under the limit of one tile.
        const Vec2 next = moveTowards(here, here + movementVector * WALK_PER_FRAME, WALK_STEP_LIMIT);
        actor.currentPosition.x = std::clamp(next.x, 0.0f, static_cast<float>(MapBox::width));
        actor.currentPosition.y = std::clamp(next.y, 0.0f, static_cast<float>(MapBox::height));
    }
    // Set even without steering, and after the position is written, so that findCurrentTile works
    // from the new place.
    actor._positionDirty = true;
    actor.findCurrentTile();
}

void GiantCrab::updateLegs() {
    for (GiantLeg& leg : list_legs) {
        const float distance = glm::distance(leg.currentPosition, leg.targetPosition);
        // The farther the foot, the faster it goes: from 10 tiles away the gap shrinks to 6.5, 3.7
        // and 1.46, and the fourth frame closes it. The fixed share makes it arrive at all.
        leg.currentPosition =
            moveTowards(leg.currentPosition, leg.targetPosition, distance * FOOT_SPEED_SHARE + FOOT_SPEED_BASE);
        leg.target_pos = onBody(leg.limbPoint) + leg.randomPos;
        // Solved after the foot has moved, as the angles tested next must belong to this frame's
        // pose.
        leg.legJoint.solve(onBody(leg.legJoint.bodyPoint), leg.currentPosition);
        if (!leg.legJoint.isAngleOk(minMax_angle0.x, minMax_angle0.y)) moveLeg(leg);
    }
}

// The ground is struck when the step begins, at the new foothold, not when the foot gets there.
void GiantCrab::moveLeg(GiantLeg& pLeg) {
    const Vec2 bias{sign(movementVector.x) * WALK_BIAS, sign(movementVector.y) * WALK_BIAS};
    // This step uses the offset drawn at the previous one. The offset drawn below serves the next
    // step and lies 1 to 3 tiles ahead along an axis being walked.
    pLeg.targetPosition = onBody(pLeg.limbPoint) + pLeg.randomPos;
    pLeg.randomPos = Vec2(Toolbox::randomFloat(-FOOTHOLD_SPREAD, FOOTHOLD_SPREAD),
                          Toolbox::randomFloat(-FOOTHOLD_SPREAD, FOOTHOLD_SPREAD)) +
                     bias;
    legMoved();
    stampAt(pLeg.targetPosition, FOOT_STAMP_RADIUS, *TerraformPreset::crab);
}

// A foot or a laser may come down past the map's edge, where there is nothing to hit.
void GiantCrab::stampAt(Vec2 pPoint, int pRadius, const TerraformOptions& pOptions) {
    WorldTile* tile = world().GetTile(static_cast<int>(pPoint.x), static_cast<int>(pPoint.y));
    if (tile) world().damageWorld(*tile, pRadius, pOptions);
}

void GiantCrab::legMoved() {
    // Every step gives the body a new height to drift to, between 24.8 and 30.8, unless
    // bodyPosTimeout is still running.
    if (bodyPosTimeout <= 0) bodyPosTarget.y = BODY_HEIGHT + Toolbox::randomFloat(-BODY_BOB, BODY_BOB);
}

void GiantCrab::updateArms() {
    const Vec2 crab = actor.currentPosition;
    if (Config::isJoyControls()) {
        const Vec2 stick = Input::joystick("JoyRight").axes;
        if (stick != Vec2(0, 0)) {
            // Half a push of the stick already gives the full tile a frame, since the speed is 2
            // and the step is cut at 1.
            Vec2 aim = moveTowards(armTarget, armTarget + stick * ARM_STICK_SPEED, 1);
            // The aim is held on a circle around the crab. normalize cannot meet a zero vector
            // here, as the distance is above ARM_REACH.
            if (glm::distance(aim, crab) > ARM_REACH) aim = crab + glm::normalize(aim - crab) * ARM_REACH;
            armTarget = aim;
        }
    } else {
        // The mouse aim has no limit of reach, so the beam may be as long as the view allows.
        armTarget = Camera::main().screenToWorld(Input::mousePosition());
    }
    for (CrabArm& arm : arms) {
        arm.joint = onBody(arm.shoulder);
        // Measured from each shoulder, so both arms point at one spot from different angles.
        arm.angle = degreesOf(armTarget - arm.joint);
        arm.laserPoint = armTarget;
    }
}

void GiantCrab::fireLasers() {
    if (!beamEnabled) return;
    // Both arms share that spot, so it is struck twice in a frame.
    for (const CrabArm& arm : arms) stampAt(arm.laserPoint, LASER_RADIUS, *TerraformPreset::crab_laser);
}

void GiantCrab::followCamera() {
    Camera& camera = Camera::main();
    // Closes a hundredth of the gap in a frame: 100 tiles away, the camera moves by one.
    camera.position += (Vec2(actor.currentPosition) - camera.position) * CAMERA_FOLLOW;
}

Vec2 GiantCrab::bodyCentre() const {
    return Vec2(actor.currentPosition) + bodyPos;
}

/// A point of the body, turned with its tilt.
Vec2 GiantCrab::onBody(Vec2 pOffset) const {
    const float radians = glm::radians(bodyRotation);
    const Vec2 turned{pOffset.x * std::cos(radians) - pOffset.y * std::sin(radians),
                      pOffset.x * std::sin(radians) + pOffset.y * std::cos(radians)};
    // At a tilt of 90 degrees an offset of (10, -6) becomes (6, 10).
    return bodyCentre() + turned;
}

void GiantCrab::draw(SpriteBatch& pBatch) const {
    if (!actor.isAlive()) return;
    static const Sprite* body = Resources::sprite("actors/p_giantCrab/body");
    static const Sprite* upper = Resources::sprite("actors/p_giantCrab/leg_upper");
    static const Sprite* lower = Resources::sprite("actors/p_giantCrab/leg_lower");
    static const Sprite* joint = Resources::sprite("actors/p_giantCrab/joint");
    static const Sprite* arm = Resources::sprite("actors/p_giantCrab/arm");
    static const Sprite* claw = Resources::sprite("actors/p_giantCrab/claw");

    for (const GiantLeg& leg : list_legs) {
        const LegJoint& bones = leg.legJoint;
        // The quarter turn fits the pictures to the bones: a bone pointing straight down, at -90
        // degrees, is drawn unturned. The arms below need none, as an arm pointing right is drawn
        // unturned.
        pBatch.add(piece(upper, bones.joint0, bones.jointAngle0 + 90, 1));
        pBatch.add(piece(lower, bones.joint1, bones.jointAngle0 + bones.jointAngle1 + 90, 1));
        pBatch.add(piece(joint, bones.joint1, 0, 2));
    }
    pBatch.add(piece(body, bodyCentre(), bodyRotation, 3));
    if (mouthRnd.enabled) pBatch.add(piece(mouth.getCurrentGraphics(), onBody({0, -6}), bodyRotation, 4));
    for (const CrabArm& each : arms) {
        pBatch.add(piece(arm, each.joint, each.angle, 5));
        // The other arm's pincer is its mirror image, so that both heavy jaws hook the same way.
        const Vec2 wrist = each.joint + along(each.angle, static_cast<float>(arm->width()) * RIG_SCALE);
        SpriteRenderer pincer = piece(claw, wrist, each.angle, 5);
        if (each.mirrored) pincer.scale.y = -pincer.scale.y;
        pBatch.add(pincer);
        if (!beamEnabled) continue;
        // From the shoulder, under the arm: it leaves through the pincer.
        SpriteRenderer laser = piece(laserAnim.getCurrentGraphics(), each.joint, each.angle, 4);
        // The frame is stretched to span shoulder to target: 10 pixels wide and 35 tiles to go
        // give a scale of 3.5. Without a frame or with zero width the scale stays as it is, which
        // avoids a division by zero.
        if (const Sprite* frame = laserAnim.getCurrentGraphics(); frame && frame->width() > 0) {
            laser.scale.x = glm::distance(each.joint, each.laserPoint) / static_cast<float>(frame->width()) * RIG_SCALE;
        }
        pBatch.add(laser);
        // Drawn above the arms and pincers and never turned, as it marks a spot and not a
        // direction.
        pBatch.add(piece(laserPointAnim.getCurrentGraphics(), each.laserPoint, 0, 6));
    }
}
