#include "game/events/mission_pass/MissionPassServices.h"

#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/web/Network.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"

namespace {

struct Fronts {
    std::shared_ptr<IMissionPassGameEvent> gameEvent;
    std::shared_ptr<IAnalyticService> analytics;
    std::shared_ptr<IFloatingRewardAndClaimAllReward> floatingReward;
    std::shared_ptr<IAudioSystem> audio;
    std::shared_ptr<IVibrateSystem> vibrate;
    std::shared_ptr<MetaLayer::MissionPass::IObjectPool> pool;
    std::shared_ptr<IRewardTypeManager> rewardTypes;
    std::shared_ptr<IMissionPassSoundDelegate> sound;
    std::shared_ptr<IPanelNoInternet> noInternet;
};

Fronts& F() { return engine::PerEngine<Fronts>(); }

}  // namespace

// --- the pass event ---

void MissionPassGameEventManager::Init(
    std::shared_ptr<IMissionPassGameEvent> missionPassGameEvent) {
    F().gameEvent = std::move(missionPassGameEvent);
}
QVXGameEvent::GameEvent* MissionPassGameEventManager::GetMissionPassGameEvent() {
    return F().gameEvent ? F().gameEvent->GetGameEvent() : nullptr;
}
void MissionPassGameEventManager::CheckAvailable() {
    if (F().gameEvent) F().gameEvent->CheckAvailable();
}
bool MissionPassGameEventManager::CheckAutoShow(int inHomeCount) {
    return F().gameEvent && F().gameEvent->CheckAutoShow(inHomeCount);
}
void MissionPassGameEventManager::RefreshData() {
    if (F().gameEvent) F().gameEvent->RefreshData();
}
bool MissionPassGameEventManager::Initialized() {
    return F().gameEvent && F().gameEvent->Initialized();
}
bool MissionPassGameEventManager::AnyClaimableGift(int index) {
    return F().gameEvent && F().gameEvent->AnyClaimableGift(index);
}
void MissionPassGameEventManager::IncreaseProgress(int progressToAdd) {
    if (F().gameEvent) F().gameEvent->IncreaseProgress(progressToAdd);
}
void MissionPassGameEventManager::UpdateUIButtonMissionPass() {
    if (F().gameEvent) F().gameEvent->UpdateUIButtonMissionPass();
}
void MissionPassGameEventManager::SetActiveButtonMissionPass(bool isActive) {
    if (F().gameEvent) F().gameEvent->SetActiveButtonMissionPass(isActive);
}
std::string MissionPassGameEventManager::GetVariantTemplatePath(const std::string& templateName) {
    return F().gameEvent ? F().gameEvent->GetVariantTemplatePath(templateName) : std::string();
}
std::string MissionPassGameEventManager::GetConfigFilePath(const std::string& configFileName) {
    return F().gameEvent ? F().gameEvent->GetConfigFilePath(configFileName) : std::string();
}
const MissionPassConfigData* MissionPassGameEventManager::GetConfigData() {
    return F().gameEvent ? F().gameEvent->GetConfigData() : nullptr;
}
int MissionPassGameEventManager::GetOpenCount() {
    return F().gameEvent ? F().gameEvent->GetOpenCount() : 0;
}
void MissionPassGameEventManager::IncreaseOpenCount() {
    if (F().gameEvent) F().gameEvent->IncreaseOpenCount();
}

// --- analytics, rewards, sounds, haptics, pool ---

void AnalyticServiceManager::Init(std::shared_ptr<IAnalyticService> analyticService) {
    F().analytics = std::move(analyticService);
}
void AnalyticServiceManager::TrackEventFinishMissionPass() {
    if (F().analytics) F().analytics->TrackEventFinishMissionPass();
}
void AnalyticServiceManager::TrackEventCompleteCheckPoint(int checkPointIndex) {
    if (F().analytics) F().analytics->TrackEventCompleteCheckPoint(checkPointIndex);
}
void AnalyticServiceManager::TrackOpenDeepLink() {
    if (F().analytics) F().analytics->TrackOpenDeepLink();
}

