/*
 * Holds the value model of the document store: timestamps and write markers as small JSON objects,
 * path checks, merging of fields, comparison and queries. Writes go through Merge, which swaps
 * markers for their effect and descends into nested maps. Queries go through RunQuery, which
 * filters with Matches, sorts with OrderCompare and then applies the cursor and the limit. Both
 * query helpers rest on Field for dotted paths and on Compare, where no answer means that two
 * values have no order.
 */
#include "sdk/cloudstore/DocumentValue.h"

#include <algorithm>

namespace sdk {

QueryStep QueryStep::Where(std::string field, WhereOp op, nlohmann::json value) {
    QueryStep s;
    s.kind = Kind::Where;
    s.field = std::move(field);
    s.op = op;
    s.value = std::move(value);
    return s;
}
QueryStep QueryStep::OrderBy(std::string field, bool descending) {
    QueryStep s;
    s.kind = Kind::OrderBy;
    s.field = std::move(field);
    s.descending = descending;
    return s;
}
QueryStep QueryStep::Limit(int n) {
    QueryStep s;
    s.kind = Kind::Limit;
    s.limit = n;
    return s;
}
QueryStep QueryStep::StartAfter(DocumentSnapshot after) {
    QueryStep s;
    s.kind = Kind::StartAfter;
    s.after = std::move(after);
    return s;
}

namespace document {
namespace {

// The marker must be the sole key: an object with "$sv" beside another key is ordinary data.
bool IsMarker(const nlohmann::json& v, const char* which) {
    if (!v.is_object() || v.size() != 1) return false;
    auto it = v.find("$sv");
    return it != v.end() && it->is_string() && *it == which;
}

bool ValidSegment(const std::string& s) {
    if (s.empty() || s == "." || s == ".." || s.size() > 1500) return false;
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 text, would be
    // negative there and count as control characters.
    return std::none_of(s.begin(), s.end(),
                        [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20; });
}

// Empty pieces are kept: "a//b" gives "a", "", "b", and an empty path gives one empty piece.
// ValidCollection relies on this to refuse doubled, leading and trailing slashes.
std::vector<std::string> Split(const std::string& path, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = path.find(sep, start);
        out.push_back(path.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out;
}

}  // namespace

nlohmann::json Timestamp(int64_t seconds, int32_t nanos) {
    return {{"$ts", nlohmann::json::array({seconds, nanos})}};
}

bool ReadTimestamp(const nlohmann::json& v, int64_t& seconds, int32_t& nanos) {
    if (!v.is_object() || v.size() != 1) return false;
    auto it = v.find("$ts");
    if (it == v.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number_integer() ||
        !(*it)[1].is_number_integer())
        return false;
    // Both outputs are written before the range check, so they may have changed even when the
    // answer is false.
    seconds = (*it)[0].get<int64_t>();
    nanos = (*it)[1].get<int32_t>();
    return nanos >= 0 && nanos < 1000000000;
}

nlohmann::json ServerTimestamp() { return {{"$sv", "serverTimestamp"}}; }
nlohmann::json DeleteField() { return {{"$sv", "delete"}}; }

bool ValidCollection(const std::string& path) {
    const auto parts = Split(path, '/');
    // Collections and document ids alternate, so a collection path has an odd number of parts: "A"
    // and "A/x/B" pass, "A/x" names a document and is refused.
    if (parts.size() % 2 == 0) return false;
    return std::all_of(parts.begin(), parts.end(), ValidSegment);
}

bool ValidId(const std::string& id) { return ValidSegment(id); }

nlohmann::json Resolve(const nlohmann::json& doc, const nlohmann::json& serverTime) {
    nlohmann::json out = nlohmann::json::object();
    // Merging into an empty object settles the markers: a server time is filled in, and a deleted
    // field is simply absent.
    Merge(out, doc, serverTime);
    return out;
}

void Merge(nlohmann::json& doc, const nlohmann::json& fields, const nlohmann::json& serverTime) {
    if (!doc.is_object()) doc = nlohmann::json::object();
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        const auto& v = it.value();
        if (IsMarker(v, "delete")) {
            doc.erase(it.key());
        } else if (IsMarker(v, "serverTimestamp")) {
            doc[it.key()] = serverTime;
        } else if (v.is_object() && !v.contains("$ts")) {
            // Maps merge key by key: {"x": 1} with {"y": 2} keeps both. Arrays, plain values and
            // timestamps are replaced whole in the last branch.
            auto& target = doc[it.key()];
            // A missing, plain or timestamp target starts over as an empty map; otherwise new keys
            // would end up beside "$ts" and the value would no longer read as a timestamp.
            if (!target.is_object() || target.contains("$ts")) target = nlohmann::json::object();
            Merge(target, v, serverTime);
        } else {
            doc[it.key()] = v;
        }
    }
}

// Points into doc, so the result holds only while doc lives unchanged. A stored null gives a
// pointer to that null, while nullptr means that the path leads nowhere.
const nlohmann::json* Field(const nlohmann::json& doc, const std::string& path) {
    const nlohmann::json* at = &doc;
    for (const auto& step : Split(path, '.')) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(step);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

std::optional<int> Compare(const nlohmann::json& a, const nlohmann::json& b) {
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    int64_t as = 0, bs = 0;
    int32_t an = 0, bn = 0;
    const bool at = ReadTimestamp(a, as, an), bt = ReadTimestamp(b, bs, bn);
    if (at || bt) {
        // A timestamp has no order against any other kind of value.
        if (!(at && bt)) return std::nullopt;
        return as != bs ? sign(as, bs) : sign(an, bn);
    }
    if (a.is_number() && b.is_number()) {
        // Integers are compared as integers because a double cannot tell 9007199254740992 from
        // 9007199254740993. An integer beside a fraction is compared as double, so 1 equals 1.0.
        if (a.is_number_integer() && b.is_number_integer())
            return sign(a.get<int64_t>(), b.get<int64_t>());
        return sign(a.get<double>(), b.get<double>());
    }
    if (a.is_string() && b.is_string()) return sign(a.get<std::string>(), b.get<std::string>());
    if (a.is_boolean() && b.is_boolean()) return sign(a.get<bool>(), b.get<bool>());
    if (a.is_null() && b.is_null()) return 0;
    // Arrays, maps and binary values can only be equal; two different ones have no order.
    if (a.type() == b.type()) return a == b ? std::optional<int>(0) : std::nullopt;
    return std::nullopt;
}

namespace {

bool Matches(const DocumentSnapshot& d, const QueryStep& s) {
    const nlohmann::json* v = Field(d.data, s.field);
    // A document without the field fails each operator, NotEqual included.
    if (!v) return false;
    const auto c = Compare(*v, s.value);
    switch (s.op) {
        case WhereOp::Equal: return c && *c == 0;
        // Values of kinds that cannot be compared count as different, so text "1" is not equal to
        // the number 1. The range operators answer false for them.
        case WhereOp::NotEqual: return !c || *c != 0;
        case WhereOp::Greater: return c && *c > 0;
        case WhereOp::GreaterOrEqual: return c && *c >= 0;
        case WhereOp::Less: return c && *c < 0;
        case WhereOp::LessOrEqual: return c && *c <= 0;
    }
    return false;
}

// The order of values of different kinds, as the database sorts them.
int KindRank(const nlohmann::json& v) {
    int64_t s;
    int32_t n;
    if (v.is_null()) return 0;
    if (v.is_boolean()) return 1;
    if (v.is_number()) return 2;
    // Must be asked before the end of the list, as a timestamp is stored as an object and would
    // otherwise rank 7 among the maps.
    if (ReadTimestamp(v, s, n)) return 3;
    if (v.is_string()) return 4;
    if (v.is_binary()) return 5;
    if (v.is_array()) return 6;
    return 7;
}

// <0 when a sorts before b under the order steps.
int OrderCompare(const DocumentSnapshot& a, const DocumentSnapshot& b,
                 const std::vector<const QueryStep*>& orders) {
    for (const QueryStep* o : orders) {
        const nlohmann::json* va = Field(a.data, o->field);
        const nlohmann::json* vb = Field(b.data, o->field);
        int c = 0;
        // RunQuery has dropped documents that lack an ordered field, but the cursor's snapshot may
        // lack one; that step then counts as a tie.
        if (va && vb) {
            const int ra = KindRank(*va), rb = KindRank(*vb);
            // Compare is asked only within one rank. Two different arrays have no order, so they
            // tie here and the next step or the id decides.
            c = ra != rb ? (ra < rb ? -1 : 1) : Compare(*va, *vb).value_or(0);
        }
        if (c != 0) return o->descending ? -c : c;
    }
    // The id breaks ties and follows the direction of the last order step: with a descending
    // score, "b" comes before "a" when both have 5. This places the cursor exactly among equal
    // values.
    const int c = a.id < b.id ? -1 : (b.id < a.id ? 1 : 0);
    return !orders.empty() && orders.back()->descending ? -c : c;
}

}  // namespace

std::vector<DocumentSnapshot> RunQuery(std::vector<DocumentSnapshot> docs,
                                       const std::vector<QueryStep>& steps) {
    std::vector<const QueryStep*> orders;
    std::optional<int> limit;
    const DocumentSnapshot* after = nullptr;
    // Filters act at once, while order, limit and cursor are only noted and applied after the
    // loop, wherever they stand among the steps. Of several limits or cursors the last one counts.
    // The noted pointers lead into steps, which must stay unchanged until the end.
    for (const auto& s : steps) {
        switch (s.kind) {
            case QueryStep::Kind::Where:
                std::erase_if(docs, [&](const DocumentSnapshot& d) { return !Matches(d, s); });
                break;
            case QueryStep::Kind::OrderBy:
                orders.push_back(&s);
                std::erase_if(docs, [&](const DocumentSnapshot& d) {
                    return Field(d.data, s.field) == nullptr;
                });
                break;
            // A negative limit becomes 0, which gives an empty result and not an unlimited one.
            case QueryStep::Kind::Limit: limit = std::max(0, s.limit); break;
            case QueryStep::Kind::StartAfter: after = &s.after; break;
        }
    }
    std::stable_sort(docs.begin(), docs.end(),
                     [&](const auto& a, const auto& b) { return OrderCompare(a, b, orders) < 0; });
    // Uses the same order as the sort and drops the cursor's own place too. The cursor's document
    // need not be among the results any more, since only its fields and id are compared.
    if (after)
        std::erase_if(
            docs, [&](const DocumentSnapshot& d) { return OrderCompare(d, *after, orders) <= 0; });
    // Cuts after the cursor has been applied: of a, b, c, d, e after b with limit 2 this leaves c
    // and d, whereas cutting first would leave nothing.
    if (limit && docs.size() > static_cast<size_t>(*limit))
        docs.resize(static_cast<size_t>(*limit));
    return docs;
}

}  // namespace document
}  // namespace sdk
