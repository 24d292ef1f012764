// Pans and zooms the main camera: by keys, wheel and drag on a computer, by one or two fingers on a phone. It steps
// late, so that it knows whether a power has already taken this frame's touch.
#pragma once

#include "devtools/DebugLine.h"
#include "platform/core/Math.h"
#include "platform/scene/SceneObject.h"
#include "render/camera/CameraShake.h"

#include <optional>
#include <vector>

class MoveCamera : public SceneObject {
public:
    static constexpr float ORTHOGRAPHIC_SIZE_MIN = 10;

    /// Takes the zoom's limit from the map, and starts from a zoom that suits the screen.
    void resetZoom();
    /// Goes there at once, and eases to the closest zoom.
    void focusOn(Vec2 pPoint);
    /// Goes there at once, at that zoom, with no fade.
    void jumpTo(Vec2 pPoint, float pZoom);
    /// The lines of the developers' "Camera" page.
    std::vector<DebugLine> debug() const;

    CameraShake shake;
    float orthographicSizeMax = 130;
    /// The orthographic size that the camera eases towards.
    float targetZoom = 130;
    bool firstTouchOnUI = false;
    // Slower for recording trailers. Panning by keys, each a part of the zoom in a frame, and the zoom's easing.
    float cameraMoveSpeed = 0.01f;
    float cameraMoveMax = 0.06f;
    float cameraZoomSpeed = 5;

private:
    void lateUpdate() override;
    void forgetGestures();

    void updateZoom();
    void zoomByKeysAndWheel();
    void zoomByPinch();
    void zoomToBounds();
    void setZoom(float pZoom);

    void updateCameraDrag();
    void panByKeys();
    void updateMobileCamera();
    void followFinger(Vec2 pFinger);
    void claimTouch();
    void followPinch(Vec2 pFirst, Vec2 pSecond);
    void cameraToBounds();

    /// The point of the world that the mouse has grabbed.
    std::optional<Vec2> dragOrigin;
    /// In tiles a frame.
    Vec2 keyMoveVelocity{};
    /// On the screen: where the touch began, and where the first two fingers were in the last frame.
    std::optional<Vec2> firstTouch;
    std::optional<Vec2> oldTouchPositions[2];
};
