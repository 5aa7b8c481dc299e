#pragma once
// A handle on one tile template that may not be loaded yet. Subclasses say where the template
// comes from; the base only holds it once found.
#include <memory>

#include "engine/core/GameObject.h"

class SmartLoadingObject {
public:
    virtual ~SmartLoadingObject() = default;

    // True while no template is held.
    virtual bool NeedToPreload() { return !_loadedObject; }
    // Loads the template and warms its pool with two instances; nothing once one is held.
    void PreloadObject();
    // The held template, or none.
    virtual std::shared_ptr<engine::Prefab> GetObject() { return _loadedObject; }

protected:
    std::shared_ptr<engine::Prefab> _loadedObject;
};
