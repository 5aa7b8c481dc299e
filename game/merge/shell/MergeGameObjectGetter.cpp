#include "game/merge/shell/MergeGameObjectGetter.h"

#include "game/merge/shell/MergeGameDataSerializer.h"

namespace MergeGame {

std::shared_ptr<MergeGameDataSerializer> MergeGameObjectGetter::DataSerializer() const {
    return _dataSerializer ? _dataSerializer : MergeGameDataSerializer::Registered();
}

}  // namespace MergeGame
