#pragma once
// The values of the cloud document database beyond plain JSON, and the database's own rules
// over them: timestamps, the markers a write may carry (the server's time, a field to delete),
// merge-writes, dotted field paths and queries.
//
// A timestamp is {"$ts": [seconds, nanoseconds]}; the markers are {"$sv": "serverTimestamp"}
// and {"$sv": "delete"}. Numbers compare with numbers, texts with texts, timestamps with
// timestamps; values of different kinds never compare.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sdk {

struct DocumentSnapshot {
    std::string collection;  // its collection's path
    std::string id;
    nlohmann::json data;  // an object
};

enum class WhereOp { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

struct QueryStep {
    enum class Kind { Where, OrderBy, Limit, StartAfter } kind = Kind::Where;
    WhereOp op = WhereOp::Equal;
    std::string field;     // dotted path (Where, OrderBy)
    nlohmann::json value;  // compared value (Where)
    bool descending = false;
    int limit = 0;
    DocumentSnapshot after;  // StartAfter

    static QueryStep Where(std::string field, WhereOp op, nlohmann::json value);
    static QueryStep OrderBy(std::string field, bool descending = false);
    static QueryStep Limit(int n);
    static QueryStep StartAfter(DocumentSnapshot after);
};

namespace document {

nlohmann::json Timestamp(int64_t seconds, int32_t nanos);
bool ReadTimestamp(const nlohmann::json& v, int64_t& seconds, int32_t& nanos);
nlohmann::json ServerTimestamp();
nlohmann::json DeleteField();

// A collection path ("Users", "Leaderboard/abc/TopItems") and a document id that name a real
// place: no empty, "." or ".." segment, no control character, an odd number of segments.
bool ValidCollection(const std::string& path);
bool ValidId(const std::string& id);

// Writes fields into doc the way a merge-write does: maps merge key by key, every other value
// replaces, the server-time marker becomes serverTime and the delete marker removes its field.
void Merge(nlohmann::json& doc, const nlohmann::json& fields, const nlohmann::json& serverTime);
// Resolves the markers of a whole new document (no merge).
nlohmann::json Resolve(const nlohmann::json& doc, const nlohmann::json& serverTime);

// The value at a dotted path, or null when a step is missing.
const nlohmann::json* Field(const nlohmann::json& doc, const std::string& path);
// <0, 0, >0, or none when the kinds differ.
std::optional<int> Compare(const nlohmann::json& a, const nlohmann::json& b);

// The documents of a collection that the steps select, in the steps' order: where steps filter
// (a document missing the field is left out), order steps sort (ties by id, in the last order's
// direction; a document missing an order field is left out), startAfter starts past a document,
// limit cuts.
std::vector<DocumentSnapshot> RunQuery(std::vector<DocumentSnapshot> docs,
                                       const std::vector<QueryStep>& steps);

}  // namespace document
}  // namespace sdk
