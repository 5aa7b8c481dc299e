#pragma once
// One item object of a list container (BaseUIListContainer): shows one datum. Derived items
// supply the look.
#include "engine/core/Component.h"

namespace MergeGame {

template <class T>
class BaseUIListItem : public engine::Behaviour {
public:
    virtual void SetUp(const T& /*datum*/) {}
    virtual void ResetState() {}
};

}  // namespace MergeGame
