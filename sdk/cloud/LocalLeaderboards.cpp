/*
 * Keeps leaderboards as one server record per player or team and answers rank questions about
 * them. Push folds a value into the entity's record as the board's aggregation says. Ask settles
 * board, subject, filter and rank for GetRank and GetAroundPlayers, while GetTopRanks pages from
 * the first place. These questions use the database's score index through an Order, whereas
 * CloseSeason sorts the listed entries itself with Ranked. The settings are read from the board's
 * document on each call, so a changed one applies from the next call on.
 */
#include <algorithm>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloud/RecordLimits.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/SocialRules.h"
#include "sdk/cloudstore/TextRules.h"

namespace sdk::backend {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using Fn = LocalCloudFunctions;

constexpr const char* kSpace = "server";
// The keys a push names itself; everything else it carries is kept with the entry.
const char* const kPushKeys[] = {"leaderboardId", "value", "filterValue", "uid"};
// Measured on the dumped JSON, so keys, quotes and braces count too; exactly 2048 bytes still
// pass.
constexpr size_t kMaxCustomBytes = 2048;
constexpr int kDefaultTopItems = 100;
// 31,536,000 seconds, added to a season's end time to give the "ttl" of its history document.
constexpr int64_t kHistoryLifetimeSeconds = 365LL * 24 * 3600;
// Scores are whole numbers every reader of JSON keeps exactly (2^53 - 1 either way); a sum stops
// at the bound instead of running past it.
constexpr int64_t kMaxScore = 9007199254740991LL;
// The most neighbours one question answers.
constexpr int kMaxAroundCount = 1000;

// A pushed value within the bound, or none.
template <class Json>
std::optional<int64_t> Score(const Json& v) {
    // Goes by the JSON type, not the amount: 5 is accepted, while 5.0 is a floating-point number
    // to the library and gives none.
    if (!v.is_number_integer()) return std::nullopt;
    // Unsigned numbers are compared as unsigned before any conversion. Read as int64 first,
    // 18446744073709551615 would become -1 and pass the bound.
    if (v.is_number_unsigned())
        return v.template get<uint64_t>() <= static_cast<uint64_t>(kMaxScore)
                   ? std::optional<int64_t>(static_cast<int64_t>(v.template get<uint64_t>()))
                   : std::nullopt;
    const int64_t n = v.template get<int64_t>();
    return n >= -kMaxScore && n <= kMaxScore ? std::optional<int64_t>(n) : std::nullopt;
}

// A stored value as the index ranks it (a whole number within int64).
std::optional<int64_t> StoredValue(const json& entry) {
    // Wider than Score: a stored number past kMaxScore is still returned as long as int64 holds
    // it, and Aggregate does the clamping. Anything that does not fit gives none, so the entry
    // counts as having no value.
    if (!entry.is_object()) return std::nullopt;
    auto it = entry.find("value");
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
        return std::nullopt;
    return it->get<int64_t>();
}

std::string EntryGroup(const std::string& board) { return "leaderboardEntries/" + board; }

std::optional<json> Board(const std::string& id) {
    if (id.empty()) return std::nullopt;
    return LocalDocumentStore::Shared().Read(kBoardCollection, id);
}

// Highest first unless the board says exactly "asc"; a missing or unknown sorting text counts as
// descending.
bool Descending(const json& board) { return board.value("sorting", "desc") != "asc"; }

int TopItems(const json& board) {
    // A limit that is missing, zero or negative falls back to the default of 100.
    const int n = board.value("topItemsLimit", 0);
    return n > 0 ? n : kDefaultTopItems;
}

int64_t Aggregate(const std::string& how, const std::optional<int64_t>& stored, int64_t value) {
    // The first value is taken as it stands, whatever the aggregation.
    if (!stored) return value;
    // A value stored before the bound counts as the bound.
    const int64_t old = std::clamp(*stored, -kMaxScore, kMaxScore);
    // With 40 stored and 55 pushed, "minimum" keeps 40, "maximum" takes 55 and "sum" gives 95.
    if (how == "minimum") return std::min(old, value);
    if (how == "maximum") return std::max(old, value);
    // Both operands lie within 2^53 - 1 either way, so the sum stays within 2^54 and cannot
    // overflow int64 before it is clamped.
    if (how == "sum") return std::clamp(old + value, -kMaxScore, kMaxScore);
    // An aggregation text that matches none of the above ends here too, so the new value replaces
    // the old one.
    return value;  // "last"
}

CloudDatabase::Order OrderOf(const std::string& boardId, const json& board,
                             const std::optional<std::string>& filter) {
    // No filter means the whole board, while an empty text is a filter of its own. Callers must
    // keep the two apart.
    return {kSpace, EntryGroup(boardId), filter, Descending(board)};
}

// The entries from rank offset on, at most limit of them, in rank order, read from the index.
std::vector<json> Page(const CloudDatabase::Order& order, int64_t offset, int64_t limit) {
    std::vector<json> out;
    // The index yields keys only, so each entry is fetched separately. A key without a record is
    // left out, which can make the page shorter than limit.
    for (const auto& key : CloudDatabase::Shared().ScoreKeys(order, offset, limit))
        if (auto entry = CloudDatabase::Shared().Get(kSpace, order.group, key))
            out.push_back(std::move(*entry));
    return out;
}

// The board's entries in rank order (ties: the earlier pusher's id first), only those of one
// filter value when given.
std::vector<json> Ranked(const std::string& boardId, const json& board,
                         const std::optional<std::string>& filter) {
    std::vector<json> entries;
    for (auto& [uid, entry] : CloudDatabase::Shared().List(kSpace, EntryGroup(boardId))) {
        // Entries without a usable value are dropped here, which is what lets the comparison below
        // dereference StoredValue untested.
        if (!StoredValue(entry)) continue;
        if (filter && entry.value("filterValue", "") != *filter) continue;
        entries.push_back(std::move(entry));
    }
    const bool desc = Descending(board);
    // The sort has to be stable: equal values keep the order List gave them, and the tie rule
    // rests on that.
    std::stable_sort(entries.begin(), entries.end(), [desc](const json& a, const json& b) {
        const int64_t va = *StoredValue(a), vb = *StoredValue(b);
        return desc ? va > vb : va < vb;
    });
    return entries;
}

// The entry whose rank is asked: the uid given, else the caller.
std::string Subject(const std::string& caller, const ordered_json& data) {
    // A uid that is missing, empty or not a text falls back to the caller. The result is empty
    // only when the caller is empty as well.
    auto it = data.find("uid");
    return it != data.end() && it->is_string() && !it->get<std::string>().empty()
               ? it->get<std::string>()
               : caller;
}

// The filter of a filtered question: the subject's own filter value.
std::optional<std::string> FilterOf(const std::string& boardId, const std::string& subject,
                                    const ordered_json& data) {
    // Gives none for an unfiltered question. A filtered one answers the subject's own value, or an
    // empty text when the subject has no entry, so it does not widen to the whole board.
    if (!data.value("filtered", false)) return std::nullopt;
    auto entry = CloudDatabase::Shared().Get(kSpace, EntryGroup(boardId), subject);
    return entry && entry->is_object() ? entry->value("filterValue", "") : std::string();
}

std::string TeamOf(const std::string& uid) {
    auto user = LocalDocumentStore::Shared().Read("User", uid);
    // A user without a document, or whose "guild" is not a text, counts as having no team; Push
    // then refuses a team entry.
    if (!user || !(*user)["guild"].is_string()) return "";
    return (*user)["guild"].get<std::string>();
}

FunctionResult Push(const std::string& caller, const ordered_json& data) {
    if (caller.empty()) return Fn::Error("unauthenticated", "sign in first");
    const std::string boardId = data.value("leaderboardId", "");
    auto board = Board(boardId);
    if (!board) return Fn::Error("not-found", "Leaderboard not found.");
    auto value = data.find("value");
    if (value == data.end() || !value->is_number_integer())
        return Fn::Error("invalid-argument", "value must be a whole number");
    const auto pushed = Score(*value);
    if (!pushed)
        return Fn::Error("invalid-argument", "value must lie within ±" + std::to_string(kMaxScore));
    // Every reader of the board dumps these fields: sound texts only, and a name of sound size.
    if (!record::DepthWithinAny(data) || !record::TextsValid(json(data)))
        return Fn::Error("invalid-argument", "a text of the entry is not valid UTF-8");
    if (auto no = CheckTextField(json(data), "displayName", kMaxDisplayNameBytes))
        return Fn::Error("invalid-argument", *no);
    // A team entry is always the caller's own team, never one the data names.
    std::string entity = caller;
    if (data.value("isGuild", false)) {
        entity = TeamOf(caller);
        if (entity.empty()) return Fn::Error("failed-precondition", "User has no guild.");
    }
    // Copies every key outside kPushKeys, so "displayName" and "isGuild" stay with the entry. The
    // four named keys are left out because the update below sets those fields itself.
    json custom = json::object();
    for (auto it = data.begin(); it != data.end(); ++it)
        if (std::none_of(std::begin(kPushKeys), std::end(kPushKeys),
                         [&](const char* k) { return it.key() == k; }))
            custom[it.key()] = json(it.value());
    if (custom.dump().size() > kMaxCustomBytes)
        return Fn::Error("invalid-argument", "custom fields too large");
    const std::string how = board->value("aggregation", "last");
    const bool ok = CloudDatabase::Shared().Update(
        kSpace, EntryGroup(boardId), entity, [&](std::optional<json>& entry) {
            // Read inside the update, so the new value is folded into the very record being
            // replaced. An entry whose value is unusable counts as a first push.
            const std::optional<int64_t> old = entry ? StoredValue(*entry) : std::nullopt;
            // Starts from this push's fields alone, so custom fields of an earlier push that are
            // not sent again disappear. On a "sum" board with 100 stored, a push of 50 writes 150
            // with the new custom fields.
            json next = custom;
            next["uid"] = entity;
            next["leaderboardId"] = boardId;
            next["value"] = Aggregate(how, old, *pushed);
            // The filter value is the one field carried over: a push that leaves it out, or sends
            // something other than a text, keeps the entry in its present filter group.
            if (auto f = data.find("filterValue"); f != data.end() && f->is_string())
                next["filterValue"] = f->get<std::string>();
            else if (entry && entry->is_object() && entry->contains("filterValue"))
                next["filterValue"] = (*entry)["filterValue"];
            entry = std::move(next);
            return true;
        });
    if (!ok) return Fn::Error("internal", "the entry was not stored");
    return Fn::Value({{"success", true}});
}

// A rank question: whose entry is asked about, its rank (-1 without an entry) and the order it
// ranks in, answered from the board's index.
struct Question {
    std::string subject;
    int64_t rank = -1;
    int64_t value = 0;  // the subject's, when ranked
    CloudDatabase::Order order;
    std::optional<FunctionResult> refusal;
};
// Callers must test refusal first, since the rank and order mean nothing when it is set. Without a
// refusal the order is filled in, and a rank of -1 says the subject has no usable entry.
Question Ask(const std::string& caller, const ordered_json& data) {
    Question q;
    const std::string boardId = data.value("leaderboardId", "");
    auto board = Board(boardId);
    if (!board) {
        q.refusal = Fn::Error("not-found", "Leaderboard not found.");
        return q;
    }
    q.subject = Subject(caller, data);
    // Naming a uid is enough to ask, so a caller who is not signed in is refused only when the
    // data names nobody either.
    if (q.subject.empty()) {
        q.refusal = Fn::Error("unauthenticated", "sign in first");
        return q;
    }
    q.order = OrderOf(boardId, *board, FilterOf(boardId, q.subject, data));
    auto entry = CloudDatabase::Shared().Get(kSpace, q.order.group, q.subject);
    if (auto value = entry ? StoredValue(*entry) : std::nullopt) {
        q.value = *value;
        // Ranks start at 0: the count of entries ahead is the rank, so a subject behind three
        // others gets 3, and -1 stays free for "no entry". With a filter, the count covers that
        // filter's entries.
        q.rank = CloudDatabase::Shared().CountAhead(q.order, *value, q.subject);
    }
    return q;
}

FunctionResult GetRank(const std::string& caller, const ordered_json& data) {
    const Question q = Ask(caller, data);
    if (q.refusal) return *q.refusal;
    return Fn::Value({{"currentRank", q.rank}});
}

FunctionResult GetAroundPlayers(const std::string& caller, const ordered_json& data) {
    int count = 0;
    if (!engine::ReadIntMember(data, "count", count))
        return Fn::Error("invalid-argument", "count must be a whole number");
    // A negative count becomes 0 and 5000 becomes 1000. With 0 the answer still has the rank,
    // beside an empty list.
    count = std::clamp(count, 0, kMaxAroundCount);
    const Question q = Ask(caller, data);
    if (q.refusal) return *q.refusal;
    ordered_json around = ordered_json::array();
    if (q.rank >= 0 && count > 0) {
        // The window of count entries with the subject at its middle (moved inwards at either
        // end of the board): up to count/2 ahead, the rest from the subject on, more ahead when
        // the board ends sooner. Read next to the subject's place in the index.
        auto& db = CloudDatabase::Shared();
        // Both sides are asked for the full count, because near one end of the board the other
        // side may have to fill almost the whole window.
        const auto ahead = db.Neighbours(q.order, q.value, q.subject, count, false);
        const auto behind = db.Neighbours(q.order, q.value, q.subject, count, true);
        // With count 5 in mid-board, min(5, 5 / 2) = 2 places go ahead, leaving 5 - 2 = 3 from the
        // subject on. With nobody ahead, all 5 come from behind.
        const size_t fromBehind =
            std::min(behind.size(),
                     static_cast<size_t>(
                         count - std::min<int64_t>(static_cast<int64_t>(ahead.size()), count / 2)));
        // Takes what the behind side left free: 5 - 3 = 2 in mid-board, but 5 - 1 = 4 when the
        // subject is last and behind holds a single key.
        const size_t fromAhead = std::min(ahead.size(), static_cast<size_t>(count) - fromBehind);
        // The keys ahead run from the nearest outwards, so they are turned round into rank order.
        // With 5 of them and fromAhead 2, the reverse iterator skips the 3 farthest and copies the
        // second nearest, then the nearest.
        std::vector<std::string> keys(
            ahead.rbegin() + static_cast<std::ptrdiff_t>(ahead.size() - fromAhead), ahead.rend());
        keys.insert(keys.end(), behind.begin(),
                    behind.begin() + static_cast<std::ptrdiff_t>(fromBehind));
        // The rank of the window's first entry: a subject at rank 10 with 2 taken ahead starts the
        // numbering at 8.
        int64_t i = q.rank - static_cast<int64_t>(fromAhead);
        for (const auto& key : keys) {
            auto entry = db.Get(kSpace, q.order.group, key);
            if (!entry) continue;
            ordered_json e = std::move(*entry);
            e["currentRank"] = i++;
            around.push_back(std::move(e));
        }
    }
    return Fn::Value({{"currentRank", q.rank}, {"aroundPlayers", std::move(around)}});
}

FunctionResult GetTopRanks(const std::string& /*caller*/, const ordered_json& data) {
    const std::string boardId = data.value("leaderboardId", "");
    auto board = Board(boardId);
    if (!board) return Fn::Error("not-found", "Leaderboard not found.");
    auto given = data.find("filterValue");
    // The question names the filter itself here, unlike in FilterOf, and an empty or non-text
    // value asks for the whole board. The caller plays no part, so this works without a sign-in.
    const std::string filter =
        given != data.end() && given->is_string() ? given->get<std::string>() : std::string();
    auto ranked =
        Page(OrderOf(boardId, *board, filter.empty() ? std::nullopt : std::optional(filter)), 0,
             TopItems(*board));
    ordered_json top = ordered_json::array();
    for (auto& e : ranked) top.push_back(ordered_json(e));
    return Fn::Value(std::move(top));
}

}  // namespace

