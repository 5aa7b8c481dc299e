#pragma once
// The special-week packs: per week type, the tile templates its levels spawn from.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class Pack {
public:
    std::string packName;  // the name of a special-week type
    std::vector<engine::Prefab> objectList;
};

class SpecialPack {
public:
    const std::vector<Pack>& Packs() const { return _packs; }
    std::vector<Pack> _packs;
};
