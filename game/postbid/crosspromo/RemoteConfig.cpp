/*
 * Turns a JSON text per ad format into typed games and creatives, and picks from them what to
 * promote. A provided text is parsed, checked for at least one usable creative, and only then
 * replaces the held config and the copy in PlayerPrefs; a rejected one leaves both as they were.
 * The loader subscribes and reads the saved copies when it is constructed, so a config from an
 * earlier run can serve until a new one arrives. Selection draws one game by its show rate and
 * then lists that game's usable creatives in config order.
 */
#include "game/postbid/crosspromo/RemoteConfig.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"

namespace CrossPromotion {
namespace {

// Held per engine and filled on the first Instance() call.
struct State {
    std::unique_ptr<RemoteConfigLoader> instance;
};

using Json = nlohmann::json;

// The readers extend the path as they go down, so the message names the exact spot, for example
// "$.games[0].showRate: expected a number".
[[noreturn]] void Fail(const std::string& where, const char* what) {
    throw std::runtime_error(where + ": " + what);
}

// A known key of the wrong type fails the reader; null and absence leave the default.
void ReadText(const Json& obj, const char* key, const std::string& where, std::string& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_string()) Fail(where + "." + key, "expected text");
    out = it->get<std::string>();
}

// Whole numbers are accepted as well as fractions, but a number written as text, such as "0.5",
// fails.
void ReadFloat(const Json& obj, const char* key, const std::string& where, float& out) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_number()) Fail(where + "." + key, "expected a number");
    out = static_cast<float>(it->get<double>());
}

// Reads an array of objects through readOne, which gets the element and its path. One bad element
// throws and so rejects the whole text, not just that element.
template <class T, class F>
void ReadArray(const Json& obj, const char* key, const std::string& where,
               std::vector<std::optional<T>>& out, F readOne) {
    const auto it = obj.find(key);
    if (it == obj.end() || it->is_null()) return;
    if (!it->is_array()) Fail(where + "." + key, "expected an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const Json& e = (*it)[i];
        const std::string at = where + "." + key + "[" + std::to_string(i) + "]";
        // A null element keeps its place as an empty slot, so [null, {...}] gives two entries.
        // Code that walks these lists must test each entry before using it.
        if (e.is_null()) {
            out.emplace_back(std::nullopt);
            continue;
        }
        if (!e.is_object()) Fail(at, "expected an object");
        out.emplace_back(readOne(e, at));
    }
}

// Missing keys are no error here; IsCreativeValid decides later whether the creative can be used.
CreativeData ReadCreative(const Json& e, const std::string& at) {
    CreativeData c;
    ReadText(e, "creativeId", at, c.creativeId);
    ReadText(e, "creativeName", at, c.creativeName);
    ReadText(e, "videoUrl", at, c.videoUrl);
    ReadText(e, "endCardUrl", at, c.endCardUrl);
    ReadText(e, "gameName", at, c.gameName);
    ReadText(e, "iconUrl", at, c.iconUrl);
    ReadFloat(e, "showRate", at, c.showRate);
    return c;
}

RemoteConfig::GameData ReadGame(const Json& e, const std::string& at) {
    RemoteConfig::GameData g;
    ReadText(e, "packageName", at, g.packageName);
    ReadFloat(e, "showRate", at, g.showRate);
    ReadArray(e, "creatives", at, g.creatives, ReadCreative);
    return g;
}

}  // namespace

// ---- parser ----

bool RemoteConfigParser::TryParse(const std::string& json, CrossPromoConfigData& out) {
    try {
        const Json j = engine::ParseUntrusted(json);
        if (j.is_discarded()) throw std::runtime_error("the text is not JSON (or nests too deep)");
        if (!j.is_object()) throw std::runtime_error("the JSON is not an object");
        // Filled apart from the caller's object, so out changes only after the whole text has been
        // read. An object without "games" still parses, to an empty list, and it is IsConfigValid
        // that turns it down.
        CrossPromoConfigData data;
        ReadArray(j, "games", "$", data.games, ReadGame);
        out = std::move(data);
        return true;
    } catch (const std::exception& e) {
        CrossPromotionAdLog::LogError(
            engine::Text::Format("Error loading config data. Reason: {0}", e.what()));
        return false;
    }
}

