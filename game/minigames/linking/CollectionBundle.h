#pragma once
// The linking game's level collections: the main list and the looping lists. Built in as the
// resource "Collection/CollectionBundle" (a JSON document written by
// scripts/gen_linking_levels.py).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/minigames/linking/LevelDataCollection.h"
#include "game/minigames/linking/LoopLevelDataCollection.h"

namespace PellarinMatch3Kit {

struct CollectionBundle {
    std::shared_ptr<LevelDataCollection> CollectionMain;
    std::shared_ptr<LoopLevelDataCollection> CollectionLoop;

    CollectionBundle() = default;
    // A downloaded bundle's asset: its text read as below; text that does not read gives empty
    // collections (logged), so every level falls back to the default entry.
    CollectionBundle(const std::string& name, const std::string& text);

    // Limits on the document: no authored bundle comes near them.
    static constexpr size_t kMaxBytes = 4u << 20;
    static constexpr size_t kMaxEntries = 10000;  // levels in one list, lists, tiles of a level
    static constexpr int kMaxSide = 20;           // board columns or rows

    // The bundle in `text`, or none with the reason in *error: not JSON, too large or too deep,
    // or an entry of the wrong form. Never throws.
    static std::optional<CollectionBundle> Read(std::string_view text,
                                                std::string* error = nullptr);
};

}  // namespace PellarinMatch3Kit
