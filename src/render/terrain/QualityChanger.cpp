/*
 * Turns the zoom into a target view and moves one fade value towards it each frame; setFade
 * derives the building scale and both layers' alpha from that value.
 */
#include "render/terrain/QualityChanger.h"

#include "platform/core/Time.h"
#include "platform/scene/Ease.h"
#include "render/layers/UnitLayer.h"
#include "world/MapBox.h"

namespace {

constexpr float FARTHEST_TILE_VIEW = 70;
// A full fade takes a third of a second.
constexpr float FADES_PER_SECOND = 3;

} // namespace

void QualityChanger::zoomUpdated(float pZoom) {
    const bool wantsLowRes = pZoom > FARTHEST_TILE_VIEW;
    if (wantsLowRes == lowRes) return;
    lowRes = wantsLowRes;
}

void QualityChanger::update() {
    setFade(moveTowards(changeMod, lowRes ? 1.0f : 0.0f, FADES_PER_SECOND * Time::deltaTime));
}

void QualityChanger::finishFade() {
    setFade(lowRes ? 1 : 0);
}

void QualityChanger::reset() {
    // Must come first, as finishFade reads it.
    lowRes = false;
    finishFade();
}

void QualityChanger::setFade(float pFade) {
    changeMod = pFade;
    changeModTween = ease(Ease::InOutCubic, pFade);
    // Halfway, the eased fade is 0.5 and the scale 0.125.
    tweenBuildings = BUILDING_SCALE * (1 - changeModTween);
    world().worldLayer->tint.a = pFade;
    world().unitLayer->tint.a = pFade;
}
