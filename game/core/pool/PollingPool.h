#pragma once
// A pool that takes its instances back by polling: an instance handed out stays in use until
// the subclass's IsActive says it is done; the next Get of a later frame frees every such
// instance. Free instances are reused first in, first out; list nodes are recycled, so a warm
// pool hands out without allocating. The template is a coded object template whose root
// carries T.
#include <cstdint>
#include <deque>
#include <list>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

template <class T>
class PollingPool {
public:
    explicit PollingPool(std::shared_ptr<engine::Prefab> tmpl) : template_(std::move(tmpl)) {}
    virtual ~PollingPool() = default;

    T* Get() {
        const int64_t frame = engine::Time::frameCount();
        if (lastCheckFrame != frame) {
            lastCheckFrame = frame;
            CheckInUse();
        }
        T* instance = nullptr;
        while (!instance && !pool.empty()) {
            instance = pool.front().get();  // one destroyed meanwhile is skipped
            pool.pop_front();
        }
        if (!instance) instance = MakeCopy();
        if (!instance) return nullptr;
        if (nodePool.empty()) {
            inuse.emplace_back(instance);
        } else {
            nodePool.front() = engine::Ref<T>(instance);
            inuse.splice(inuse.end(), nodePool, nodePool.begin());
        }
        instance->gameObject().SetActive(true);
        return instance;
    }

    // Frees every handed-out instance that is no longer busy; destroyed ones are forgotten.
    void CheckInUse() {
        for (auto it = inuse.begin(); it != inuse.end();) {
            auto next = std::next(it);
            T* instance = it->get();
            if (!instance) {
                it->reset();
                nodePool.splice(nodePool.end(), inuse, it);
            } else if (!IsActive(*instance)) {
                instance->gameObject().SetActive(false);
                pool.push_back(*it);
                it->reset();
                nodePool.splice(nodePool.end(), inuse, it);
            }
            it = next;
        }
    }

    size_t FreeCount() const { return pool.size(); }
    size_t InUseCount() const { return inuse.size(); }

protected:
    // Whether an instance that was handed out is still busy.
    virtual bool IsActive(T& instance) = 0;

    std::deque<engine::Ref<T>> pool;
    std::list<engine::Ref<T>> inuse;
    std::list<engine::Ref<T>> nodePool;
    int64_t lastCheckFrame = -1;

private:
    T* MakeCopy() {
        if (!template_ || !*template_) return nullptr;
        engine::GameObject* go = engine::GameObject::Instantiate(*template_, nullptr);
        if (!go) return nullptr;
        T* t = go->GetComponent<T>();
        if (!t) engine::GameObject::Destroy(go);  // a template without T is of no use here
        return t;
    }

    std::shared_ptr<engine::Prefab> template_;
};
