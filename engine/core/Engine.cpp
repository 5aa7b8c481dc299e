#include "engine/core/Engine.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/SettingsStore.h"
#include "engine/web/WebClient.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> r;
    return r;
}
void RunResets() {
    for (auto& r : Resets()) r();
}

// Calls one lifecycle callback; an exception is logged with the object's name, like the
// engine does, and the frame goes on.
template <class F>
void Call(Component* c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("Engine - ", what, " of ", c->gameObject().name(), " threw: ", e.what());
    } catch (...) {
        Log::Error("Engine - ", what, " of ", c->gameObject().name(), " threw");
    }
}

// The slot of `g` in a scene's object list, SIZE_MAX when it is not there. A tree's objects
// were mostly made one after another, so the search goes outwards from the last slot found.
size_t FindObjectSlot(const std::vector<std::unique_ptr<GameObject>>& objs, const GameObject* g,
                      size_t hint) {
    const size_t n = objs.size();
    if (n == 0) return SIZE_MAX;
    if (hint >= n) hint = n - 1;
    for (size_t d = 0; d <= hint || hint + d < n; ++d) {
        if (hint + d < n && objs[hint + d].get() == g) return hint + d;
        if (d > 0 && d <= hint && objs[hint - d].get() == g) return hint - d;
    }
    return SIZE_MAX;
}
}  // namespace

Engine::Engine() {
    g_current = this;
    RunResets();
    // Finished web requests complete (and call back) at the start of a frame.
    AddHook(FramePhase::Input, [] { WebClient::Shared().Poll(); });
}

Engine::~Engine() {
    WebClient::Shared().AbortAll();
    // No frame runs again: the per-frame lists are let go whole, so that each component the
    // unload below disables has no list to be searched out of (one search per component over
    // lists of every component made the end quadratic in the scene's size).
    for (auto* list : {&updateList_, &fixedUpdaters_, &updaters_, &lateUpdaters_, &startList_})
        list->clear();
    scenes_.UnloadAll();
    routines_.Clear();
    RunResets();
    g_current = nullptr;
}

SettingsStore& Engine::settings() {
    if (!settings_) settings_ = std::make_unique<SettingsStore>("settings.json");
    return *settings_;
}

Engine& Engine::Current() { return *g_current; }
bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    hooks_.push_back({nextHook_, phase, std::move(fn)});
    return nextHook_++;
}

void Engine::RemoveHook(int id) {
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase p) {
    size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        if (hooks_[i].phase != p || !hooks_[i].fn) continue;
        auto fn = hooks_[i].fn;  // the hook may remove itself
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error("Engine - frame hook threw: ", e.what());
        }
    }
}

void Engine::RegisterComponent(Component* c) {
    if (c->registered_) return;
    c->registered_ = true;
    updateList_.push_back(c);
    fixedUpdaters_.push_back(c);
    updaters_.push_back(c);
    lateUpdaters_.push_back(c);
    if (!c->started_) startList_.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    if (!c->registered_) return;
    c->registered_ = false;
    for (auto* list : {&updateList_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (*it == c) {
                *it = nullptr;
                break;
            }
    // A component waits in the start list at most once, and only until it starts; the newest
    // entries are at the back (a scan from the front made building many objects in one frame
    // quadratic).
    if (!c->started_)
        for (auto it = startList_.rbegin(); it != startList_.rend(); ++it)
            if (*it == c) {
                *it = nullptr;
                break;
            }
    updateListDirty_ = true;
}

void Engine::BeginBatch() { ++batch_; }

void Engine::EndBatch() {
    if (--batch_ > 0) return;
    // Components woken here may open batches of their own; those wake with this one.
    while (!wakeQueue_.empty()) {
        auto queue = std::move(wakeQueue_);
        wakeQueue_.clear();
        for (auto& life : queue) {
            auto* c = static_cast<Component*>(life->object);
            if (c && !c->IsDestroyRequested() && c->gameObject().activeInHierarchy()) Wake(c);
        }
    }
}

void Engine::QueueWake(Component* c) { wakeQueue_.push_back(c->lifeline()); }

void Engine::Wake(Component* c) {
    if (batch_ > 0) {
        QueueWake(c);
        return;
    }
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Call(c, "Awake", [&] { c->Awake(); });
    }
    if (ref && c->enabled() && !c->IsDestroyRequested() && c->gameObject().activeInHierarchy())
        CallEnable(c);
}

void Engine::CallEnable(Component* c) {
    if (c->enabledCalled_) return;
    c->enabledCalled_ = true;
    RegisterComponent(c);
    Call(c, "OnEnable", [&] { c->OnEnable(); });
}

void Engine::CallDisable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    routines_.StopAll(*c);
    UnregisterComponent(c);
    Call(c, "OnDisable", [&] { c->OnDisable(); });
}

