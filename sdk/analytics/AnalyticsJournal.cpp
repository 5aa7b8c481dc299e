#include "sdk/analytics/AnalyticsJournal.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace sdk {
namespace {

struct State {
    std::vector<AnalyticsRecord> records;
    int64_t sequence = 0;
    // Whether the file's end has been looked at (for the sequence and a torn last line) since
    // this engine started or a write failed.
    bool fileKnown = false;
    bool fileEndsInsideALine = false;
};

State& S() { return engine::PerEngine<State>(); }

nlohmann::ordered_json ToJson(const AnalyticsValue& v) {
    return std::visit([](const auto& x) { return nlohmann::ordered_json(x); }, v);
}

// The end of the journal: the sequence of its last whole record and whether it ends inside a
// line. Read backwards a block at a time until a whole record turns up, so a long journal costs
// one block; the blocks of one long line are joined once, when its start is found.
void ReadFileEnd(const std::filesystem::path& path, State& s) {
    s.fileEndsInsideALine = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return;
    in.seekg(0, std::ios::end);
    std::streamoff start = in.tellg();
    if (start <= 0) return;
    constexpr std::streamoff kBlock = 64 * 1024;
    std::vector<std::string> after;  // the text after this block not read yet, last block first
    bool last = true;
    while (start > 0) {
        const std::streamoff from = std::max<std::streamoff>(0, start - kBlock);
        std::string text(static_cast<size_t>(start - from), '\0');
        in.seekg(from);
        if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return;
        if (last) s.fileEndsInsideALine = text.back() != '\n';
        last = false;
        start = from;
        // Before its first line break a block may begin inside a line: that part is read with
        // the block before it.
        const size_t lineBreak = start > 0 ? text.find('\n') : 0;
        if (lineBreak == std::string::npos) {
            after.push_back(std::move(text));
            continue;
        }
        for (auto it = after.rbegin(); it != after.rend(); ++it) text += *it;
        after.clear();
        const size_t whole = start > 0 ? lineBreak + 1 : 0;
        if (const int64_t seq =
                AnalyticsJournal::LastSequence(std::string_view(text).substr(whole))) {
            s.sequence = std::max(s.sequence, seq);
            return;
        }
        after.push_back(text.substr(0, whole));
    }
}

}  // namespace

int64_t AnalyticsJournal::LastSequence(std::string_view text) {
    // Line by line from the end; `end` is where the line looked at ends.
    for (size_t end = text.size();;) {
        const size_t lineBreak = end == 0 ? std::string_view::npos : text.rfind('\n', end - 1);
        const size_t begin = lineBreak == std::string_view::npos ? 0 : lineBreak + 1;
        const auto j = engine::ParseUntrusted(text.substr(begin, end - begin));
        if (j.is_object()) {
            const auto it = j.find("seq");
            if (it != j.end() && it->is_number_unsigned()) {
                const auto v = it->get<uint64_t>();
                if (v >= 1 && v <= static_cast<uint64_t>(kMaxSequence))
                    return static_cast<int64_t>(v);
            }
        }
        if (begin == 0) return 0;
        end = begin - 1;
    }
}

std::string AnalyticsJournal::AppendedText(const AnalyticsRecord& record,
                                           bool fileEndsInsideALine) {
    std::string text = fileEndsInsideALine ? "\n" : "";
    text += ToJsonLine(record);
    text += '\n';
    return text;
}

const AnalyticsRecord& AnalyticsJournal::Append(const std::string& backend, const std::string& name,
                                                const AnalyticsParams& params) {
    auto& s = S();
    const std::filesystem::path path = FilePath();
    if (!s.fileKnown) {
        ReadFileEnd(path, s);
        s.fileKnown = true;
    }
    if (s.sequence < kMaxSequence) ++s.sequence;
    s.records.push_back({s.sequence, backend, name, params});
    const AnalyticsRecord& r = s.records.back();
    // An append, not an atomic replace: the file is a log, and rewriting it per event would
    // grow with the run. A failed write loses only the file copy of this line (and may leave a
    // part of it: the file's end is looked at again before the next line).
    try {
        engine::Files::CreateDirectories(path.parent_path());
        std::ofstream out(path, std::ios::app | std::ios::binary);
        out << AppendedText(r, s.fileEndsInsideALine);
        out.flush();
        s.fileEndsInsideALine = false;
        if (!out) {
            s.fileKnown = false;
            engine::Log::Warning("Analytics - could not write ", path.string());
        }
    } catch (const std::exception& e) {
        s.fileKnown = false;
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
