#include "game/minigames/linking/LogicLoopManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"

using PellarinMatch3Kit::LevelDataElement;

namespace {
constexpr const char* kLog = "LogicLoopManager - ";

struct State {
    PellarinMatch3Kit::CollectionBundle bundle;
};
State& S() { return engine::PerEngine<State>(); }

std::optional<PellarinMatch3Kit::CollectionBundle> ReadResource() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(LogicLoopManager::kResource);
    if (!asset) return std::nullopt;
    std::string error;
    auto bundle = PellarinMatch3Kit::CollectionBundle::Read(asset->text(), &error);
    if (!bundle) engine::Log::Error(kLog, LogicLoopManager::kResource, " does not read: ", error);
    return bundle;
}
}  // namespace

PellarinMatch3Kit::CollectionBundle& LogicLoopManager::CollectionBundle() { return S().bundle; }

void LogicLoopManager::LoadLevelDataIfNeed() {
    auto& bundle = S().bundle;
    if (bundle.CollectionMain && bundle.CollectionLoop) return;
    const auto read = ReadResource();
    if (!bundle.CollectionMain) {
        engine::Log::Info(kLog, "load CollectionMain");
        bundle.CollectionMain = read ? read->CollectionMain
                                     : std::make_shared<PellarinMatch3Kit::LevelDataCollection>();
    }
    if (!bundle.CollectionLoop) {
        engine::Log::Info(kLog, "load CollectionLoop");
        bundle.CollectionLoop =
            read ? read->CollectionLoop
                 : std::make_shared<PellarinMatch3Kit::LoopLevelDataCollection>();
    }
}

LevelDataElement LogicLoopManager::GetLevelDataElementFromCollection(int level) {
    LoadLevelDataIfNeed();
    const auto& bundle = S().bundle;
    const auto& main = bundle.CollectionMain->LevelDataList;
    if (level >= 1 && level <= static_cast<int>(main.size()))
        return main[static_cast<size_t>(level - 1)];
    const auto& loops = bundle.CollectionLoop->LoopTypeList;
    for (size_t e = 0; e < loops.size(); ++e) {
        const auto& element = loops[e];
        // An element without conditions has no condition to take its index from: skipped.
        if (element.LoopConditionList.empty() || element.LevelDataList.empty()) continue;
        bool holds = true;
        for (const auto& c : element.LoopConditionList)
            holds = holds && c.IsCorrectCondition(level);
        if (!holds) continue;
        const int count = static_cast<int>(element.LevelDataList.size());
        int i = element.LoopConditionList.back().GetIndexByLevel(level) % count;
        if (i < 0) i += count;
        engine::Log::Info(kLog, "level ", level, " from loop list ", e, " entry ", i);
        return element.LevelDataList[static_cast<size_t>(i)];
    }
    engine::Log::Info("get data element from default!");
    return GetDefaultLevelDataElement();
}

LevelDataElement LogicLoopManager::GetDefaultLevelDataElement() {
    LevelDataElement e;
    e.stringLevelData = kDefaultLevelText;
    return e;
}
