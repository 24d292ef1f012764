#include "render/camera/MoveCamera.h"

#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "render/labels/MapNamesManager.h"
#include "render/terrain/QualityChanger.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

#include <algorithm>

namespace {

/// Of the map's longer side.
constexpr float FARTHEST_ZOOM = 1.1f;
constexpr int START_PIXELS_PER_TILE = 2;

// Each a part of the present size: for a frame of a held key, a frame of the wheel, and a pixel of a pinch.
constexpr float KEY_ZOOM = 0.05f;
constexpr float WHEEL_ZOOM = 0.2f;
constexpr float PINCH_ZOOM = 0.2f * 0.015f;
/// Added to the distance that is left, so that the easing comes to an end.
constexpr float ZOOM_HEAD_START = 5;

// Each a part of the zoom, in a frame.
constexpr float KEY_PAN_DAMPING = 0.8f;
constexpr float KEY_PAN_REST = 0.01f;

// A touch is a drag, and no longer a tap, once it has gone this far or lasted this long.
constexpr float DRAG_MIN_SECONDS = 0.06f;
constexpr float DRAG_PIXELS = 20;
constexpr float TAP_MAX_SECONDS = 0.3f;

bool isAnyHeld(std::initializer_list<Key> pKeys) {
    return !Interface::isTyping() &&
           std::any_of(pKeys.begin(), pKeys.end(), [](Key pKey) { return Input::isHeld(pKey); });
}

/// The first direction wins when both are held.
float keyAxis(std::initializer_list<Key> pPositive, std::initializer_list<Key> pNegative) {
    if (isAnyHeld(pPositive)) return 1;
    return isAnyHeld(pNegative) ? -1 : 0;
}

/// The left button is the power's, if one is in hand.
bool isAnyDragButton(bool (*pTest)(MouseButton)) {
    return pTest(MouseButton::Middle) || pTest(MouseButton::Right) ||
           (pTest(MouseButton::Left) && !Interface::selectedPower());
}

bool isJoystickInUse() {
    return Input::joystickCount() == 2 && (Input::joystick("JoyRight").held || Input::joystick("JoyLeft").held);
}

/// Nothing once every finger is lifted.
std::optional<Vec2> averageTouch() {
    Vec2 sum{};
    float fingers = 0;
    for (const Touch& touch : Input::touches()) {
        if (touch.isLifted()) continue;
        sum += touch.position;
        ++fingers;
    }
    return fingers > 0 ? std::optional(sum / fingers) : std::nullopt;
}

} // namespace

void MoveCamera::resetZoom() {
    orthographicSizeMax = std::trunc(static_cast<float>(std::max(MapBox::width, MapBox::height)) * FARTHEST_ZOOM);
    const int startZoom = std::min(Screen::width(), Screen::height()) / (2 * START_PIXELS_PER_TILE);
    targetZoom = std::min(orthographicSizeMax, static_cast<float>(startZoom));
    setZoom(targetZoom);
}

void MoveCamera::focusOn(Vec2 pPoint) {
    targetZoom = ORTHOGRAPHIC_SIZE_MIN;
    Camera::main().position = pPoint;
}

void MoveCamera::jumpTo(Vec2 pPoint, float pZoom) {
    Camera::main().position = pPoint;
    setZoom(pZoom);
    targetZoom = Camera::main().orthographicSize;
    world().qualityChanger->finishFade();
}

std::vector<DebugLine> MoveCamera::debug() const {
    const auto flag = [](bool pValue) { return std::string(pValue ? "True" : "False"); };
    std::vector<DebugLine> lines{
        {"Input.touchCount:", fmt::to_string(Input::touchCount())},
        {"world.isGameplayControlsLocked():", flag(world().isGameplayControlsLocked())},
        {"ScrollWindow.animationActive:", flag(Interface::isWindowSliding())},
        {"firstTouchOnUI", flag(firstTouchOnUI)},
        {"world.alreadyUsedZoom", flag(world().alreadyUsedZoom)},
        {"world.alreadyUsedPower", flag(world().alreadyUsedPower)},
    };
    if (Input::joystickCount() == 2) {
        for (const char* joystick : {"JoyRight", "JoyLeft"})
            lines.push_back({joystick, flag(Input::joystick(joystick).held)});
    }
    return lines;
}

void MoveCamera::lateUpdate() {
    if (Interface::isTutorialActive()) return;
    if (Input::touchCount() == 0) {
        firstTouchOnUI = false;
    } else if (Input::touches()[0].phase == TouchPhase::Began && Interface::isPointerOverUI()) {
        firstTouchOnUI = true;
    }

    if (!Interface::isWindowActive()) updateZoom();
    if (world().isGameplayControlsLocked() || firstTouchOnUI) return forgetGestures();
    if (Config::isMobile) return updateMobileCamera();
    updateCameraDrag();
    if (!Config::controllableUnit) panByKeys();
}

void MoveCamera::forgetGestures() {
    dragOrigin = firstTouch = oldTouchPositions[0] = oldTouchPositions[1] = std::nullopt;
}

void MoveCamera::updateZoom() {
    if (!Config::isMobile) {
        zoomByKeysAndWheel();
    } else if (isJoystickInUse()) {
        return;
    } else if (Input::touchCount() == 2 && !world().alreadyUsedPower) {
        return zoomByPinch();
    }
    zoomToBounds();
}

void MoveCamera::zoomByKeysAndWheel() {
    const float keys = keyAxis({Key::Q, Key::Plus, Key::KeypadPlus}, {Key::E, Key::Minus, Key::KeypadMinus});
    const float wheel = glm::sign(Input::wheel());
    targetZoom -= Camera::main().orthographicSize * (keys * KEY_ZOOM + wheel * WHEEL_ZOOM);
}

