#include "engine/core/SceneLoadedListeners.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"

namespace engine {

namespace {
struct Entry {
    int id;
    SceneLoadedListeners::Listener fn;
};
struct Listeners {
    // Shared with the callback installed in the scene manager, which may outlive a reset.
    std::shared_ptr<std::vector<Entry>> list;
    int next = 1;
};
Listeners& State() { return PerEngine<Listeners>(); }
}  // namespace

int SceneLoadedListeners::Add(Listener fn) {
    Listeners& s = State();
    if (!s.list) {
        s.list = std::make_shared<std::vector<Entry>>();
        auto& scenes = Engine::Current().scenes();
        scenes.sceneLoaded = [previous = scenes.sceneLoaded, list = s.list](Scene& scene,
                                                                            LoadSceneMode mode) {
            if (previous) previous(scene, mode);
            const std::vector<Entry> present = *list;
            for (const Entry& e : present)
                if (e.fn) e.fn(scene, mode);
        };
    }
    s.list->push_back({s.next, std::move(fn)});
    return s.next++;
}

void SceneLoadedListeners::Remove(int id) {
    Listeners& s = State();
    if (!s.list) return;
    std::erase_if(*s.list, [id](const Entry& e) { return e.id == id; });
}

int SceneLoadedListeners::Count() {
    const Listeners& s = State();
    return s.list ? static_cast<int>(s.list->size()) : 0;
}

}  // namespace engine