void Engine::QueueDestroy(Object* o, double at) {
    bool isObject = dynamic_cast<GameObject*>(o) != nullptr;
    if (at < 0) {
        o->destroyRequested_ = true;
        ++GameObject::switches_;
        if (isObject) {
            static_cast<GameObject*>(o)->VisitHierarchy(true, [](const GameObject& g) {
                const_cast<GameObject&>(g).destroyRequested_ = true;
                for (auto& c : g.components()) c->destroyRequested_ = true;
                return true;
            });
        }
    }
    destroys_.push_back({o->lifeline(), at, isObject});
}

void Engine::DestroyNow(Component* c) {
    Ref<Component> ref(c);
    c->destroyRequested_ = true;
    ++GameObject::switches_;
    CallDisable(c);
    if (ref && c->awoken_) Call(c, "OnDestroy", [&] { c->OnDestroy(); });
    if (!ref) return;
    routines_.StopAll(*c);
    UnregisterComponent(c);
    GameObject& go = c->gameObject();
    auto& v = go.components_;
    auto it = std::find_if(v.begin(), v.end(), [&](auto& p) { return p.get() == c; });
    if (it != v.end()) {
        auto owned = std::move(*it);
        v.erase(it);
        owned->ClearLifeline();
    }
}

void Engine::DestroyNow(GameObject* go) {
    Ref<GameObject> ref(go);
    // Disable everything first, then destroy, children after parents.
    std::vector<Ref<GameObject>> tree;
    go->VisitHierarchy(true, [&](const GameObject& g) {
        tree.emplace_back(const_cast<GameObject*>(&g));
        return true;
    });
    for (auto& g : tree) {
        if (!g) continue;
        g->destroyRequested_ = true;
        for (auto& c : g->components_) c->destroyRequested_ = true;
    }
    ++GameObject::switches_;
    for (auto& g : tree)
        if (g)
            for (size_t i = 0; i < g->components_.size(); ++i) CallDisable(g->components_[i].get());
    for (auto& g : tree) {
        if (!g) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_) Call(c, "OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    if (!ref) return;
    // Detach from the parent or the scene's roots, then free bottom-up.
    auto& siblings = go->parent_ ? go->parent_->gameObject().children_ : go->scene_->roots_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &go->transform()), siblings.end());
    // Each freed object's slot in its scene's list is emptied, and the lists are closed up once
    // at the end: an erase per object moved the rest of the list each time.
    std::vector<Scene*> emptied;
    size_t hint = SIZE_MAX;
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = it->get();
        if (!g) continue;
        for (auto& c : g->components_) {
            routines_.StopAll(*c);
            UnregisterComponent(c.get());
            c->ClearLifeline();
        }
        g->transform_->ClearLifeline();
        g->ClearLifeline();
        auto& objs = g->scene_->objects_;
        hint = FindObjectSlot(objs, g, hint);
        if (hint != SIZE_MAX) {
            if (std::find(emptied.begin(), emptied.end(), g->scene_) == emptied.end())
                emptied.push_back(g->scene_);
            auto owned = std::move(objs[hint]);
            g->children_.clear();
            owned.reset();
        }
    }
    for (Scene* s : emptied) std::erase(s->objects_, nullptr);
}