void MoveCamera::zoomByPinch() {
    world().alreadyUsedZoom = true;
    const Touch& first = Input::touches()[0];
    const Touch& second = Input::touches()[1];
    const Vec2 firstBefore = first.position - first.deltaPosition;
    const Vec2 secondBefore = second.position - second.deltaPosition;
    const float closing = glm::distance(firstBefore, secondBefore) - glm::distance(first.position, second.position);
    Camera& camera = Camera::main();
    targetZoom += closing * PINCH_ZOOM * camera.orthographicSize;

    // The easing turns about the fingers too, or the map would slide away under them.
    const Vec2 between = (firstBefore + secondBefore) / 2.0f;
    const Vec2 held = camera.screenToWorld(between);
    zoomToBounds();
    camera.position += held - camera.screenToWorld(between);
    cameraToBounds();
}

void MoveCamera::zoomToBounds() {
    targetZoom = glm::clamp(targetZoom, ORTHOGRAPHIC_SIZE_MIN, orthographicSizeMax);
    const float size = Camera::main().orthographicSize;
    if (size == targetZoom) return;
    const float step = Time::FIXED_STEP * cameraZoomSpeed * (std::abs(size - targetZoom) + ZOOM_HEAD_START);
    setZoom(moveTowards(size, targetZoom, step));
}

void MoveCamera::setZoom(float pZoom) {
    Camera::main().orthographicSize = glm::clamp(pZoom, ORTHOGRAPHIC_SIZE_MIN, orthographicSizeMax);
    world().qualityChanger->zoomUpdated(Camera::main().orthographicSize);
}

void MoveCamera::updateCameraDrag() {
    if (!isAnyDragButton(Input::isHeld)) return forgetGestures();

    Camera& camera = Camera::main();
    // Without the shake, which would otherwise be dragged along or held still.
    const Vec2 pointer = camera.screenToWorld(Input::mousePosition()) - camera.shakeOffset;
    if (isAnyDragButton(Input::wasPressed)) {
        if (Interface::isPointerOverUI()) return forgetGestures();
        if (!dragOrigin) dragOrigin = pointer;
    }
    if (!dragOrigin) return;
    camera.position += *dragOrigin - pointer;
    cameraToBounds();
}

void MoveCamera::panByKeys() {
    const Vec2 keys{keyAxis({Key::D, Key::Right}, {Key::A, Key::Left}),
                    keyAxis({Key::W, Key::Up}, {Key::S, Key::Down})};
    // Only the key's own direction is held to the limit, so a view that coasts faster after a zoom keeps its speed.
    const float limit = targetZoom * cameraMoveMax;
    const float push = targetZoom * cameraMoveSpeed;
    for (int axis = 0; axis < 2; ++axis) {
        float& speed = keyMoveVelocity[axis];
        if (keys[axis] > 0) speed = std::min(speed + push, limit);
        if (keys[axis] < 0) speed = std::max(speed - push, -limit);
    }

    Camera::main().position += keyMoveVelocity;
    keyMoveVelocity *= KEY_PAN_DAMPING;
    for (int axis = 0; axis < 2; ++axis) {
        if (std::abs(keyMoveVelocity[axis]) < KEY_PAN_REST) keyMoveVelocity[axis] = 0;
    }
    if (keys != Vec2{}) cameraToBounds();
}

void MoveCamera::updateMobileCamera() {
    const auto touches = Input::touches();
    if (touches.empty()) return forgetGestures();
    if (!firstTouch) firstTouch = averageTouch();
    if (world().alreadyUsedPower) return;

    if (touches.size() > 1) return followPinch(touches[0].position, touches[1].position);
    followFinger(touches[0].position);
    claimTouch();
}

void MoveCamera::followFinger(Vec2 pFinger) {
    // After a pinch, the finger that is left starts afresh.
    if (oldTouchPositions[0] && !oldTouchPositions[1]) {
        Camera::main().position += (*oldTouchPositions[0] - pFinger) / Camera::main().pixelsPerUnit();
        cameraToBounds();
    }
    oldTouchPositions[0] = pFinger;
    oldTouchPositions[1].reset();
}

void MoveCamera::claimTouch() {
    const std::optional<Vec2> finger = averageTouch();
    const bool hasMoved = finger && firstTouch && glm::distance(*finger, *firstTouch) >= DRAG_PIXELS;
    const float seconds = world().touchTimer;
    if (seconds > DRAG_MIN_SECONDS && (hasMoved || seconds > TAP_MAX_SECONDS)) world().alreadyUsedZoom = true;
}

/// The point of the map between the fingers stays between them.
void MoveCamera::followPinch(Vec2 pFirst, Vec2 pSecond) {
    if (oldTouchPositions[1]) {
        Camera& camera = Camera::main();
        const Vec2 held = camera.screenToWorld((*oldTouchPositions[0] + *oldTouchPositions[1]) / 2.0f);
        const float before = glm::distance(*oldTouchPositions[0], *oldTouchPositions[1]);
        const float now = glm::distance(pFirst, pSecond);
        if (before > 0 && now > 0) setZoom(camera.orthographicSize * before / now);
        camera.position += held - camera.screenToWorld((pFirst + pSecond) / 2.0f);
        cameraToBounds();
        world().alreadyUsedZoom = true;
    }
    oldTouchPositions[0] = pFirst;
    oldTouchPositions[1] = pSecond;
}

void MoveCamera::cameraToBounds() {
    Camera::main().position = glm::clamp(Camera::main().position, Vec2(0), Vec2(MapBox::width, MapBox::height));
    // The names follow the view at once.
    MapNamesManager::setDirty();
    world().mapNames->checkUpdate();
}
