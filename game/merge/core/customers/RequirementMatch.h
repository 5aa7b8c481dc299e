#pragma once
// How a board object matches the orders of the shown customers.
#include <cstdint>

namespace MergeGame {

enum class RequirementMatch : int32_t {
    NoMatch = 0,
    PartialMatch = 1,  // matches an order that the board cannot fill yet
    FullMatch = 2,     // one of the objects that fill a customer's whole list
};

}  // namespace MergeGame
