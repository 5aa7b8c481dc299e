#include "game/social/services/LeaderboardRecords.h"

#include "game/social/services/CachedReads.h"
#include "game/social/services/SocialCommon.h"

namespace {
using nlohmann::json;

int32_t Int(const json& doc, const char* key) {
    auto it = doc.find(key);
    return it != doc.end() && it->is_number_integer() ? it->get<int32_t>() : 0;
}

int64_t Seconds(const json& doc, const char* key) {
    auto it = doc.find(key);
    if (it == doc.end()) return 0;
    auto t = Utils::FromDocumentValue(*it);
    return t ? Utils::ConvertFirestoreTimestampTo(*t) : 0;
}
}  // namespace

LeaderboardInfo LeaderboardInfo::FromDocument(const sdk::DocumentSnapshot& doc) {
    LeaderboardInfo r;
    r.id = doc.id;
    r.name = TextField(doc.data, "name");
    r.aggregation = TextField(doc.data, "aggregation");
    r.topItemsLimit = Int(doc.data, "topItemsLimit");
    r.sorting = TextField(doc.data, "sorting");
    r.type = TextField(doc.data, "type");
    return r;
}

SeasonalInfo SeasonalInfo::FromValue(const json& value) {
    SeasonalInfo r;
    if (!value.is_object()) return r;
    r.lifeCycle = TextField(value, "lifeCycle");
    r.historyTopCount = Int(value, "historyTopCount");
    return r;
}

SeasonalLeaderboardInfo SeasonalLeaderboardInfo::FromDocument(const sdk::DocumentSnapshot& doc) {
    SeasonalLeaderboardInfo r;
    static_cast<LeaderboardInfo&>(r) = LeaderboardInfo::FromDocument(doc);
    r.seasonal = SeasonalInfo::FromValue(doc.data.value("seasonal", json()));
    auto it = doc.data.find("onProcessing");
    r.onProcessing = it != doc.data.end() && it->is_boolean() && it->get<bool>();
    return r;
}

SeasonalHistory SeasonalHistory::FromDocument(const sdk::DocumentSnapshot& doc) {
    SeasonalHistory r;
    r.id = doc.id;
    r.leaderboardId = TextField(doc.data, "leaderboardId");
    r.type = TextField(doc.data, "type");
    r.seasonal = SeasonalInfo::FromValue(doc.data.value("seasonal", json()));
    r.StartTime = Seconds(doc.data, "startTime");
    r.EndTime = Seconds(doc.data, "endTime");
    r.Ttl = Seconds(doc.data, "ttl");
    return r;
}

LeaderboardRank LeaderboardRank::FromDocument(const sdk::DocumentSnapshot& doc) {
    LeaderboardRank r;
    r.id = doc.id;
    r.leaderboardId = TextField(doc.data, "leaderboardId");
    r.uid = TextField(doc.data, "uid");
    r.filterValue = TextField(doc.data, "filterValue");
    r.value = Int(doc.data, "value");
    return r;
}
