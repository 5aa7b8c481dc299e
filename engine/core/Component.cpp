#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {

Component::~Component() {
    if (Engine::HasCurrent()) {
        Engine& e = Engine::Current();
        if (!routines_.empty()) e.routines().StopAll(*this);
        if (registered_) e.UnregisterComponent(this);
    }
}

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyRequested_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    ++GameObject::switches_;
    if (!gameObject_ || !Engine::HasCurrent()) return;
    Engine& e = Engine::Current();
    if (on) {
        if (awoken_ && gameObject_->activeInHierarchy()) e.CallEnable(this);
    } else {
        e.CallDisable(this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) {
        Log::Warning("Routine - cannot start on ", gameObject_ ? gameObject_->name() : "?",
                     ": the object is inactive or the component disabled");
        return {};
    }
    return {Engine::Current().routines().Start(*this, std::move(routine))};
}

void Component::StopRoutine(RoutineHandle h) {
    if (h && Engine::HasCurrent()) Engine::Current().routines().Stop(h.id);
}

void Component::StopAllRoutines() {
    if (Engine::HasCurrent()) Engine::Current().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle h) const {
    return h && Engine::HasCurrent() && Engine::Current().routines().IsRunning(h.id);
}

}  // namespace engine
