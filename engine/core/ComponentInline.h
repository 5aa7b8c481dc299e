#pragma once
// Component's templates that need the whole GameObject; GameObject.h includes this last, so
// whoever can call them has both classes complete.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
