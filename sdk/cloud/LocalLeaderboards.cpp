#include <algorithm>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/LocalCloudFunctions.h"
#include "sdk/cloudstore/LocalDocumentStore.h"
#include "sdk/cloudstore/SocialRules.h"

namespace sdk::backend {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;
using Fn = LocalCloudFunctions;

constexpr const char* kSpace = "server";
// The keys a push names itself; everything else it carries is kept with the entry.
const char* const kPushKeys[] = {"leaderboardId", "value", "filterValue", "uid"};
constexpr size_t kMaxCustomBytes = 2048;
constexpr int kDefaultTopItems = 100;
constexpr int64_t kHistoryLifetimeSeconds = 365LL * 24 * 3600;

std::string EntryGroup(const std::string& board) { return "leaderboardEntries/" + board; }

std::optional<json> Board(const std::string& id) {
    if (id.empty()) return std::nullopt;
    return LocalDocumentStore::Shared().Read(kBoardCollection, id);
}

bool Descending(const json& board) { return board.value("sorting", "desc") != "asc"; }

int TopItems(const json& board) {
    const int n = board.value("topItemsLimit", 0);
    return n > 0 ? n : kDefaultTopItems;
}

int64_t Aggregate(const std::string& how, const std::optional<int64_t>& old, int64_t value) {
    if (!old) return value;
    if (how == "minimum") return std::min(*old, value);
    if (how == "maximum") return std::max(*old, value);
    if (how == "sum") return *old + value;
    return value;  // "last"
}

// The board's entries in rank order (ties: the earlier pusher's id first), only those of one
// filter value when given.
std::vector<json> Ranked(const std::string& boardId, const json& board,
                         const std::optional<std::string>& filter) {
    std::vector<json> entries;
    for (auto& [uid, entry] : CloudDatabase::Shared().List(kSpace, EntryGroup(boardId))) {
        if (!entry.is_object() || !entry["value"].is_number_integer()) continue;
        if (filter && entry.value("filterValue", "") != *filter) continue;
        entries.push_back(std::move(entry));
    }
    const bool desc = Descending(board);
    std::stable_sort(entries.begin(), entries.end(), [desc](const json& a, const json& b) {
        const int64_t va = a["value"].get<int64_t>(), vb = b["value"].get<int64_t>();
        return desc ? va > vb : va < vb;
    });
    return entries;
}

int RankOf(const std::vector<json>& ranked, const std::string& uid) {
    for (size_t i = 0; i < ranked.size(); ++i)
        if (ranked[i].value("uid", "") == uid) return static_cast<int>(i);
    return -1;
}

// The entry whose rank is asked: the uid given, else the caller.
std::string Subject(const std::string& caller, const ordered_json& data) {
    auto it = data.find("uid");
    return it != data.end() && it->is_string() && !it->get<std::string>().empty()
               ? it->get<std::string>()
               : caller;
}

// The filter of a filtered question: the subject's own filter value.
std::optional<std::string> FilterOf(const std::string& boardId, const std::string& subject,
                                    const ordered_json& data) {
    if (!data.value("filtered", false)) return std::nullopt;
    auto entry = CloudDatabase::Shared().Get(kSpace, EntryGroup(boardId), subject);
    return entry && entry->is_object() ? entry->value("filterValue", "") : std::string();
}

std::string TeamOf(const std::string& uid) {
    auto user = LocalDocumentStore::Shared().Read("User", uid);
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
    // A team entry is always the caller's own team, never one the data names.
    std::string entity = caller;
    if (data.value("isGuild", false)) {
        entity = TeamOf(caller);
        if (entity.empty()) return Fn::Error("failed-precondition", "User has no guild.");
    }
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
            std::optional<int64_t> old;
            if (entry && entry->is_object() && (*entry)["value"].is_number_integer())
                old = (*entry)["value"].get<int64_t>();
            json next = custom;
            next["uid"] = entity;
            next["leaderboardId"] = boardId;
            next["value"] = Aggregate(how, old, value->get<int64_t>());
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

// A rank question: the board, whose entry is asked about, and the entries it ranks among.
struct Question {
    std::string subject;
    std::vector<json> ranked;
    std::optional<FunctionResult> refusal;
};
Question Ask(const std::string& caller, const ordered_json& data) {
    const std::string boardId = data.value("leaderboardId", "");
    auto board = Board(boardId);
    if (!board) return {"", {}, Fn::Error("not-found", "Leaderboard not found.")};
    const std::string subject = Subject(caller, data);
    if (subject.empty()) return {"", {}, Fn::Error("unauthenticated", "sign in first")};
    return {subject, Ranked(boardId, *board, FilterOf(boardId, subject, data)), std::nullopt};
}

FunctionResult GetRank(const std::string& caller, const ordered_json& data) {
    const Question q = Ask(caller, data);
    if (q.refusal) return *q.refusal;
    return Fn::Value({{"currentRank", RankOf(q.ranked, q.subject)}});
}

FunctionResult GetAroundPlayers(const std::string& caller, const ordered_json& data) {
    const Question q = Ask(caller, data);
    if (q.refusal) return *q.refusal;
    const int count = std::max(0, data.value("count", 0));
    const int rank = RankOf(q.ranked, q.subject);
    ordered_json around = ordered_json::array();
    if (rank >= 0 && count > 0) {
        const int n = static_cast<int>(q.ranked.size());
        const int to = std::min(n, std::max(0, rank - count / 2) + count);
        for (int i = std::max(0, to - count); i < to; ++i) {
            ordered_json e = q.ranked[i];
            e["currentRank"] = i;
            around.push_back(std::move(e));
        }
    }
    return Fn::Value({{"currentRank", rank}, {"aroundPlayers", std::move(around)}});
}

FunctionResult GetTopRanks(const std::string& /*caller*/, const ordered_json& data) {
    const std::string boardId = data.value("leaderboardId", "");
    auto board = Board(boardId);
    if (!board) return Fn::Error("not-found", "Leaderboard not found.");
    auto given = data.find("filterValue");
    const std::string filter =
        given != data.end() && given->is_string() ? given->get<std::string>() : std::string();
    auto ranked = Ranked(boardId, *board, filter.empty() ? std::nullopt : std::optional(filter));
    if (static_cast<int>(ranked.size()) > TopItems(*board)) ranked.resize(TopItems(*board));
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

std::optional<std::string> CloseSeason(const std::string& leaderboardId, int64_t startTime,
                                       int64_t endTime) {
    auto board = Board(leaderboardId);
    if (!board) return std::nullopt;
    auto& store = LocalDocumentStore::Shared();
    const json seasonal = board->value("seasonal", json::object());
    const std::string id = leaderboardId + "_" + std::to_string(startTime);
    store.Write(kHistoryCollection, id,
                {{"leaderboardId", leaderboardId},
                 {"type", board->value("type", "seasonal")},
                 {"seasonal", seasonal},
                 {"startTime", document::Timestamp(startTime, 0)},
                 {"endTime", document::Timestamp(endTime, 0)},
                 {"ttl", document::Timestamp(endTime + kHistoryLifetimeSeconds, 0)}});
    auto ranked = Ranked(leaderboardId, *board, std::nullopt);
    const int keep = seasonal.value("historyTopCount", 0) > 0 ? seasonal.value("historyTopCount", 0)
                                                              : TopItems(*board);
    const std::string items = std::string(kHistoryCollection) + "/" + id + "/TopItems";
    for (int i = 0; i < static_cast<int>(ranked.size()) && i < keep; ++i)
        store.Write(items, ranked[i].value("uid", ""), ranked[i]);
    for (const auto& e : ranked)
        CloudDatabase::Shared().Remove(kSpace, EntryGroup(leaderboardId), e.value("uid", ""));
    return id;
}

}  // namespace sdk::backend