// Needs all six texts to be non-blank and a rate of zero or more. A rate of 0 therefore passes.
bool RemoteConfigParser::IsCreativeValid(const CreativeData* c) {
    if (!c) return false;
    for (const std::string* f : {&c->creativeId, &c->creativeName, &c->videoUrl, &c->endCardUrl,
                                 &c->gameName, &c->iconUrl})
        if (IsBlank(*f)) return false;
    return c->showRate >= 0;  // NaN fails too
}

bool RemoteConfigParser::HasValidCreative(
    const std::vector<std::optional<CreativeData>>& creatives) {
    for (const auto& c : creatives)
        if (c && IsCreativeValid(&*c)) return true;
    return false;
}

// One game with one valid creative is enough. The game's own show rate is not looked at, so a
// config whose games all have rate 0 is accepted, and ResolveSelectedGame has a fallback for it.
bool RemoteConfigParser::IsConfigValid(const CrossPromoConfigData* config) {
    if (!config || config->games.empty()) return false;
    for (const auto& g : config->games)
        if (g && HasValidCreative(g->creatives)) return true;
    return false;
}

// ---- cache ----

std::string RemoteConfigCache::GetConfigKey(AdFormat format) {
    // The format's name is part of the stored key, so a change to what AdFormatName returns would
    // leave earlier saved configs unfound.
    return std::string("CrossPromotion.RemoteConfig.") + AdFormatName(format);
}

// An empty saved text counts as none, and json is overwritten even when the answer is false.
bool RemoteConfigCache::TryLoadConfig(AdFormat format, std::string& json) {
    const std::string key = GetConfigKey(format);
    json = engine::PlayerPrefs::HasKey(key) ? engine::PlayerPrefs::GetString(key, "") : "";
    return !json.empty();
}

void RemoteConfigCache::SaveConfig(AdFormat format, const std::string& json) {
    engine::PlayerPrefs::SetString(GetConfigKey(format), json);
    engine::PlayerPrefs::Save();
}

// ---- loader ----

RemoteConfigLoader& RemoteConfigLoader::Instance() {
    auto& s = engine::PerEngine<State>();
    if (!s.instance) s.instance = std::make_unique<RemoteConfigLoader>();
    return *s.instance;
}

RemoteConfigLoader::RemoteConfigLoader() {
    // The callback captures this, so the loader has to live as long as the event list can call it.
    CrossPromotionListener::RemoteConfig::OnRemoteConfigProvided().Subscribe(
        [this](AdFormat format, const std::string& json) {
            HandleRemoteConfigProvided(format, json);
        });
    LoadCachedConfig(AdFormat::Rewarded);
    LoadCachedConfig(AdFormat::Interstitial);
}

// The subscription goes with the engine's event list, which is replaced together with the
// loader; reaching that list from here could touch it after it is gone at exit.
RemoteConfigLoader::~RemoteConfigLoader() = default;

void RemoteConfigLoader::Provide(AdFormat format, const std::string& json) {
    CrossPromotionListener::RemoteConfig::Provide(format, json);
}

std::optional<std::string> RemoteConfigLoader::HeldJson(AdFormat format) const {
    const auto it = _jsonDataByType.find(format);
    if (it == _jsonDataByType.end()) return std::nullopt;
    return it->second;
}

void RemoteConfigLoader::LoadCachedConfig(AdFormat format) {
    std::string json;
    if (!RemoteConfigCache::TryLoadConfig(format, json)) return;
    CrossPromoConfigData data;
    // The saved text passes the same two checks as a fresh one, so a copy that no longer satisfies
    // them is ignored and the maps stay untouched.
    if (!RemoteConfigParser::TryParse(json, data) || !RemoteConfigParser::IsConfigValid(&data))
        return;
    _jsonDataByType[format] = json;
    _configDataByType[format] = std::move(data);
}

// Runs before each selection; while nothing is held for the format, the saved copy is tried again.
void RemoteConfigLoader::EnsureCachedConfigLoaded(AdFormat format) {
    if (!_configDataByType.contains(format)) LoadCachedConfig(format);
}

void RemoteConfigLoader::HandleRemoteConfigProvided(AdFormat format, const std::string& json) {
    if (json.empty()) {
        CrossPromotionAdLog::LogWarning("Received empty remote config payload.");
        return;
    }
    CrossPromoConfigData data;
    if (RemoteConfigParser::TryParse(json, data) && RemoteConfigParser::IsConfigValid(&data)) {
        // Text and parsed data are replaced together, so HeldJson gives the text the current
        // selection data came from. Saving comes after both checks, which keeps a rejected payload
        // from overwriting a good saved one.
        _jsonDataByType[format] = json;
        _configDataByType[format] = std::move(data);
        RemoteConfigCache::SaveConfig(format, json);
        return;
    }
    CrossPromotionAdLog::LogWarning(engine::Text::Format(
        "Invalid remote config payload for ad type {0}.", AdFormatName(format)));
}

