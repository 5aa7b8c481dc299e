#include "game/events/tournament/SpecialWeekMapData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

SpecialWeekMapData::MetaData SpecialWeekMapData::Map::GetMetaData() const {
    MetaData data;
    data["type"] = MapType;
    data["layer"] = Layer;
    data["time"] = Time;
    for (const MapCustom& c : Customs) data[c.Key] = c.Value;
    return data;
}

namespace {
int IntOf(const nlohmann::json& j, const char* key, int fallback) {
    return j.contains(key) && j[key].is_number_integer() ? j[key].get<int>() : fallback;
}
std::string TextOf(const nlohmann::json& j, const char* key, const std::string& fallback) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}
}  // namespace

SpecialWeekMapData SpecialWeekMapData::Load(const std::string& path) {
    SpecialWeekMapData data;
    auto asset = engine::Resources::Load<engine::TextAsset>(path);
    if (!asset) return data;
    const nlohmann::json j = engine::ParseUntrusted(asset->text());
    if (j.is_discarded() || !j.is_object() || !j.contains("Maps") || !j["Maps"].is_array()) {
        engine::Log::Error("SpecialWeekMapData - ", path, " does not read; no maps");
        return data;
    }
    for (const auto& m : j["Maps"]) {
        if (!m.is_object()) continue;
        Map map;
        map.DisplayName = TextOf(m, "DisplayName", map.DisplayName);
        map.MapType = TextOf(m, "MapType", "");
        map.Layer = IntOf(m, "Layer", map.Layer);
        map.Time = IntOf(m, "Time", 0);
        map.ObjectTripleCount = IntOf(m, "ObjectTripleCount", 0);
        if (m.contains("Customs") && m["Customs"].is_array())
            for (const auto& c : m["Customs"])
                if (c.is_object())
                    map.Customs.push_back({TextOf(c, "Key", ""), TextOf(c, "Value", "")});
        data.Maps.push_back(std::move(map));
    }
    return data;
}