void FloatingRewardAndClaimAllRewardManager::SetDelegate(
    std::shared_ptr<IFloatingRewardAndClaimAllReward> delegate) {
    F().floatingReward = std::move(delegate);
}
void FloatingRewardAndClaimAllRewardManager::PlayAnimationClaim(
    const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewards, engine::Vec3 position,
    bool hasOverlay, int bonus, bool useLocalPosition) {
    engine::Log::Warning("PlayAnimationClaim");
    if (F().floatingReward)
        F().floatingReward->PlayAnimationClaim(rewards, position, hasOverlay, bonus,
                                               useLocalPosition);
}

void MissionPassAudioSystem::Init(std::shared_ptr<IAudioSystem> audioSystemDelegate) {
    F().audio = std::move(audioSystemDelegate);
}
void MissionPassAudioSystem::PlaySound(const std::string& sound, bool loop) {
    if (F().audio) F().audio->PlaySound(sound, loop);
}
void MissionPassAudioSystem::StopSound(const std::string& sound) {
    if (F().audio) F().audio->StopSound(sound);
}

void MissionPassVibrateSystem::Init(std::shared_ptr<IVibrateSystem> vibrateSystemDelegate) {
    F().vibrate = std::move(vibrateSystemDelegate);
}
void MissionPassVibrateSystem::LightImpact() {
    if (F().vibrate) F().vibrate->LightImpact();
}
void MissionPassVibrateSystem::MediumImpact() {
    if (F().vibrate) F().vibrate->MediumImpact();
}
void MissionPassVibrateSystem::HeavyImpact() {
    if (F().vibrate) F().vibrate->HeavyImpact();
}

void MissionPassObjectPool::Init(
    std::shared_ptr<MetaLayer::MissionPass::IObjectPool> objectPoolDelegate) {
    F().pool = std::move(objectPoolDelegate);
}
engine::GameObject* MissionPassObjectPool::Take(engine::GameObject* objectTemplate) {
    return F().pool ? F().pool->Spawn(objectTemplate) : nullptr;
}
void MissionPassObjectPool::Return(engine::GameObject* object) {
    if (F().pool) F().pool->Despawn(object);
}

void MissionPassRewardTypeManager::Init(std::shared_ptr<IRewardTypeManager> rewardTypeManager) {
    F().rewardTypes = std::move(rewardTypeManager);
}
std::optional<MetaLayer::MissionPass::RewardType> MissionPassRewardTypeManager::GetRewardTypeByName(
    const std::string& abbreviationName) {
    if (!F().rewardTypes) return std::nullopt;
    return F().rewardTypes->GetRewardTypeByName(abbreviationName);
}
std::optional<MetaLayer::MissionPass::RewardType>
MissionPassRewardTypeManager::GetRewardTypeBySpriteName(const std::string& abbreviationName) {
    if (!F().rewardTypes) return std::nullopt;
    return F().rewardTypes->GetRewardTypeBySpriteName(abbreviationName);
}
std::string MissionPassRewardTypeManager::GetSign(const std::string& abbreviationName) {
    return F().rewardTypes ? F().rewardTypes->GetSign(abbreviationName) : std::string();
}
const engine::Sprite* MissionPassRewardTypeManager::GetSprite(const std::string& abbreviationName) {
    return F().rewardTypes ? F().rewardTypes->GetSprite(abbreviationName) : nullptr;
}
std::map<std::string, const engine::Sprite*> MissionPassRewardTypeManager::GetRewardTypes() {
    if (!F().rewardTypes) return {};
    return F().rewardTypes->GetRewardTypes();
}

void MissionPassSoundDelegate::Init(std::shared_ptr<IMissionPassSoundDelegate> soundDelegate) {
    F().sound = std::move(soundDelegate);
}
void MissionPassSoundDelegate::PlaySound(const std::string& soundName) {
    if (F().sound) F().sound->PlaySound(soundName);
}
void MissionPassSoundDelegate::StopSound(const std::string& soundName) {
    if (F().sound) F().sound->StopSound(soundName);
}

void PanelNoInternetManager::SetDelegate(std::shared_ptr<IPanelNoInternet> delegate) {
    F().noInternet = std::move(delegate);
}
void PanelNoInternetManager::Show() {
    engine::Log::Warning("Show No Internet");
    if (F().noInternet) F().noInternet->Show("NO INTERNET", 1.5f);
}