// Picks an index with a chance proportional to its weight, or -1 when no weight is positive. With
// {1, 0, 3} the total is 4: a draw of 0.5 gives index 0, while a draw of 1 is not below the first
// running sum, skips the zero and gives index 2.
int RemoteConfigLoader::GetWeightedIndex(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    float total = 0;
    for (float w : weights)
        if (w > 0) total += w;
    if (!(total > 0)) return -1;
    const float r = engine::Random::Shared().Range(0.0f, total);
    float running = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0)) continue;
        running += weights[i];
        if (r < running) return static_cast<int>(i);
    }
    // Reached only if the draw is not below the total. ResolveSelectedGame passes positive weights
    // alone, so the last entry is a proper choice there.
    return static_cast<int>(weights.size()) - 1;
}

// The returned pointer leads into the held config and is good only until that format's config is
// replaced. On null, appId stays empty.
const RemoteConfig::GameData* RemoteConfigLoader::ResolveSelectedGame(AdFormat format,
                                                                      std::string& appId) {
    appId.clear();
    EnsureCachedConfigLoaded(format);
    const auto it = _configDataByType.find(format);
    if (it == _configDataByType.end() || it->second.games.empty()) {
        CrossPromotionAdLog::LogWarning(engine::Text::Format(
            "No games available in remote config for ad type {0}.", AdFormatName(format)));
        return nullptr;
    }
    const auto& games = it->second.games;
    std::vector<const RemoteConfig::GameData*> candidates;
    std::vector<float> weights;
    for (const auto& g : games) {
        if (!g || !RemoteConfigParser::HasValidCreative(g->creatives)) continue;
        const float rate = g->showRate < 0 ? 0.0f : g->showRate;
        if (rate > 0) {  // NaN is left out here too
            // Both lists grow in step, so an index drawn from weights also fits candidates. Rates
            // 1 and 3 give the games chances of 25% and 75%.
            candidates.push_back(&*g);
            weights.push_back(rate);
        }
    }
    const RemoteConfig::GameData* chosen = nullptr;
    // With no positive rate there is nothing to draw by, so the first game that has a valid
    // creative is taken every time.
    if (candidates.empty()) {
        for (const auto& g : games)
            if (g && RemoteConfigParser::HasValidCreative(g->creatives)) {
                chosen = &*g;
                break;
            }
    } else {
        const int index = GetWeightedIndex(weights);
        if (index >= 0) chosen = candidates[static_cast<size_t>(index)];
    }
    if (!chosen) {
        CrossPromotionAdLog::LogWarning(
            engine::Text::Format("No valid game resolved for creative selection for ad type {0}.",
                                 AdFormatName(format)));
        return nullptr;
    }
    appId = chosen->packageName;
    CrossPromotionAdLog::Log("Selected game: " + appId);
    return chosen;
}

// Each call selects a game anew, so two calls may return creatives of different games. The
// creatives are copied, so the batch outlives a config change.
std::vector<CreativeData> RemoteConfigLoader::GetCreativeBatch(AdFormat format, int maxCreatives,
                                                               std::string& appId) {
    std::vector<CreativeData> batch;
    const RemoteConfig::GameData* game = ResolveSelectedGame(format, appId);
    if (!game) return batch;
    std::vector<std::string> taken;
    for (const auto& c : game->creatives) {
        if (!c || !RemoteConfigParser::IsCreativeValid(&*c)) continue;
        // Ids are compared trimmed, so "a" and " a " count as duplicates and the first one wins;
        // the copy in the batch keeps its id as written.
        const std::string id = Trim(c->creativeId);
        if (id.empty() || std::find(taken.begin(), taken.end(), id) != taken.end()) continue;
        taken.push_back(id);
        batch.push_back(*c);
        // A limit below 1 means no limit. With a limit of 2, the walk stops at the second accepted
        // creative; skipped ones do not count.
        if (maxCreatives >= 1 && static_cast<int>(batch.size()) >= maxCreatives) break;
    }
    return batch;
}

}  // namespace CrossPromotion
