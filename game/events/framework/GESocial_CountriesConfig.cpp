/*
 * Loads the country list from its JSON asset on demand and finds flags in it by country code.
 * GetFlagSprite goes through Instance, which keeps one loaded list per engine and calls Load while
 * there is none.
 */
#include "game/events/framework/GESocial_CountriesConfig.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"

namespace QVXGameEvent {
namespace {

struct Held {
    std::unique_ptr<GESocial_CountriesConfig> config;
};

// A missing asset returns none without a message of its own, as Instance logs that case;
// unreadable content is logged here as well.
std::unique_ptr<GESocial_CountriesConfig> Load() {
    auto asset = engine::Resources::Load<engine::TextAsset>(GESocial_CountriesConfig::kAssetPath);
    if (!asset) return nullptr;
    std::string error;
    auto doc = engine::ParseJson(asset->text(), &error);
    if (!doc || !doc->is_object() || !doc->contains("Countries") ||
        !(*doc)["Countries"].is_array()) {
        engine::Log::Error("GESocial_CountriesConfig: unreadable ",
                           GESocial_CountriesConfig::kAssetPath, " ", error);
        return nullptr;
    }
    auto config = std::make_unique<GESocial_CountriesConfig>();
    for (const auto& entry : (*doc)["Countries"]) {
        if (!entry.is_object()) continue;
        GECountry country;
        country.Code = entry.value("Code", "");
        country.Name = entry.value("Name", "");
        const std::string flag = entry.value("Flag", "");
        // An entry without a flag path stays in the list with a null sprite.
        if (!flag.empty()) country.Flag = engine::Resources::Load<engine::Sprite>(flag);
        config->Countries.push_back(std::move(country));
    }
    return config;
}

}  // namespace

GESocial_CountriesConfig* GESocial_CountriesConfig::Instance() {
    auto& held = engine::PerEngine<Held>();
    // A failed load is not remembered, so each later call tries again and logs again.
    if (!held.config) {
        held.config = Load();
        if (!held.config) engine::Log::Error("GESocial_CountriesConfig: not found");
    }
    return held.config.get();
}

std::shared_ptr<engine::Sprite> GESocial_CountriesConfig::GetFlagSprite(
    const std::string& countryCode) {
    GESocial_CountriesConfig* config = Instance();
    if (!config || config->Countries.empty()) return nullptr;
    // A matching country without a flag returns null; the last entry stands in just for unknown
    // codes, so the order of the asset matters.
    for (const GECountry& country : config->Countries)
        if (country.Code == countryCode) return country.Flag;
    return config->Countries.back().Flag;
}

}  // namespace QVXGameEvent
