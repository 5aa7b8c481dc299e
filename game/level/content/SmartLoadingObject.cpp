#include "game/level/content/SmartLoadingObject.h"

#include "game/core/pool/GPoolManager.h"

void SmartLoadingObject::PreloadObject() {
    if (_loadedObject) return;
    auto tmpl = GetObject();
    if (!tmpl) return;
    auto* pool = GPoolManager::instance();
    for (int i = 0; i < 2; ++i) {
        if (auto* go = pool->Spawn(GPoolManager::Template(tmpl))) pool->Despawn(go);
    }
}
