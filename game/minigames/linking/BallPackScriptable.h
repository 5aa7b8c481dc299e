#pragma once
// The dot packs of the linking game: one dot sprite per colour id (their number is the number of
// colours new dots are drawn from), the goal-card icons (entry 5 the all-dots icon) and the packs.
// Built in as the resource "Linking/BallPack", written by scripts/gen_linking_levels.py.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/pool/GPoolManager.h"
#include "game/minigames/linking/BallPack.h"

class BallPackScriptable {
public:
    static constexpr const char* kResource = "Linking/BallPack";
    static constexpr int kAllDotsIcon = 5;

    GPoolManager::Template defaultBall;
    std::shared_ptr<engine::ui::Material> defaultMaterial;
    std::string defaultMesh;
    std::vector<BallPack> packs;
    std::vector<engine::ui::Sprite> sprites;
    std::vector<engine::ui::Sprite> BallGoalSprites;

    // The dot sprite of a colour id; none outside the list.
    engine::ui::Sprite getSprite(int id) const;
    // The colour of a colour id in the first pack, whatever pack is in use; white outside it.
    engine::Color getColor(int id) const;
    // A working copy of pack id with its dot list rebuilt (none for an id outside the packs).
    std::optional<BallPack> GetBallPack(int id);

    // The built-in asset, read once per engine; an empty asset when it does not read.
    static BallPackScriptable& BuiltIn();
    static std::optional<BallPackScriptable> Read(std::string_view text, std::string* error);
};
