#pragma once
// Device identifier and save folder, each read once and cached, and the shared list shuffle.
#include <string>
#include <vector>

#include "engine/core/Random.h"

namespace AFramework {

class Utility {
public:
    static const std::string& GetUDID();
    // The per-app data folder followed by "/".
    static const std::string& GetSavePath();

    // Fisher-Yates with the engine's shared generator; fewer than two items are left alone.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        engine::Random::Shared().Shuffle(list);
    }

    // Per engine: a new engine asks the device and the files again.
    static std::string& sDeviceUDID;
    static std::string& sSavePath;
};

}  // namespace AFramework
