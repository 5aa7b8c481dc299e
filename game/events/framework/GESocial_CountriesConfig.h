#pragma once
// The countries the events know, each with its flag: a built-in JSON asset,
// {"Countries": [{"Code": "FR", "Name": "France", "Flag": "<sprite path>"}, ...]}.
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"

namespace QVXGameEvent {

struct GECountry {
    std::string Code;
    std::string Name;
    std::shared_ptr<engine::Sprite> Flag;
};

class GESocial_CountriesConfig {
public:
    // Where the asset is looked up, under the assets folder.
    static constexpr const char* kAssetPath = "GameEvent/Configs/GESocial_CountriesConfig";

    std::vector<GECountry> Countries;

    // The configuration, loaded on the first call that finds it and kept for the engine's life;
    // none (with an error in the log) while the asset is missing or unreadable.
    static GESocial_CountriesConfig* Instance();
    // The flag of the first country whose code equals countryCode exactly, else the last
    // country's flag; none without a configuration or without countries.
    static std::shared_ptr<engine::Sprite> GetFlagSprite(const std::string& countryCode);
};

}  // namespace QVXGameEvent