// --- utilities ---

void MissionPassUtilities::Log(const std::string& msg, const std::string& /*color*/) {
    engine::Log::Info(msg);
}

std::string MissionPassUtilities::Print(const std::vector<std::string>* list) {
    if (!list) return {};
    std::string text = "List count: " + std::to_string(list->size()) + " | ";
    for (size_t i = 0; i < list->size(); ++i) text += (i ? "," : "") + (*list)[i];
    engine::Log::Info(text);
    return text;
}

bool MissionPassUtilities::HasInternetConnection() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

void MissionPassUtilities::SetAlpha(engine::ui::Graphic& image, float alpha) {
    Utitlities::SetAlpha(image, alpha);
}

std::optional<std::vector<QVXGameEvent::DynamicReward::RewardData>>
MissionPassUtilities::ConvertToGameEventSystemReward(
    const std::vector<MetaLayer::MissionPass::RewardData>* rewards) {
    if (!rewards || rewards->empty()) return std::nullopt;
    std::vector<QVXGameEvent::DynamicReward::RewardData> out;
    for (const auto& line : *rewards) {
        if (!line.RewardType) {
            engine::Log::Warning("MissionPass - a reward line names no reward kind: skipped");
            continue;
        }
        out.emplace_back(line.RewardType->AbbreviationName, line.Quantity, false, "");
    }
    return out;
}

// --- sprites ---

const engine::Sprite* MissionPassSpriteManager::GetSpriteByName(
    const std::string& spriteName) const {
    engine::Log::Info("GetSpriteByName + ", spriteName);
    for (const auto& sprite : _sprites)
        if (sprite && sprite->name == spriteName) return sprite.get();
    return nullptr;
}

const engine::Sprite* MissionPassSpriteManager::GetSpriteChest() const {
    return _sprites.empty() ? nullptr : _sprites.front().get();
}

// --- the pass's own reward kind list ---

const char* MetaLayer::MissionPass::RewardTypeManager::BuiltInList() {
    return R"({"RewardTypes":[
{"RewardName":"KVRQ_MPass_BoosterExtraTime","AbbreviationName":"ETime","Sign":"+"},
{"RewardName":"KVRQ_MPass_BoosterExtraTime","AbbreviationName":"E","Sign":"+"},
{"RewardName":"KVRQ_MPass_BoosterFreeze","AbbreviationName":"F","Sign":"+"},
{"RewardName":"KVRQ_MPass_BoosterHint","AbbreviationName":"H","Sign":"+"},
{"RewardName":"KVRQ_MPass_BoosterMagnet","AbbreviationName":"M","Sign":"+"},
{"RewardName":"KVRQ_MPass_BoosterMagnet","AbbreviationName":"MTime","Sign":"+"},
{"RewardName":"KVRQ_MPass_Coin","AbbreviationName":"C","Sign":"+"},
{"RewardName":"KVRQ_MPass_Chest1_Open","AbbreviationName":"Chest1_Open"},
{"RewardName":"KVRQ_MPass_Chest1","AbbreviationName":"Chest1"},
{"RewardName":"KVRQ_MPass_Chest2_Open","AbbreviationName":"Chest2_Open"},
{"RewardName":"KVRQ_MPass_Chest2","AbbreviationName":"Chest2"},
{"RewardName":"KVRQ_MPass_Chest3_Open","AbbreviationName":"Chest3_Open"},
{"RewardName":"KVRQ_MPass_Chest3","AbbreviationName":"Chest3"},
{"RewardName":"KVRQ_MPass_Chest4_Open","AbbreviationName":"Chest4_Open"},
{"RewardName":"KVRQ_MPass_Chest4","AbbreviationName":"Chest4"},
{"RewardName":"KVRQ_MPass_Chest5_Open","AbbreviationName":"Chest5_Open"},
{"RewardName":"KVRQ_MPass_Chest5","AbbreviationName":"Chest5"},
{"RewardName":"KVRQ_MPass_Chest6_Open","AbbreviationName":"Chest6_Open"},
{"RewardName":"KVRQ_MPass_Chest6","AbbreviationName":"Chest6"},
{"RewardName":"KVRQ_MPass_ChestFree_Open","AbbreviationName":"ChestFree_Open"},
{"RewardName":"KVRQ_MPass_ChestFree","AbbreviationName":"ChestFree"}]})";
}

