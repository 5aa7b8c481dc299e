// Remote configuration values: the first byte picks a key, the rest is the service's text for
// it. Every key's rule and the parsers behind the text keys take any text without a crash; the
// typed reads and the small records write back to texts that read the same; the merge mode's
// tuning ("VeradEvezu") applies only within its ranges.
#include <cmath>
#include <iterator>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "game/analytics/LevelDependentEventChecker.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/level/content/AutoHintConfigClass.h"
#include "game/level/content/RemoteLevelStorageVersion.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "game/minigames/host/LevelUnlockConfig.h"
#include "game/postbid/offlineads/OfflineAdsConfig.h"
#include "sdk/remoteconfig/ConfigValue.h"

using Mgr = FirebaseRemoteConfigMgr;

namespace {

const char* const kKeys[] = {
    Mgr::TIME_BETWEEN_2_INTERS_GAMEPLAY,
    Mgr::TIME_BETWEEN_2_INTERS_BLOOM_MERGE,
    Mgr::TIME_BETWEEN_2_INTERS_GENERAL,
    Mgr::COIN_TO_CONTINUE,
    Mgr::EVENT_OFFER,
    Mgr::OPTIONLIMITCONTINUEVIDEO,
    Mgr::ENABLE_FREE_CONTINUE_FROM_1_TO_1O,
    Mgr::SPECIAL_WEEK,
    Mgr::SOCIAL_SERVICE,
    Mgr::LEADERBOARD_ENABLE,
    Mgr::EXTRA_BOX_CONDITION,
    Mgr::MATCH_PASS,
    Mgr::TOURNAMENT_REMOTE_VALUE,
    Mgr::CUSTOM_LEVEL,
    Mgr::TUTORIAL_DRAG,
    Mgr::DAILY_REWARD,
    Mgr::MINI_GAME,
    Mgr::FORCE_UPDATE,
    Mgr::OBJECT_SIZE,
    Mgr::PRIVACY_LINK,
    Mgr::LEVEL_SHOW_RATING,
    Mgr::SHOP_GET_FREE_COIN,
    Mgr::CONTINUE_GET_FREE_COIN,
    Mgr::APPSFLYER_CLIENT_AD_REVENUE_TIMEFRAME,
    Mgr::APPSFLYER_CLIENT_AD_REVENUE_THRESHOLD,
    Mgr::IP_API_KEY,
    Mgr::ENABLE_SPLASH_AD,
    Mgr::LEVEL_START_SHOW_INTER,
    Mgr::LEVEL_START_SHOW_AD_BREAK,
    Mgr::LEVEL_START_SHOW_SPLASH_AD,
    Mgr::FORCE_OFF_AUDIO_ADS,
    Mgr::OFFLINE_ADS,
    Mgr::AUDIO_AD_SETTINGS,
    Mgr::CONFIG_LEVEL_SETTING,
    Mgr::ENABLE_DOUBLE_CHEST,
    Mgr::PALVINE_BURST,
    Mgr::MINIGAME_LEVEL_UNLOCK,
    Mgr::MINIGAME_FOR_CAMPAIGN,
    Mgr::MINIGAME_FOR_CAMPAIGN_PAIRS,
    Mgr::INITIAL_COIN_VALUE,
    Mgr::AUTO_HINT_CONFIG,
    Mgr::BANNER_MANUAL_ENABLE,
    Mgr::BANNER_MANUAL_REFRESH_RATE,
    Mgr::CUSTOM_SEGMENT,
    Mgr::FORCE_INTERNET_TO_PLAY,
    Mgr::FAKE_RATING,
    Mgr::LEVEL_DEPENDENT_EVENTS,
    MergeGame::RemoteConfigsFetcher::ConfigKey,
};

sdk::ConfigValue Remote(std::string text) {
    return sdk::ConfigValue(std::move(text), sdk::ValueSource::Remote);
}

void CheckTypedReads(const std::string& text) {
    const sdk::ConfigValue value = Remote(text);
    if (auto l = value.TryLong()) {
        fuzz::Check(Remote(std::to_string(*l)).TryLong() == l, "a whole number does not read back");
    }
    if (auto d = value.TryDouble()) {
        auto back = Remote(engine::Text::FormatInvariant(*d)).TryDouble();
        fuzz::Check(back && (*back == *d || (std::isnan(*back) && std::isnan(*d))),
                    "a number does not read back");
    }
    if (auto b = value.TryBoolean()) {
        fuzz::Check(Remote(*b ? "true" : "false").TryBoolean() == b, "a switch does not read back");
    }
}

// The merge scene's fetcher over a board list of two levels and its shared variables.
MergeGame::RemoteConfigsFetcher& Fetcher() {
    static MergeGame::RemoteConfigsFetcher* fetcher = [] {
        auto* go = engine::GameObject::Create("Fetcher");
        engine::GameObject::DontDestroyOnLoad(go);
        auto* f = go->AddComponent<MergeGame::RemoteConfigsFetcher>();
        f->_boardDescriptionList = std::make_shared<MergeGame::Board::BoardDescriptionList>();
        f->_boardDescriptionList->_boards.resize(2);
        f->_rewardConfigs = std::make_shared<MergeGame::RewardConfigs>();
        f->_flowerCollection = std::make_shared<MergeGame::FlowerCollection>();
        f->_energyGemGain = std::make_shared<SoSystem::IntegerVariable>();
        f->_unlockVeradEvezuLevel = std::make_shared<SoSystem::IntegerVariable>();
        return f;
    }();
    return *fetcher;
}

void CheckMergeTuning(const std::string& text) {
    MergeGame::RemoteConfigsFetcher& f = Fetcher();
    f._energyGemGain->SetValue(0);
    f._unlockVeradEvezuLevel->SetValue(7);
    const bool object = MergeGame::RemoteConfigsData::Read(text).has_value();
    const bool applied = f.ParseJsonConfig(text);
    fuzz::Check(object || !applied, "a text that is no object applied");
    if (!applied) return;
    const auto& board = f._boardDescriptionList->_boards[1];
    fuzz::Check(
        board.size.x >= 1 && board.size.x <= MergeGame::RemoteConfigsFetcher::kMaxBoardSide &&
            board.size.y >= 1 && board.size.y <= MergeGame::RemoteConfigsFetcher::kMaxBoardSide,
        "a board size outside its range applied");
    fuzz::Check(f._energyGemGain->Value() == MergeGame::RemoteConfigsFetcher::kEnergyGemGain,
                "the energy gain is not the fixed one");
    fuzz::Check(f._unlockVeradEvezuLevel->Value() != 0, "an unlock level of 0 applied");
    fuzz::Check(f._rewardConfigs->GetDailyMissionReward().second.size() >= 3,
                "a grand reward without coins, gems and hearts applied");
    fuzz::Check(MergeGame::RemoteConfigsFetcher::FinishFetching(), "applied but not finished");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    const size_t pick = data[0] % std::size(kKeys);
    const std::string key = kKeys[pick];
    const std::string text(fuzz::Text(data + 1, size - 1));

    Mgr::ResetToDefaults();
    Mgr::ReadKey(key, Remote(text));
    CheckTypedReads(text);
    fuzz::Check(Mgr::objectSize >= 100.0f && Mgr::objectSize <= 150.0f,
                "tile size out of its range");
    fuzz::Check(Mgr::ShopGetFreeCoin >= 1 && Mgr::ContinueGetFreeCoin >= 1, "free coins below one");
    fuzz::Check(Mgr::InitialCoinValue >= 0, "negative starting coins");

    if (key == Mgr::AUDIO_AD_SETTINGS) {
        Mgr::UpdateAudioAdsJsonValue(text);
        const std::string written = Mgr::GetAudioAdsConfigJsonString();
        Mgr::UpdateAudioAdsJsonValue(written);
        fuzz::Check(Mgr::GetAudioAdsConfigJsonString() == written,
                    "the audio-ad settings do not read back");
    } else if (key == Mgr::OFFLINE_ADS) {
        Mgr::UpdateOfflineAdsJsonValue(text);
        const OfflineAdsConfig& c = OfflineAdsRuntimeConfig::Current();
        fuzz::Check(c.coinInterValue >= 0 && c.starInterValue >= 0 && c.dailyInterCap >= 0,
                    "a negative offline-ads amount or cap");
        fuzz::Check(c.provider == OfflineAdsConfig::Provider::None ||
                        c.provider == OfflineAdsConfig::Provider::PlayGap ||
                        c.provider == OfflineAdsConfig::Provider::CrossPromo,
                    "an undefined offline-ads provider");
        const OfflineAdsConfig again =
            OfflineAdsRuntimeConfig::ParseJson(OfflineAdsRuntimeConfig::ConfigJson());
        fuzz::Check(again.enable == c.enable && again.provider == c.provider &&
                        again.coinInterValue == c.coinInterValue &&
                        again.starInterValue == c.starInterValue &&
                        again.dailyInterCap == c.dailyInterCap,
                    "the kept offline-ads text does not parse to the applied record");
    } else if (key == Mgr::CONFIG_LEVEL_SETTING) {
        std::string error;
        (void)RemoteLevelStorageVersion::Parse(text, error);
    } else if (key == Mgr::LEVEL_DEPENDENT_EVENTS) {
        LevelDependentEventChecker::ApplyLevelDependentEventConfig(text);
        (void)LevelDependentEventChecker::CanSend("level_start", 12);
        LevelDependentEventChecker::ApplyLevelDependentEventConfig(
            LevelDependentEventChecker::kDefaultConfig);
    } else if (key == Mgr::MINIGAME_LEVEL_UNLOCK) {
        const LevelUnlockConfig config = LevelUnlockConfig::FromJson(text);
        const auto& ranges = config.unlockLevelsData;
        for (size_t i = 0; i < ranges.size(); ++i) {
            fuzz::Check(ranges[i].to <= LevelUnlockConfig::kMaxLevels, "a range past the cap");
            fuzz::Check(i == 0 || ranges[i - 1].to <= ranges[i].to, "ranges out of order");
        }
        for (bool redDot : {false, true}) {
            const std::vector<int> needs = LevelRequirements(config, redDot ? -2 : 1, redDot);
            const size_t rows = ranges.empty() || ranges.back().to < 0
                                    ? 0
                                    : static_cast<size_t>(ranges.back().to) + 1;
            fuzz::Check(needs.size() == rows, "not one requirement per level and the last row");
        }
    } else if (key == MergeGame::RemoteConfigsFetcher::ConfigKey) {
        CheckMergeTuning(text);
    } else if (key == Mgr::AUTO_HINT_CONFIG) {
        const AutoHintConfigClass hint = AutoHintConfigClass::FromText(text);
        const AutoHintConfigClass back = AutoHintConfigClass::FromText(
            std::to_string(hint.StartLevel) + "|" + std::to_string(hint.CountDown));
        fuzz::Check(back.StartLevel == hint.StartLevel && back.CountDown == hint.CountDown,
                    "the auto-hint settings do not read back");
    }
    return 0;
}
