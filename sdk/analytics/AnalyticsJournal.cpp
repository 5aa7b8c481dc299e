#include "sdk/analytics/AnalyticsJournal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace sdk {
namespace {

struct State {
    std::vector<AnalyticsRecord> records;
    int64_t sequence = 0;
};

State& S() { return engine::PerEngine<State>(); }

nlohmann::ordered_json ToJson(const AnalyticsValue& v) {
    return std::visit([](const auto& x) { return nlohmann::ordered_json(x); }, v);
}

}  // namespace

const AnalyticsRecord& AnalyticsJournal::Append(const std::string& backend, const std::string& name,
                                                const AnalyticsParams& params) {
    auto& s = S();
    s.records.push_back({++s.sequence, backend, name, params});
    const AnalyticsRecord& r = s.records.back();
    // An append, not an atomic replace: the file is a log, and rewriting it per event would
    // grow with the run. A failed write loses only the file copy of this line.
    try {
        std::filesystem::path path = FilePath();
        engine::Files::CreateDirectories(path.parent_path());
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << ToJsonLine(r) << '\n';
        if (!out) engine::Log::Warning("Analytics - could not write ", path.string());
    } catch (const std::exception& e) {
        engine::Log::Warning("Analytics - could not write the journal: ", e.what());
    }
    return r;
}

const std::vector<AnalyticsRecord>& AnalyticsJournal::Records() { return S().records; }

std::vector<AnalyticsRecord> AnalyticsJournal::RecordsOf(const std::string& backend) {
    std::vector<AnalyticsRecord> out;
    for (const auto& r : S().records)
        if (r.backend == backend) out.push_back(r);
    return out;
}

void AnalyticsJournal::Clear() { S().records.clear(); }

std::filesystem::path AnalyticsJournal::FilePath() { return engine::Files::InData(kFileName); }

std::string AnalyticsJournal::ToJsonLine(const AnalyticsRecord& r) {
    nlohmann::ordered_json j;
    j["seq"] = r.sequence;
    j["time"] = engine::DateTime::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
    j["backend"] = r.backend;
    j["name"] = r.name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const auto& [k, v] : r.params) params[k] = ToJson(v);
    j["params"] = std::move(params);
    return j.dump();
}

}  // namespace sdk
