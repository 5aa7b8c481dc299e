#pragma once
// Random picks that repeat nothing within a cycle: as many picks as there are elements return
// every element once, then a new cycle starts over all of them.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Random.h"

template <class T>
class NonRepeatRandomPickList {
public:
    explicit NonRepeatRandomPickList(std::vector<T> elements)
        : _internalArr(std::move(elements)),
          _rightMostIndex(static_cast<int>(_internalArr.size()) - 1) {}

    // Throws std::out_of_range when built from no elements.
    const T& RandomPick() {
        if (_internalArr.empty()) throw std::out_of_range("Cannot pick from an empty list");
        const int k = engine::Random::Shared().Range(0, _rightMostIndex + 1);
        std::swap(_internalArr[static_cast<size_t>(k)],
                  _internalArr[static_cast<size_t>(_rightMostIndex)]);
        const T& pick = _internalArr[static_cast<size_t>(_rightMostIndex)];
        if (--_rightMostIndex < 0) _rightMostIndex = static_cast<int>(_internalArr.size()) - 1;
        return pick;
    }

private:
    std::vector<T> _internalArr;
    int _rightMostIndex;
};
