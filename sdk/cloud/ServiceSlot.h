#pragma once
// Where a service of the sdk layer is reached: its local stand-in, unless a test installed
// another one. Both start afresh with every engine.
#include <memory>

#include "engine/core/PerEngine.h"

namespace sdk {

template <class Interface, class Local>
class ServiceSlot {
public:
    static Interface& Current() {
        State& s = engine::PerEngine<State>();
        return s.installed ? *s.installed : *s.local;
    }
    static void Install(std::shared_ptr<Interface> service) {
        engine::PerEngine<State>().installed = std::move(service);
    }
    static Local& Shared() { return *engine::PerEngine<State>().local; }

private:
    struct State {
        std::shared_ptr<Local> local = std::make_shared<Local>();
        std::shared_ptr<Interface> installed;
    };
};

}  // namespace sdk
