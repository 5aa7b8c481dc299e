#pragma once

namespace SoSystem {

// What loading an asset-backed variable does to its value.
enum class AssetValueInit {
    KeepCurrentOnLoad = 0,  // the value it holds stays
    UseDefault = 1,         // the value is set to the default, silently
};

}  // namespace SoSystem