std::vector<std::pair<std::string, FunctionHandler>> LeaderboardFunctions() {
    return {{"pushLeaderboardData", Push},
            {"getRank", GetRank},
            {"getAroundPlayers", GetAroundPlayers},
            {"getTopRanks", GetTopRanks}};
}

bool ProvideBoard(const std::string& leaderboardId, const json& info) {
    if (leaderboardId.empty() || !info.is_object()) return false;
    // An existing board answers true as it stands; the info given is neither compared with it nor
    // merged in.
    if (Board(leaderboardId)) return true;
    return LocalDocumentStore::Shared().Write(kBoardCollection, leaderboardId, info);
}

std::optional<std::string> CloseSeason(const std::string& leaderboardId, int64_t startTime,
                                       int64_t endTime) {
    auto board = Board(leaderboardId);
    if (!board) return std::nullopt;
    auto& store = LocalDocumentStore::Shared();
    const json seasonal = board->value("seasonal", json::object());
    // Board "weekly" with start time 1700000000 gives "weekly_1700000000". Closing the same board
    // with the same start time again addresses the same history document.
    const std::string id = leaderboardId + "_" + std::to_string(startTime);
    store.Write(kHistoryCollection, id,
                {{"leaderboardId", leaderboardId},
                 {"type", board->value("type", "seasonal")},
                 {"seasonal", seasonal},
                 {"startTime", document::Timestamp(startTime, 0)},
                 {"endTime", document::Timestamp(endTime, 0)},
                 {"ttl", document::Timestamp(endTime + kHistoryLifetimeSeconds, 0)}});
    // Holds the ranked entries in full, not just the ones to keep, because the last loop also
    // removes those below the cut.
    auto ranked = Ranked(leaderboardId, *board, std::nullopt);
    // A historyTopCount of 10 keeps ten entries; missing, zero or negative, it gives way to the
    // board's own top limit.
    const int keep = seasonal.value("historyTopCount", 0) > 0 ? seasonal.value("historyTopCount", 0)
                                                              : TopItems(*board);
    const std::string items = std::string(kHistoryCollection) + "/" + id + "/TopItems";
    // The copies are written before the removal below, so a stop in between leaves entries in both
    // places instead of in neither.
    for (int i = 0; i < static_cast<int>(ranked.size()) && i < keep; ++i)
        store.Write(items, ranked[i].value("uid", ""), ranked[i]);
    // Push stores an entry under the same id it writes into "uid", which is why that field can
    // serve as the key here.
    for (const auto& e : ranked)
        CloudDatabase::Shared().Remove(kSpace, EntryGroup(leaderboardId), e.value("uid", ""));
    return id;
}

}  // namespace sdk::backend
