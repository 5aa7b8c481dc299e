#include "game/level/content/LevelsDataModel.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "game/core/base/MainThreadDispatcher.h"
#include "game/core/data/Limits.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/core/utils/IListExtensions.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/LocalModelManager.h"
#include "game/level/content/ObjectLoader.h"

namespace DataTable {

namespace {

// The bean look-ups run every frame of play and every level start: their lines are put together
// only when logging is on.
template <class... A>
void Trace(std::string_view format, const A&... args) {
    if (engine::Log::Enabled()) engine::Log::Info(engine::Text::Format(format, args...));
}

void LogRange(int first, int last) {
    Trace("GetBean add loopRange first: {0}, secondIndex {1}", first, last);
}

const char* LevelTypeName(ConfigLevelType t) {
    switch (t) {
        case ConfigLevelType::Unique: return "Unique";
        case ConfigLevelType::Loop: return "Loop";
    }
    return "";
}

}  // namespace

const LevelsDataModel::BeanPtr& LevelsDataModel::Find(const Table& table, int level) {
    static const BeanPtr none;
    return level >= 0 && static_cast<size_t>(level) < table.size()
               ? table[static_cast<size_t>(level)]
               : none;
}

void LevelsDataModel::Put(Table& table, int level, BeanPtr bean) {
    const auto at = static_cast<size_t>(level);
    if (at >= table.size()) table.resize(at + 1);
    table[at] = std::move(bean);
}

void LevelsDataModel::Build(Table& table, std::vector<Range>& ranges) {
    int first = 1;
    int last = 2;
    for (const auto& row : ConfigManager::I().ConfigLevels().GetAllConfig()) {
        // Every number up to the highest level gets a bean, so a stray huge (or negative) level
        // in a downloaded table would take minutes and all memory.
        if (row->Level < 0 || row->Level > kMaxTableLevel) {
            engine::Log::Error("LevelsDataModel - level ", row->Level, " refused: outside 0 to ",
                               kMaxTableLevel);
            continue;
        }
        if (!Limits::TileCountFits(row->TotalPair)) {
            engine::Log::Error("LevelsDataModel - level ", row->Level, " refused: ", row->TotalPair,
                               " tiles, at most ", Limits::kMaxTilesPerLevel);
            continue;
        }
        auto bean = std::make_shared<const LevelBean>(*row);
        if (bean->Prefix == ConfigLevelPrefix::From) {
            if (last > first && first != 0) {
                LogRange(first, last);
                ranges.emplace_back(first, last);
            }
            first = last = bean->Level;
        } else {
            last = bean->Level;
        }
        // A repeated level number keeps its first row: later rows of it cannot be told apart.
        if (Find(table, bean->Level)) {
            engine::Log::Error("LevelsDataModel - duplicate level ", bean->Level,
                               " in the level table");
        } else {
            Put(table, bean->Level, bean);
        }
    }
    LogRange(first, last);
    ranges.emplace_back(first, last);
}

void LevelsDataModel::FillGaps(Table& table, const std::vector<Range>& ranges) {
    if (!Find(table, 1)) Put(table, 1, GetFakeLevelBeanForError(1));
    for (const auto& [start, end] : ranges) {
        int c = 0;
        for (int k = start; k < end; ++k) {
            if (Find(table, k)) continue;
            const BeanPtr& src = Find(table, start + c);
            // The copied level can itself be a gap only when the section start is missing.
            Put(table, k, src ? src : GetFakeLevelBeanForError(k));
            // A table may leave tens of thousands of gaps: the line is built only when logged.
            Trace("Gen missing level at record {0}", k);
            ++c;
        }
    }
}

void LevelsDataModel::Init() {
    if (_initialize) return;
    Build(_levelsDataTable, _levelRangeIndex);
    GenMissingRecord();
    _initialize = true;
}

void LevelsDataModel::GenMissingRecord() { FillGaps(_levelsDataTable, _levelRangeIndex); }

void LevelsDataModel::OverrideDataModel() {
    engine::Log::Info("GetBean add loopRange Reset");
    auto table = std::make_shared<Table>();
    auto ranges = std::make_shared<std::vector<Range>>();
    Build(*table, *ranges);
    // Callers within this frame still see the old table; the swap happens on the next one.
    MainThreadDispatcher::instance();
    MainThreadDispatcher::Enqueue([this, table, ranges] {
        _levelsDataTable = std::move(*table);
        _levelRangeIndex = std::move(*ranges);
        _initialize = true;
        GenMissingRecord();
    });
}

LevelsDataModel::BeanPtr LevelsDataModel::GetFakeLevelBeanForError(int level) {
    auto bean = std::make_shared<LevelBean>();
    bean->Level = level;
    bean->Difficulty = LevelDifficulty::Normal;
    bean->LevelType = ConfigLevelType::Loop;
    bean->TotalPair = 30;
    bean->Time = 600;
    bean->PoolSize = 21;
    bean->MaxLoop = 3;
    return bean;
}

LevelsDataModel::BeanPtr LevelsDataModel::GetBean(int level) const {
    if (const BeanPtr& found = Find(_levelsDataTable, level)) {
        if (engine::Log::Enabled())
            Trace("GetBean have config: level: {0}, Pair: {1}, Time: {2} bean: {3}", level,
                  found->TotalPair, found->Time, found->ToString());
        return found;
    }
    Trace("GetBean find level: {0} in loopRange", level);
    for (auto r = _levelRangeIndex.rbegin(); r != _levelRangeIndex.rend(); ++r) {
        const auto [s, e] = *r;
        Trace("GetBean loop: level: {0}, start: {1}, End: {2}", level, s, e);
        if (e >= level) continue;
        const int length = e + 1 - s;
        if (length <= 0) break;  // a section running backwards has no looping
        const int offset = ((level - s) % length + length) % length;
        const int take = s + offset;
        Trace(
            "GetBean loop: level: {0}, start: {1}, End: {2}, RangeLength: {3}, countFromIndices: {4} => "
            "loopLevelWillTake: {5}",
            level, s, e, length, offset, take);
        if (const BeanPtr& found = Find(_levelsDataTable, take)) return found;
        Trace("GetBean found loopRange but not found level: {0} in loopRange", level);
        return GetFakeLevelBeanForError(level);
    }
    Trace("GetBean not found level: {0} in loopRange", level);
    return GetFakeLevelBeanForError(level);
}

void LevelsDataModel::SetObjectName(const std::string& text, std::vector<std::string>& out) {
    if (text.empty()) return;
    out.clear();
    size_t start = 0;
    for (size_t end; (end = text.find(';', start)) != std::string::npos; start = end + 1)
        out.push_back(text.substr(start, end - start));
    out.push_back(text.substr(start));
}

ClassicLevelData LevelsDataModel::GetClassicLevelData(int n) const {
    ClassicLevelData data;
    data.mLevel = n;
    if (n == 0 || !FirebaseRemoteConfigMgr::UseCsvConfig) {
        engine::Log::Info("AAAAA GetClassicLevelData:", n + 1, ", from CustomLevel (Json)");
        data.UpdateDataWithJsonConfig(n);
        return data;
    }
    engine::Log::Info("AAAAA GetClassicLevelData:", n + 1, ", from CSV");
    const BeanPtr b = GetBean(n + 1);
    data.UpdateData(*b);

    static const ObjectDataList kNone;
    const ObjectLoader* loader = ObjectLoader::instance();
    const ObjectDataList& prioritized = loader ? loader->PrioritizeObjects() : kNone;
    const ObjectDataList& unlocked = loader ? loader->UnPrioritizeObjects() : kNone;
    const int unlockedCount = static_cast<int>(unlocked.size());

    const int g = std::max(b->TotalPair, 1);
    int p = b->PoolSize;
    if (b->LevelType == ConfigLevelType::Unique || b->TotalPair < b->PoolSize || b->PoolSize < 1)
        p = b->TotalPair;

    engine::Log::Info("AAAAA GetClassicLevelData, PrioritizeObjects:", prioritized.size(),
                      engine::Text::Format(",UnPrioritizeObjects: {0}, LevelType: ", unlockedCount),
                      LevelTypeName(b->LevelType), ", poolSize: ", p,
                      engine::Text::Format(", TotalPair: {0}, Time: {1}", g, data.mTime));

    ObjectDataList pool = prioritized;

    // Placeholders ask for a random member of their group unless a member is there already.
    std::vector<ObjectTag> tags = b->Tag;
    const std::pair<ObjectTag, const std::vector<ObjectTag>*> placeholders[] = {
        {ObjectCategory::SuperHard, &SuperHardTags},
        {ObjectCategory::Hard, &HardTags},
        {ObjectCategory::Category, &CategoryTags},
        {ObjectColor::Color, &ColorTags},
    };
    std::vector<const std::vector<ObjectTag>*> groups;
    for (const auto& [placeholder, group] : placeholders) {
        auto it = std::find(tags.begin(), tags.end(), placeholder);
        if (it == tags.end()) continue;
        tags.erase(it);
        groups.push_back(group);
    }
    for (const auto* group : groups) {
        const bool present = std::any_of(tags.begin(), tags.end(), [&](const ObjectTag& t) {
            return std::find(group->begin(), group->end(), t) != group->end();
        });
        if (present) continue;
        const ObjectTag pick = (*group)[static_cast<size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(group->size())))];
        tags.push_back(pick);
        engine::Log::Info("AAAAA GetClassicLevelData, Random Tag added:", pick.Name());
    }

    if (static_cast<int>(pool.size()) < p) {
        if (!tags.empty()) {
            auto& objectModel = LocalModelManager::Instance().ObjectDataModel();
            std::vector<ObjectDataList> dealt;
            for (const auto& tag : tags) {
                const ObjectDataList candidates = objectModel.GetObjectsByEnum(tag, false);
                if (candidates.empty()) continue;
                ObjectDataList kept;
                for (const auto& o : unlocked) {
                    if (std::any_of(candidates.begin(), candidates.end(),
                                    [&](const ObjectDataPtr& c) { return c->ID == o->ID; }))
                        kept.push_back(o);
                }
                engine::Log::Info(
                    "AAAAA GetClassicLevelData, rawBean:", tag.Name(),
                    engine::Text::Format(", found items: {0}/{1}", kept.size(), candidates.size()));
                if (kept.empty()) continue;
                ExtensionMethods::Shuffle(kept);
                dealt.push_back(std::move(kept));
            }
            bool full = static_cast<int>(pool.size()) >= p;
            for (size_t i = 0; !full; ++i) {
                bool any = false;
                for (const auto& list : dealt) {
                    if (i >= list.size()) continue;
                    any = true;
                    pool.push_back(list[i]);
                    if (static_cast<int>(pool.size()) >= p) {
                        full = true;
                        break;
                    }
                }
                if (!any) break;
            }
        }
        if (static_cast<int>(pool.size()) < p) {
            int need = p - static_cast<int>(pool.size());
            if (unlockedCount < need) {
                engine::Log::Error("Not enough Object in pool - reduce total Pair number ");
                need = unlockedCount;
            }
            engine::Log::Info("AAAAA GetClassicLevelData:",
                              engine::Text::Format(", pool items: {0}/{1} : neededObj {2}/{3}",
                                                   pool.size(), p, need, unlockedCount));
            auto extra =
                AFramework::ExtensionMethods::IListExtensions::SelectRandomElements(unlocked, need);
            pool.insert(pool.end(), extra.begin(), extra.end());
        }
    }

    data.mGObject = pool;
    auto& out = data.mGObject;
    const auto full = [&] { return static_cast<int>(out.size()) >= g; };

    if (b->LevelType == ConfigLevelType::Loop && b->MaxLoop >= 1 && !full() && !pool.empty()) {
        size_t index = 0;
        int passes = 0;
        while (passes < b->MaxLoop) {
            out.push_back(pool[index]);
            const float roll = engine::Random::Shared().Value();
            if (full()) break;
            if (roll >= 0.5f && ++index >= pool.size()) {
                index = 0;
                ++passes;
            }
        }
        while (!full()) {
            const size_t left = static_cast<size_t>(g) - out.size();
            if (pool.size() <= left) {
                out.insert(out.end(), pool.begin(), pool.end());
            } else {
                out.insert(out.end(), pool.begin(),
                           pool.begin() + static_cast<std::ptrdiff_t>(left));
            }
        }
    }

    if (!full()) {
        int need = g - static_cast<int>(out.size());
        if (unlockedCount < need) {
            engine::Log::Info("Not enough Object in pool - reduce total Pair number ");
            need = unlockedCount;
        }
        auto extra =
            AFramework::ExtensionMethods::IListExtensions::SelectRandomElements(unlocked, need);
        out.insert(out.end(), extra.begin(), extra.end());
    }
    return data;
}

}  // namespace DataTable
