#pragma once
// Finds the level entry of a linking level number: the main list, then the first looping list
// whose conditions all hold, else the built-in default entry. The collections are read from the
// resource "Collection/CollectionBundle" on first need and kept for the engine's life.
#include "game/minigames/linking/CollectionBundle.h"

class LogicLoopManager {
public:
    static constexpr const char* kResource = "Collection/CollectionBundle";
    static constexpr const char* kDefaultLevelText = "4,42,80,15,n,14-14-14";

    // The bundle in use; empty collections until LoadLevelDataIfNeed fills them.
    static PellarinMatch3Kit::CollectionBundle& CollectionBundle();
    // Reads each missing collection from the resource (an unreadable resource leaves empty
    // collections, so every level gets the default entry).
    static void LoadLevelDataIfNeed();
    static PellarinMatch3Kit::LevelDataElement GetLevelDataElementFromCollection(int level);
    static PellarinMatch3Kit::LevelDataElement GetDefaultLevelDataElement();
};
