// Turns keys, buttons and touches into uses of the selected power, and knows when the map must not react at all.
#include "assets/AssetManager.h"
#include "civilisation/buildings/Building.h"
#include "creatures/Actor.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"
#include "powers/PowerLibrary.h"
#include "powers/effects/StackEffects.h"
#include "powers/effects/lasting/Earthquake.h"
#include "powers/use/PowerActionsModule.h"
#include "ui/Interface.h"
#include "world/Config.h"
#include "world/DebugConfig.h"
#include "world/MapBox.h"

namespace {

/// A finger waits this long for a second one, which would make the touch a pinch.
constexpr float TOUCH_DELAY_SECONDS = 0.05f;
/// Held longer, the right button drags the view.
constexpr float RIGHT_CLICK_SECONDS = 0.2f;

// Tells whether a power works for as long as the button is held, instead of once on its release.
// The debug option adds the spawning powers, except those that opt out.
bool isContinuous(const GodPower& pPower) {
    const bool spawnsFast = DebugConfig::isOn(DebugOption::FastSpawn) &&
                            pPower.actionType == PowerActionType::SpawnActor && !pPower.ignoreFastSpawn;
    return pPower.holdAction || spawnsFast;
}

/// In the editor, G brings back every building's finished look after a look at the others.
void useEditorKeys() {
    if (!Config::isEditor) return;
    if (Input::wasReleased(Key::G)) {
        for (size_t i = 0; i < world().buildingsList.size(); ++i) world().buildingsList[i]->setSpriteMain(true);
    }
    if (Input::wasReleased(Key::T)) Interface::switchTutorial();
}

} // namespace

// Passes through a row of gates, from those that stop everything to those that only keep the
// pointer off the map. What stands above a gate still happens when that gate is shut, such as the
// reset of the spawn timer on release.
void MapBox::updateControls() {
    if (Interface::isTutorialActive()) return;
    if (stackEffects->isLocked()) return;
    if (Config::controllableUnit || Config::lockGameControls) return;
    useEditorKeys();

    if (Input::wasPressed(Key::Escape)) Interface::goBack();
    powerActions->magnetAction(true, nullptr);
    if (Input::wasReleased(MouseButton::Left)) timerSpawnPixels = 0;
    if (Config::isMobile && !touchReachesMap()) return;
    // The frame that uses up the lock is still refused: 0.03 left with frames of 0.02 blocks two
    // frames, and the third gets through.
    if (controlsLockTimer > 0) {
        controlsLockTimer -= Time::deltaTime;
        return;
    }
    // The right click is tested last, so its hold time does not grow while a window or the
    // interface has the pointer.
    if (isGameplayControlsLocked() || Interface::isPointerOverUI() || inspectOnRightClick()) return;

    if (const GodPower* power = Interface::selectedPower()) {
        // A touch that has already moved or zoomed the view must not use the power as well.
        if (!alreadyUsedZoom) usePowerAtPointer(*power);
    } else {
        checkEmptyClick();
    }
}

bool MapBox::touchReachesMap() {
    const int fingers = Input::touchCount();
    if (fingers == 0) {
        alreadyUsedZoom = alreadyUsedPower = touchBeganOnUI = false;
        touchTimer = 0;
        return true;
    }
    // Holds until every finger is lifted, so a touch that began on the interface cannot slide onto
    // the map and act there.
    if (Input::wasPressed(MouseButton::Left) && Interface::isPointerOverUI()) alreadyUsedPower = touchBeganOnUI = true;
    if (touchBeganOnUI || fingers > 1) return false;
    // Grows only while a single finger is down: frames of 0.02 give 0.02, 0.04 and 0.06, and the
    // third passes. The camera reads this timer too, to tell a drag from a tap.
    touchTimer += Time::deltaTime;
    return touchTimer >= TOUCH_DELAY_SECONDS;
}

bool MapBox::inspectOnRightClick() {
    // Must come before the timer's update below, which sets it to 0 once the button is up. A hold
    // of 0.15 seconds inspects, one of 0.25 does not.
    if (Input::wasReleased(MouseButton::Right) && rightClickTimer < RIGHT_CLICK_SECONDS && !isActionHappening()) {
        const GodPower* inspect = AssetManager::powers.get("inspect");
        Clicked(inspect->amountPerClick, inspect);
        return true;
    }
    rightClickTimer = Input::isHeld(MouseButton::Right) ? rightClickTimer + Time::deltaTime : 0;
    return false;
}

void MapBox::usePowerAtPointer(const GodPower& pPower) {
    highlightCursor(pPower);
    const bool continuous = isContinuous(pPower);
    if (continuous ? Input::isHeld(MouseButton::Left) : Input::wasReleased(MouseButton::Left)) {
        Clicked(pPower.amountPerClick);
        return;
    }
    // Reached in frames without a use, so the next press counts as a first click. Only a
    // continuous power forgets where it last clicked.
    if (continuous) lastClick = NO_CLICK;
    firstClick = true;
    firstPressedType = nullptr;
}

bool MapBox::isGameplayControlsLocked() const {
    return Interface::isWindowActive() || Interface::isWindowSliding();
}

bool MapBox::isActionHappening() const {
    if (earthquakeManager->quakeActive) return true;
    // One finger alone is no action here; it takes a second one.
    if (Config::isMobile) return Input::touchCount() > 1;
    return Input::isHeld(MouseButton::Left) || Input::isHeld(MouseButton::Middle);
}

WorldTile* MapBox::getMouseTilePos() {
    const Camera& camera = Camera::main();
    const Vec2 viewport = camera.screenToViewport(Input::mousePosition());
    if (!Toolbox::inBounds(viewport.x, 0, 1) || !Toolbox::inBounds(viewport.y, 0, 1)) return nullptr;
    // Rounds down instead of towards zero: -0.5 becomes -1, outside the map, where cutting off the
    // fraction would give column 0.
    const Vec2i tile = glm::floor(camera.screenToWorld(Input::mousePosition()));
    return GetTile(tile.x, tile.y);
}
