/*
 * Owns the game objects of each scene and carries out scene loads and unloads at a fixed point of
 * the frame. Load and unload requests only queue an operation; ProcessPending later advances the
 * queue, and Build or Unload does the work. Build makes the new scene active while its builder
 * runs, so objects created meanwhile land there. The kept-objects scene is held apart from
 * scenes_, so name lookup, counting and single loads pass it by, and only UnloadAll removes it.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

GameObject* Scene::CreateGameObject(std::string name, bool rect) {
    // A new object starts as a root, listed last among its siblings. It is held by unique_ptr, so
    // the returned pointer survives growth of objects_ and a move to another scene.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(this, std::move(name), rect)));
    GameObject* go = objects_.back().get();
    roots_.push_back(&go->transform());
    return go;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (Transform* t : roots_) out.push_back(&t->gameObject());
    return out;
}

void Scene::MoveTree(GameObject& go, Scene& target) {
    std::vector<GameObject*> tree;
    // The tree is gathered before anything moves, so the visit never sees a half-moved hierarchy.
    // The const_cast is needed because the visitor hands out const references.
    go.VisitHierarchy(true, [&](const GameObject& g) {
        tree.push_back(const_cast<GameObject*>(&g));
        return true;
    });
    for (GameObject* g : tree) {
        auto it = std::find_if(objects_.begin(), objects_.end(),
                               [&](const auto& p) { return p.get() == g; });
        // An object this scene does not own is skipped and keeps its scene_.
        if (it == objects_.end()) continue;
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
        g->scene_ = &target;
    }
}

int SceneManager::AddToBuildList(const std::string& name, Builder builder) {
    build_.push_back({name, std::move(builder)});
    return static_cast<int>(build_.size()) - 1;
}

std::string SceneManager::NameOfBuildIndex(int i) const {
    return i >= 0 && i < static_cast<int>(build_.size()) ? build_[i].name : std::string();
}

// With duplicate names the first entry wins. The pointer leads into build_, so it holds only until
// the list next grows.
const SceneManager::Entry* SceneManager::FindEntry(const std::string& name) const {
    for (auto& e : build_)
        if (e.name == name) return &e;
    return nullptr;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    auto op = LoadSceneAsync(name, mode);
    // The counter starts at its goal, so the next ProcessPending builds the scene without a
    // waiting frame.
    if (op) op->framesLoaded_ = asyncFrames_;  // no loading frames: it happens at frame end
}

void SceneManager::LoadScene(int index, LoadSceneMode mode) {
    LoadScene(NameOfBuildIndex(index), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
    if (!FindEntry(name)) {
        Log::Error("Scene - '", name, "' is not in the build list");
        return nullptr;
    }
    auto op = std::make_shared<SceneLoadOperation>();
    op->scene_ = name;
    op->mode_ = mode;
    ops_.push_back(op);
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int index, LoadSceneMode mode) {
    return LoadSceneAsync(NameOfBuildIndex(index), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
    // Only a scene loaded at this moment can be queued for unloading; otherwise the caller gets
    // null and must check for it.
    if (!GetSceneByName(name)) return nullptr;
    auto op = std::make_shared<SceneLoadOperation>();
    op->scene_ = name;
    op->unload_ = true;
    ops_.push_back(op);
    return op;
}

Scene* SceneManager::GetActiveScene() const { return active_; }

Scene& SceneManager::EnsureActiveScene() {
    if (!active_) {
        auto s = std::make_unique<Scene>();
        s->name_ = "Untitled";
        s->handle_ = nextHandle_++;
        active_ = s.get();
        scenes_.push_back(std::move(s));
    }
    return *active_;
}

void SceneManager::SetActiveScene(Scene* s) {
    // Null and the kept-objects scene are ignored, so active_ does not change.
    if (s && s != keep_.get()) active_ = s;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : scenes_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

int SceneManager::sceneCount() const { return static_cast<int>(scenes_.size()); }

Scene* SceneManager::GetSceneAt(int i) const {
    return i >= 0 && i < sceneCount() ? scenes_[i].get() : nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    if (keep_) out.push_back(keep_.get());
    return out;
}

Scene& SceneManager::DontDestroyOnLoadScene() {
    if (!keep_) {
        keep_ = std::make_unique<Scene>();
        keep_->name_ = "DontDestroyOnLoad";
        keep_->handle_ = nextHandle_++;
    }
    return *keep_;
}

void SceneManager::Unload(Scene* s) {
    Engine& e = Engine::Current();
    // Walks a copy, so the loop stays valid if destroying an object edits roots_.
    auto roots = s->roots_;
    for (Transform* r : roots) e.DestroyNow(&r->gameObject());
    s->loaded_ = false;
    // The listener runs while the Scene still exists; the erase below frees it.
    if (sceneUnloaded) sceneUnloaded(*s);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& p) { return p.get() == s; });
    if (active_ == s) active_ = nullptr;
    if (it != scenes_.end()) scenes_.erase(it);
    // The oldest remaining scene takes over when the active one goes, and active_ stays null when
    // none is left.
    if (!active_ && !scenes_.empty()) active_ = scenes_.front().get();
}

void SceneManager::Build(const std::string& name, LoadSceneMode mode) {
    const Entry* entry = FindEntry(name);
    if (!entry) return;
    Engine& e = Engine::Current();
    // The old scenes go before the new one is added, so this loop cannot unload it.
    if (mode == LoadSceneMode::Single) {
        while (!scenes_.empty()) Unload(scenes_.back().get());
    }
    auto s = std::make_unique<Scene>();
    s->name_ = name;
    // The entry's offset from the start of build_ is its build index.
    s->buildIndex_ = static_cast<int>(entry - build_.data());
    s->handle_ = nextHandle_++;
    Scene* raw = s.get();
    scenes_.push_back(std::move(s));
    Scene* previousActive = active_;
    active_ = raw;  // objects made by the builder land in the new scene
    e.BeginBatch();
    try {
        entry->builder(*raw);
    } catch (const std::exception& ex) {
        // A builder that throws this way leaves the scene loaded with whatever it had made;
        // EndBatch and sceneLoaded still follow.
        Log::Error("Scene - building '", name, "' failed: ", ex.what());
    }
    e.EndBatch();
    // An additive load gives the active role back, unless there was no active scene before, in
    // which case the new one keeps it.
    if (mode == LoadSceneMode::Additive && previousActive) active_ = previousActive;
    if (sceneLoaded) sceneLoaded(*raw, mode);
}

void SceneManager::ProcessPending() {
    // Operations queued while processing wait for the next frame.
    auto ops = ops_;
    // Emptied before the loop, so requests made by builders and callbacks collect in ops_ apart
    // from the batch being processed.
    ops_.clear();
    std::vector<std::shared_ptr<SceneLoadOperation>> keepWaiting;
    for (auto& op : ops) {
        if (op->unload_) {
            // The scene may have gone since the request; the operation still completes.
            if (Scene* s = GetSceneByName(op->scene_)) Unload(s);
            op->progress_ = 1;
            op->done_ = true;
            if (op->completed) op->completed();
            continue;
        }
        // With asyncFrames_ at 3, successive calls report 0.3, 0.6 and 0.9, and the third also
        // builds if activation is allowed. A held load stays at 0.9 and is tried again on each
        // call.
        if (op->framesLoaded_ < asyncFrames_) ++op->framesLoaded_;
        // Exactly 0.9 once loaded: callers compare against 0.9f.
        op->progress_ = op->framesLoaded_ >= asyncFrames_
                            ? 0.9f
                            : 0.9f * static_cast<float>(op->framesLoaded_) / asyncFrames_;
        if (op->framesLoaded_ >= asyncFrames_ && op->allowSceneActivation) {
            Build(op->scene_, op->mode_);
            op->progress_ = 1;
            op->done_ = true;
            if (op->completed) op->completed();
        } else {
            keepWaiting.push_back(op);
        }
    }
    // Waiting operations go back in front of those queued meanwhile, which keeps request order.
    ops_.insert(ops_.begin(), keepWaiting.begin(), keepWaiting.end());
}

void SceneManager::UnloadAll() {
    while (!scenes_.empty()) Unload(scenes_.back().get());
    // The kept objects go last, after the other scenes' objects, and without a sceneUnloaded call.
    if (keep_) {
        Engine& e = Engine::Current();
        auto roots = keep_->roots_;
        for (Transform* r : roots) e.DestroyNow(&r->gameObject());
        keep_.reset();
    }
    // Operations still pending are dropped: they never become done and their completed callback
    // does not run.
    ops_.clear();
}

}  // namespace engine
