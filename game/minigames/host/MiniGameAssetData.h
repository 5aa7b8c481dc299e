#pragma once
// What a mini-game brings along: the sounds it asks for by its own names (each mapped to a
// sound of the host game with a volume) and the templates it spawns.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace MiniGames {

struct MiniGameAudioItem {
    std::string AudioName;  // the name the game asks for
    std::string RealName;   // the host game's sound
    float Volumn = 1;
};

struct MiniGameAudioList {
    std::vector<MiniGameAudioItem> MiniGameAudioItems;
    // The first item whose AudioName equals the name exactly, or none.
    const MiniGameAudioItem* GetAudioItem(const std::string& name) const;
};

struct MiniGameTemplateItem {
    engine::Prefab Template;
};

struct MiniGameTemplateItemList {
    std::vector<MiniGameTemplateItem> MiniGameParticleItems;
    // The first item whose template is named exactly so, or none.
    const MiniGameTemplateItem* GetTemplate(const std::string& name) const;
};

// Lists of templates with the rotation each is placed at. The rotations are filled by hand
// from the templates' own rotations when the lists are authored; nothing changes them at run
// time.
struct ObjectList {
    std::string ListName;
    bool Copy = false;
    std::vector<engine::Prefab> Templates;
    std::vector<engine::Vec3> EulerAngles;
};

struct MiniGameTemplateList {
    bool enableCopyList = false;
    std::vector<ObjectList> ListObjectPack;
};

struct MiniGameAssetData {
    ::MiniGames::MiniGameAudioList MiniGameAudioList;
    ::MiniGames::MiniGameTemplateItemList MiniGameTemplateItemList;
    ::MiniGames::MiniGameTemplateList MiniGameTemplateList;
};

}  // namespace MiniGames
