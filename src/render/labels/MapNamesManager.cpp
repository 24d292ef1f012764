#include "render/labels/MapNamesManager.h"

#include "civilisation/cities/City.h"
#include "civilisation/kingdoms/Kingdom.h"
#include "render/labels/MapText.h"
#include "ui/pieces/RectTransformExtensions.h"
#include "world/MapBox.h"

#include <algorithm>

namespace {

bool isCapital(const City& pCity) {
    return pCity.kingdom && pCity.kingdom->capital.get() == &pCity;
}

} // namespace

MapNamesManager::MapNamesManager() {
    instance = this;
    canvas.name = "MapNames";
    canvas.interactable = false;
}

MapNamesManager::~MapNamesManager() {
    if (instance == this) instance = nullptr;
}

void MapNamesManager::setDirty() {
    if (instance) instance->dirty = true;
}

void MapNamesManager::checkUpdate() {
    shown = world().showCityNames();
    if (!shown) return clear();
    if (dirty) update();
}

void MapNamesManager::update() {
    // A city destroyed with the whole world does not take its leave.
    for (size_t i = active.size(); i-- > 0;) {
        if (!active[i]->city) remove(*active[i]);
    }
    for (const auto& city : world().citiesList) {
        if (!city->mapText) showTextFor(*city);
    }
    // Once for the canvas's size, which places the labels, and once more for the plates' sizes, which thin them out.
    canvas.layOut();
    updateAllTexts();
    canvas.layOut();
    updatePositions();
    dirty = false;
}

void MapNamesManager::showTextFor(City& pCity) {
    MapText* label = nullptr;
    if (removed.empty()) {
        label = &canvas.add<MapText>(*this);
    } else {
        label = removed.back();
        removed.pop_back();
    }
    active.push_back(label);
    label->setActive(true);
    label->city = pCity;
    pCity.mapText = label;
}

void MapNamesManager::updateAllTexts() {
    for (MapText* label : active) {
        label->setShowing(true);
        label->updateText();
    }
}

void MapNamesManager::updatePositions() {
    for (MapText* label : active) label->setShowing(true);
    RectTransformExtensions::canvasScaleFactor = canvas.scale.x;
    for (MapText* first : active) {
        for (MapText* second : active) {
            if (first == second || !first->showing || !second->showing) continue;
            if (RectTransformExtensions::Overlaps(first->backgroundRect, second->backgroundRect)) {
                hideCrowded(*first, *second);
            }
        }
    }
}

/// A capital wins over a town; otherwise the larger wins, and at a tie the first of the pair gives way.
void MapNamesManager::hideCrowded(MapText& pFirst, MapText& pSecond) const {
    const City* first = pFirst.city.get();
    const City* second = pSecond.city.get();
    if (!first || !second) return;
    if (isCapital(*first) && !isCapital(*second)) return pSecond.setShowing(false);
    if (isCapital(*second) && !isCapital(*first)) return pFirst.setShowing(false);
    if (second->status.population < first->status.population) return pSecond.setShowing(false);
    pFirst.setShowing(false);
}

void MapNamesManager::clear() {
    for (MapText* label : active) {
        if (City* city = label->city.get()) city->mapText = nullptr;
        label->city = nullptr;
        label->setShowing(false);
        removed.push_back(label);
    }
    active.clear();
}

void MapNamesManager::remove(MapText& pText) {
    // The city and its old label forget each other, or the city would write into a label that another city uses.
    if (City* city = pText.city.get(); city && city->mapText == &pText) city->mapText = nullptr;
    pText.city = nullptr;
    pText.setShowing(false);
    const auto place = std::ranges::find(active, &pText);
    if (place == active.end()) return;
    active.erase(place);
    removed.push_back(&pText);
}

void MapNamesManager::draw() {
    if (!shown || active.empty()) return;
    canvas.layOut();
    canvas.drawAll();
}