void Engine::ProcessDestroys() {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> later;
    auto list = std::move(destroys_);
    destroys_.clear();
    for (auto& d : list) {
        Object* o = d.target->object;
        if (!o) continue;
        if (d.at >= 0 && clock.time < d.at) {
            later.push_back(d);
            continue;
        }
        if (d.isObject)
            DestroyNow(static_cast<GameObject*>(o));
        else
            DestroyNow(static_cast<Component*>(o));
    }
    destroys_.insert(destroys_.begin(), later.begin(), later.end());
}

void Engine::SendApplicationPause(bool paused) {
    auto list = updateList_;
    for (Component* c : list)
        if (c && c->registered_)
            Call(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    // A paused app may be killed without a quit: what the components stored must be on disk.
    if (paused) settings().Save();
}

void Engine::SendApplicationFocus(bool focused) {
    auto list = updateList_;
    for (Component* c : list)
        if (c && c->registered_)
            Call(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    if (!focused) settings().Save();
}

void Engine::Quit() {
    auto list = updateList_;
    for (Component* c : list)
        if (c && c->registered_) Call(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
    settings().Save();
    quit_ = true;
}

template <class F>
void Engine::RunCallback(std::vector<Component*>& list, uint8_t emptyFlag, const char* what,
                         F call) {
    // Components registered meanwhile wait for the next frame; the list only grows at its end
    // and is compacted after the frame, so an index stays valid.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (c->emptyCallbacks_ & emptyFlag) {
            list[i] = nullptr;
            updateListDirty_ = true;
            continue;
        }
        if (c->started_ && c->isActiveAndEnabled()) Call(c, what, [&] { call(c); });
    }
}

void Engine::Step(float realDelta) {
    if (realDelta < 0) realDelta = 0;
    // 1. Clocks.
    ++clock.frame;
    clock.unscaledDelta = realDelta;
    clock.delta = std::min(realDelta, clock.maximumDelta) * clock.timeScale;
    clock.realtime += realDelta;
    clock.unscaledTime += realDelta;
    clock.time += clock.delta;
    clock.smoothDelta =
        clock.frame == 1 ? clock.delta : clock.smoothDelta * 0.8f + clock.delta * 0.2f;

    // 2. Fixed steps.
    clock.fixedAccumulator += clock.delta;
    while (clock.fixedDelta > 0 && clock.fixedAccumulator + 1e-7 >= clock.fixedDelta) {
        clock.fixedAccumulator -= clock.fixedDelta;
        clock.fixedTime += clock.fixedDelta;
        RunCallback(fixedUpdaters_, Component::kNoFixedUpdate, "FixedUpdate",
                    [](Component* c) { c->FixedUpdate(); });
        RunHooks(FramePhase::FixedStep);
    }

    // 3. Input.
    RunHooks(FramePhase::Input);

    // 4. Start.
    auto starting = std::move(startList_);
    startList_.clear();
    for (Component* c : starting) {
        if (!c || c->started_ || !c->isActiveAndEnabled()) {
            if (c && !c->started_ && c->registered_) startList_.push_back(c);
            continue;
        }
        c->started_ = true;
        Call(c, "Start", [&] { c->Start(); });
    }

    // 5. Update.
    RunCallback(updaters_, Component::kNoUpdate, "Update", [](Component* c) { c->Update(); });

    // 6. Routines.
    routines_.Tick(false);

    // 7. Tweens and delayed calls.
    RunHooks(FramePhase::Animate);

    // 8. LateUpdate.
    RunCallback(lateUpdaters_, Component::kNoLateUpdate, "LateUpdate",
                [](Component* c) { c->LateUpdate(); });

    // 9. Draw.
    RunHooks(FramePhase::Render);

    // 10. End of frame.
    routines_.Tick(true);
    RunHooks(FramePhase::EndOfFrame);

    // 11. Structural changes.
    ProcessDestroys();
    scenes_.ProcessPending();
    ProcessDestroys();
    RunHooks(FramePhase::FrameEnd);

    if (updateListDirty_) {
        for (auto* list : {&updateList_, &fixedUpdaters_, &updaters_, &lateUpdaters_})
            list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
        updateListDirty_ = false;
    }
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](auto& h) { return !h.fn; }),
                 hooks_.end());
}

}  // namespace engine
