#pragma once
// A packed set of sprites given out by name: the sprites at or below one resource folder (its
// PNG files and the sprites registered under it), as an atlas packs a folder. Taken when the
// atlas is loaded; sprites added later are not in it.
//
//   auto icons = SpriteAtlas::Load("FlowerSort/FlowerIcon");
//   std::shared_ptr<Sprite> rose = icons->GetSprite("FlowerIcon_11");
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // Never null; a folder without sprites gives an empty atlas, with a log line.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& folder);

    const std::string& folder() const { return folder_; }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // The sprite whose name (the last part of its path) is exactly name; of two with one name in
    // different subfolders the first by path. Null when none.
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    // Every sprite, sorted by name and then by path.
    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }

private:
    std::string folder_;
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace engine