MetaLayer::MissionPass::RewardTypeManager::RewardTypeManager(const std::string& json) {
    const nlohmann::json doc = engine::ParseUntrusted(json);
    const auto list = doc.is_object() ? doc.find("RewardTypes") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        engine::Log::Error("RewardTypeManager: the reward kind list does not read");
        return;
    }
    engine::Log::Info("rewardSignList: ", list->dump());
    for (const auto& entry : *list) {
        if (!entry.is_object()) {
            engine::Log::Error("RewardTypeManager: an entry is not an object");
            return;
        }
        const std::string abbreviation = entry.value("AbbreviationName", std::string());
        if (RewardTypes.count(abbreviation)) {
            engine::Log::Error("RewardTypeManager: duplicate abbreviation ", abbreviation);
            return;
        }
        const auto text = [&](const char* key) {
            auto it = entry.find(key);
            return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
        };
        RewardTypes[abbreviation] = text("RewardName");
        RewardSigns[abbreviation] = text("Sign");
    }
}

namespace {
std::string ValueOrEmpty(const std::map<std::string, std::string>& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? std::string() : it->second;
}
}  // namespace

std::string MetaLayer::MissionPass::RewardTypeManager::GetRewardTypeString(
    const std::string& abbreviation) const {
    return ValueOrEmpty(RewardTypes, abbreviation);
}

std::optional<MetaLayer::MissionPass::RewardType>
MetaLayer::MissionPass::RewardTypeManager::GetRewardType(const std::string& abbreviation) const {
    auto it = RewardTypes.find(abbreviation);
    if (it == RewardTypes.end()) return std::nullopt;
    return MetaLayer::MissionPass::RewardType{it->second, abbreviation};
}

std::string MetaLayer::MissionPass::RewardTypeManager::GetSign(
    const std::string& abbreviation) const {
    return ValueOrEmpty(RewardSigns, abbreviation);
}

// --- reached checkpoints ---

std::string Yorp_MP_Tracking::EventId(const std::string& key, const MissionPassEventConfig* config,
                                      std::optional<int> season) {
    std::string start;
    if (config)
        if (auto date = config->GetSeasonStartDate(season.value_or(1)))
            start = date->ToString("yyyyMMdd");
    return key + "_" + start + "_" + (season ? std::to_string(*season) : std::string());
}

void Yorp_MP_Tracking::TrackCheckpointReach(int currentIndex) {
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    const MissionPassCheckPoint* checkpoint =
        track ? track->GetCheckPointByIndex(currentIndex) : nullptr;
    if (!checkpoint) return;
    const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
    const std::string eventKey = config ? config->Key() : std::string();
    const MissionPassUserProgress* progress = MissionPassGameEventDataManager::UserProgress();
    const std::optional<int> season =
        progress ? std::optional<int>(progress->currentSeason) : std::nullopt;
    TrackingManager::TrackEventReach("MissionPass_reach", EventId(eventKey, config, season),
                                     eventKey, currentIndex, checkpoint->GetMission().GetTarget(),
                                     progress ? "vip" : "common", GameData::GetCurrentLevel() + 1);
}

// --- the pass's stored-event clock ---

namespace {
const std::string& PassStore() { return GameEventConstant::MISSION_PASS->Id; }
}  // namespace

std::optional<std::string> MetaLayer::SupportLib::MissionPassTimesStore::Read(
    const std::string& key) {
    if (!GameEventPrefsManager::Prefs_HasKey(PassStore(), key)) return std::nullopt;
    return GameEventPrefsManager::Prefs_GetString(PassStore(), key);
}

void MetaLayer::SupportLib::MissionPassTimesStore::Write(const std::string& key,
                                                         const std::string& text) {
    GameEventPrefsManager::Prefs_SetString(PassStore(), key, text);
}
