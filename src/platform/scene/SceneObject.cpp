/*
 * Keeps handles to the scene's objects in the order they were made, and walks them for each phase
 * of a frame. `startPending` sets the `started` flag that `update` and `lateUpdate` ask for.
 */
#include "platform/scene/SceneObject.h"

#include <vector>

namespace {

std::vector<Handle<SceneObject>>& objects() {
    static std::vector<Handle<SceneObject>> list;
    return list;
}

template <class Step>
void forEachActive(Step pStep) {
    // By index: a step may make further objects.
    for (size_t i = 0; i < objects().size(); ++i) {
        SceneObject* object = objects()[i].get();
        if (object && object->isActive()) pStep(*object);
    }
}

} // namespace

SceneObject::SceneObject() {
    objects().emplace_back(this);
}

void Scene::startPending() {
    // Done before the walk, as erasing shifts the indices that it counts by.
    std::erase(objects(), nullptr);
    forEachActive([](SceneObject& pObject) {
        if (pObject.started) return;
        pObject.started = true;
        pObject.start();
    });
}

void Scene::update() {
    forEachActive([](SceneObject& pObject) {
        // An object made since `startPending` waits for the next one.
        if (pObject.started) pObject.update();
    });
}

void Scene::lateUpdate() {
    forEachActive([](SceneObject& pObject) {
        if (pObject.started) pObject.lateUpdate();
    });
}
