#pragma once
// What the look tests share: an object's path of names and whether a sprite path has its file.
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"

namespace screens_look {

inline std::string PathOf(const engine::Transform& t) {
    std::string path = t.gameObject().name();
    for (const engine::Transform* p = t.parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
    return path;
}

// The sprite file the renderer loads for a path ("Sprites/UI/Coin" is "Sprites/UI/Coin.png").
inline bool SpriteExists(const std::string& path) {
    std::filesystem::path file = engine::Resources::Root() / path;
    if (file.extension() != ".png") file = engine::Resources::Root() / (path + ".png");
    return std::filesystem::is_regular_file(file);
}

}  // namespace screens_look
