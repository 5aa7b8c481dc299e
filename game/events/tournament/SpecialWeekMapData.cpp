#include "game/events/tournament/SpecialWeekMapData.h"

SpecialWeekMapData::MetaData SpecialWeekMapData::Map::GetMetaData() const {
    MetaData data;
    data["type"] = MapType;
    data["layer"] = Layer;
    data["time"] = Time;
    for (const MapCustom& c : Customs) data[c.Key] = c.Value;
    return data;
}
