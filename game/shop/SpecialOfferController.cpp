#include "game/shop/SpecialOfferController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "game/core/data/GameData.h"
#include "game/core/utils/TimeFromEventHelper.h"

using engine::PlayerPrefs;

namespace {
struct Shared {
    engine::Ref<engine::GameObject> homeButton;
    engine::ui::UiEvent<> windowStarted;
    engine::ui::UiEvent<> availabilityChanged;
};
Shared& S() { return engine::PerEngine<Shared>(); }

bool BeginnerTaken() { return PlayerPrefs::GetInt(SpecialOfferController::BEGINNER_KEY, 0) == 1; }
}  // namespace

std::string SpecialOfferController::TimeLeftText() const {
    const long long whole =
        std::max(0LL, static_cast<long long>(std::floor(timeToNextSpecialOffer.TotalSeconds())));
    return engine::Text::Format("{0:00}:{1:00}:{2:00}", whole / 3600, (whole / 60) % 60,
                                whole % 60);
}

void SpecialOfferController::Awake() {
    SetInstance(this);
    // Also open when the key is absent: a new player's first window.
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(keyEvent, totoalWaitingHour))
        ResetSepecialOffer();
    _Update();
}

void SpecialOfferController::_Update() {
    const engine::TimeSpan left = engine::TimeSpan::FromHours(totoalWaitingHour) -
                                  TimeFromEventHelper::TimeFromEvent(keyEvent);
    timeToNextSpecialOffer = std::max(left, engine::TimeSpan::Zero());
}

void SpecialOfferController::ResetSepecialOffer() {
    TimeFromEventHelper::OnEventExecute(keyEvent);
    PlayerPrefs::SetInt(refreshTime, PlayerPrefs::GetInt(refreshTime, -1) + 1);
    if (IsInstanceValid()) instance()->_Update();
    WindowStarted().Invoke();
}

bool SpecialOfferController::ShouldShowRemoveAd() {
    if (GameData::IsRemovedAds()) return false;
    if (PlayerPrefs::GetInt(refreshTime, -1) % 2 == 1) return true;
    return BeginnerTaken();
}

bool SpecialOfferController::CanShowSpecialBeginer() { return !BeginnerTaken(); }

bool SpecialOfferController::CanShowSpecial() {
    return !BeginnerTaken() || !GameData::IsRemovedAds();
}

bool SpecialOfferController::CanShowSpecialNoAds() { return GameData::IsRemovedAds(); }

void SpecialOfferController::SetHomeButton(engine::GameObject* button) { S().homeButton = button; }

bool SpecialOfferController::IsHomeButtonActive() {
    // Its own switch: the home screen's canvas is off during a level, and the shop there still
    // follows the button.
    return S().homeButton && S().homeButton->activeSelf();
}

engine::ui::UiEvent<>& SpecialOfferController::WindowStarted() { return S().windowStarted; }
engine::ui::UiEvent<>& SpecialOfferController::AvailabilityChanged() {
    return S().availabilityChanged;
}
