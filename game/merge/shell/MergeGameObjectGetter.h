#pragma once
// The one door through which code outside the merge scene (the tile game's cloud save, the
// bridge) reaches the merge save's owner. Found or made as the scene's one instance.
#include <memory>

#include "game/core/base/Singleton.h"

namespace MergeGame {

class MergeGameDataSerializer;

class MergeGameObjectGetter : public Utils::MonoSingleton<MergeGameObjectGetter> {
public:
    // Set up with the scene; when the scene sets none, the serializer the merge mode registered.
    std::shared_ptr<MergeGameDataSerializer> _dataSerializer;

    std::shared_ptr<MergeGameDataSerializer> DataSerializer() const;
};

}  // namespace MergeGame
