#include "game/merge/shell/Yorlan_MergeDataBridge.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/time/TimeServerManager.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/MergeGameObjectGetter.h"
#include "game/merge/shell/RemoteConfigsFetcher.h"
#include "game/screens/home/HomeView_HomePanel.h"
#include "game/screens/home/StateHome.h"
#include "game/shop/StateShop.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/UserManager.h"

namespace {
// The merge save's owner, reached through its getter (found or made in the scene).
std::shared_ptr<MergeGame::MergeGameDataSerializer> Serializer() {
    MergeGame::MergeGameObjectGetter* getter = MergeGame::MergeGameObjectGetter::Instance();
    return getter ? getter->DataSerializer() : nullptr;
}

using MergeGame::MergeGameDataSerializer;

SoSystem::GameEvent::Action IncreaseCoinAction(Yorlan_MergeDataBridge* bridge) {
    return SoSystem::GameEvent::Action::Bind(bridge, &Yorlan_MergeDataBridge::IncreaseCoin,
                                             "IncreaseCoin");
}
SoSystem::Handler<> CheckAction(Yorlan_MergeDataBridge* bridge) {
    return SoSystem::Handler<>::Bind(
        bridge, &Yorlan_MergeDataBridge::CheckYorlanLevelAndNotifyUnlockMergeEvent,
        "CheckYorlanLevelAndNotifyUnlockMergeEvent");
}
SoSystem::Handler<> DeactiveAction(Yorlan_MergeDataBridge* bridge) {
    return SoSystem::Handler<>::Bind(bridge, &Yorlan_MergeDataBridge::DeactiveMergeButton,
                                     "DeactiveMergeButton");
}

// The signed-in user's id, once the user manager holds a record with it.
std::optional<std::string> SignedInUserId() {
    const UserManager* users = UserManager::instance();
    const nlohmann::json* user = users ? users->CurrentUser() : nullptr;
    if (!user || !user->is_object()) return std::nullopt;
    const auto it = user->find(Yorlan_MergeDataBridge::USER_ID);
    if (it == user->end()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void Yorlan_MergeDataBridge::OnEnable() {
    FetchUserCurrency();
    if (_onRequestChangeCoin) _onRequestChangeCoin->Subcribe(IncreaseCoinAction(this));
    if (const auto serializer = Serializer()) {
        serializer->OnImportedDataFromServer.Subscribe(CheckAction(this));
        serializer->OnDataReset.Subscribe(DeactiveAction(this));
    }
}

void Yorlan_MergeDataBridge::OnDisable() {
    if (_onRequestChangeCoin) _onRequestChangeCoin->Unsubcribe(IncreaseCoinAction(this));
    if (const auto serializer = Serializer()) {
        serializer->OnImportedDataFromServer.Unsubscribe(CheckAction(this));
        serializer->OnDataReset.Unsubscribe(DeactiveAction(this));
    }
}

void Yorlan_MergeDataBridge::FetchUserCurrency() {
    if (_userCoin) _userCoin->SetValueWithoutNotify(GameData::GetGem());
}

void Yorlan_MergeDataBridge::IncreaseCoin(const std::optional<SoSystem::EventArgs>& args) {
    if (!args || args->empty()) return;
    const int* amount = std::any_cast<int>(&args->front());
    if (!amount) return;
    GameData::IncreaseGem(*amount, "unknow");
}

void Yorlan_MergeDataBridge::RefreshHomeCoinUI() { StateShop::UpdateCoinText(0); }

void Yorlan_MergeDataBridge::FetchUserData() { StartRoutine(Async_FetchUserData()); }

engine::Routine Yorlan_MergeDataBridge::Async_FetchUserData() {
    auto hasManager = [] { return UserManager::instance() != nullptr; };
    co_await engine::Wait::Until(hasManager);
    auto hasUser = [] {
        const UserManager* users = UserManager::instance();
        return users && users->CurrentUser();
    };
    co_await engine::Wait::Until(hasUser);
    auto hasId = [] { return SignedInUserId().has_value(); };
    co_await engine::Wait::Until(hasId);
    if (_userId) _userId->SetValue(SignedInUserId().value_or(""));
    auto configured = [] { return MergeGame::RemoteConfigsFetcher::FinishFetching(); };
    co_await engine::Wait::Until(configured);
    if (const auto serializer = Serializer(); serializer && !serializer->DataAvailable()) {
        const TimeServer::TimeServerManager* time = TimeServer::TimeServerManager::I();
        const engine::DateTime now = time ? time->ServerDateTime() : engine::DateTime::MinValue();
        serializer->LoadLocalData(MergeGame::MergeDateTimeText::Format(now));
    }
    _finishBridging = true;
    if (_flowerMergeButton) _flowerMergeButton->SetInteractable(true);
    if (_onFinishBridging) _onFinishBridging->Raise();
}

void Yorlan_MergeDataBridge::CheckYorlanLevelAndNotifyUnlockMergeEvent() {
    if (_waiting) return;
    _waiting = true;
    StartRoutine(Async_CheckYorlanLevel());
}

bool Yorlan_MergeDataBridge::HomeIsCalm() {
    // The screens make their canvases when the state machine first sets them up.
    if (!_homePanel && _stateHome) _homePanel = _stateHome->Canvas();
    if (!_homeTransition && StateHomeTransition::instance)
        _homeTransition = StateHomeTransition::instance->_canvas;
    if (_stateHome && _stateHome->AutoShowPopupCheck()) return false;
    if (_stateManager && !_stateManager->ShowingPopups().empty()) return false;
    if (const SocialPopUpManager* social = SocialPopUpManager::instance())
        if (const engine::ui::Canvas* canvas = social->canvas(); canvas && canvas->enabled())
            return false;
    if (_homeTabView && !_homeTabView->IsPresenting()) return false;
    if (_homePanel && !_homePanel->enabled()) return false;
    if (_homeTransition && _homeTransition->enabled()) return false;
    return true;
}

engine::Routine Yorlan_MergeDataBridge::Async_CheckYorlanLevel() {
    auto bridged = [this] { return _finishBridging; };
    co_await engine::Wait::Until(bridged);
    auto configured = [] { return MergeGame::RemoteConfigsFetcher::FinishFetching(); };
    co_await engine::Wait::Until(configured);
    auto signedIn = [] { return FirebaseManager::IsLoggedIn(); };
    co_await engine::Wait::Until(signedIn);
    co_await engine::Wait::NextFrame();

    const int level = engine::PlayerPrefs::GetInt(YORLANLEVEL_KEY, 0);
    const int unlock = _unlockVeradEvezuLevel ? _unlockVeradEvezuLevel->Value() : 0;
    const bool unlocked = static_cast<long long>(level) + 1 >= unlock;
    if (_flowerMergeButton) _flowerMergeButton->gameObject().SetActive(unlocked);
    if (!unlocked) {
        _waiting = false;
        co_return;
    }
    auto calm = [this] { return HomeIsCalm(); };
    co_await engine::Wait::Until(calm);
    if (_flowerMergeButton && _flowerMergeButton->gameObject().activeSelf() &&
        _onUnlockedVeradEvezu)
        _onUnlockedVeradEvezu->Raise();
    _waiting = false;
}

void Yorlan_MergeDataBridge::DeactiveMergeButton() {
    if (_flowerMergeButton) _flowerMergeButton->gameObject().SetActive(false);
}
