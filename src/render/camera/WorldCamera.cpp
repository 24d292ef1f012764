// What the rest of the game asks of the camera.
#include "civilisation/cities/City.h"
#include "creatures/Actor.h"
#include "platform/graphics/Camera.h"
#include "render/camera/MoveCamera.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/MapBox.h"

void MapBox::centerCamera() {
    // The halving is done in whole numbers, so an odd width of 65 gives 32, not 32.5.
    Camera::main().position = Vec2i(width, height) / 2;
    moveCamera->resetZoom();
}

void MapBox::locatePosition(Vec2 pPoint) {
    // Windows go first, so that none is left open over the place the camera moves to.
    Interface::hideAllWindows();
    moveCamera->focusOn(pPoint);
}

void MapBox::startShake(float pDuration, float pInterval, float pIntensity, bool pShakeX, bool pShakeY) {
    moveCamera->shake.start(pDuration, pInterval, pIntensity, pShakeX, pShakeY);
}
