#pragma once
// The arguments an asset event or a message carries: an array of objects of any type.
#include <any>
#include <vector>

namespace SoSystem {

using EventArgs = std::vector<std::any>;

}  // namespace SoSystem
