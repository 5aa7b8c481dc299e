#include "game/merge/shell/UserActivityTracker.h"

#include <any>
#include <cstdlib>

#include "game/analytics/TrackingManager.h"
#include "game/core/so/Handler.h"
#include "game/merge/shell/BoardObjectPresence.h"

namespace MergeGame {
namespace {

using Args = std::optional<SoSystem::EventArgs>;

SoSystem::GameEvent::Action Bound(UserActivityTracker* self,
                                  void (UserActivityTracker::*fn)(const Args&), const char* name) {
    return SoSystem::GameEvent::Action::Bind(self, fn, name);
}

// A text argument: a text, or a number as its decimal text.
std::optional<std::string> Text(const std::any& a) {
    if (const auto* s = std::any_cast<std::string>(&a)) return *s;
    if (const auto* c = std::any_cast<const char*>(&a)) return *c ? std::string(*c) : std::string();
    if (const auto* i = std::any_cast<int32_t>(&a)) return std::to_string(*i);
    return std::nullopt;
}

std::optional<int64_t> Number(const std::any& a) {
    if (const auto* i = std::any_cast<int32_t>(&a)) return *i;
    if (const auto* l = std::any_cast<int64_t>(&a)) return *l;
    return std::nullopt;
}

}  // namespace

void UserActivityTracker::OnEnable() {
    if (_onRequestedChangeGem)
        _onRequestedChangeGem->Subcribe(
            Bound(this, &UserActivityTracker::TrackGemUsed, "TrackGemUsed"));
    if (_onStartTutorial)
        _onStartTutorial->Subcribe(
            Bound(this, &UserActivityTracker::TrackStartTutorial, "TrackStartTutorial"));
    if (_onCompleteTutorial)
        _onCompleteTutorial->Subcribe(
            Bound(this, &UserActivityTracker::TrackCompleteTutorial, "TrackCompleteTutorial"));
    if (_onMergedObjectSpawned)
        _onMergedObjectSpawned->Subcribe(
            Bound(this, &UserActivityTracker::TrackFlowerMerged, "TrackFlowerMerged"));
}

void UserActivityTracker::OnDisable() {
    if (_onRequestedChangeGem)
        _onRequestedChangeGem->Unsubcribe(
            Bound(this, &UserActivityTracker::TrackGemUsed, "TrackGemUsed"));
    if (_onStartTutorial)
        _onStartTutorial->Unsubcribe(
            Bound(this, &UserActivityTracker::TrackStartTutorial, "TrackStartTutorial"));
    if (_onCompleteTutorial)
        _onCompleteTutorial->Unsubcribe(
            Bound(this, &UserActivityTracker::TrackCompleteTutorial, "TrackCompleteTutorial"));
    if (_onMergedObjectSpawned)
        _onMergedObjectSpawned->Unsubcribe(
            Bound(this, &UserActivityTracker::TrackFlowerMerged, "TrackFlowerMerged"));
    SubscribeEnergy(false);
}

void UserActivityTracker::SubscribeEnergy(bool on) {
    if (!_userGreenHeart) return;
    auto handler = SoSystem::Handler<int32_t>::Bind(
        this, &UserActivityTracker::TrackSessionEnergyConsume, "TrackSessionEnergyConsume");
    if (on)
        _userGreenHeart->OnValueChange.Subscribe(handler);
    else
        _userGreenHeart->OnValueChange.Unsubscribe(handler);
}

void UserActivityTracker::TrackOpenVeradEvezu() {
    _energyConsumedPerSession = 0;
    _startTime = engine::DateTime::Now();
    // A second start without an end would otherwise count each spending twice.
    if (_shouldTrackPlayTime) SubscribeEnergy(false);
    _shouldTrackPlayTime = true;
    TrackingManager::TrackEvent("bloom_start");
    SubscribeEnergy(true);
}

void UserActivityTracker::TrackSessionEnergyConsume(int32_t) {
    if (!_userGreenHeart) return;
    const int32_t change = _userGreenHeart->LastChange();
    if (change <= 0) _energyConsumedPerSession += std::abs(change);
}

void UserActivityTracker::TrackEndVeradEvezu(const std::string& endBy) {
    if (!_shouldTrackPlayTime) return;
    _shouldTrackPlayTime = false;
    const auto stay = static_cast<int64_t>((engine::DateTime::Now() - _startTime).TotalSeconds());
    TrackingManager::TrackEvent(
        "bloom_end",
        {{"time_stay", stay}, {"energy", int64_t{_energyConsumedPerSession}}, {"reason", endBy}});
    SubscribeEnergy(false);
}

void UserActivityTracker::TrackGemUsed(const Args& args) {
    if (!args || args->size() < 2) return;
    const auto amount = Number((*args)[0]);
    const auto placement = Text((*args)[1]);
    if (!amount || !placement || *amount >= 0) return;
    TrackingManager::TrackEvent("bloom_gem_use", {{"placement", *placement}, {"amount", -*amount}});
    TrackingManager::TrackEvent("bloom_mission");
}

void UserActivityTracker::TrackStartTutorial(const Args& args) {
    if (!args || args->empty()) return;
    if (auto placement = Text((*args)[0]))
        TrackingManager::TrackEvent(VeradEvezuTutStart, "placement", *placement);
}

void UserActivityTracker::TrackCompleteTutorial(const Args& args) {
    if (!args || args->empty()) return;
    auto placement = Text((*args)[0]);
    if (!placement || *placement == "ignore") return;
    TrackingManager::TrackEvent(VeradEvezuTutComplete, "placement", *placement);
}

void UserActivityTracker::TrackFlowerMerged(const Args& args) {
    if (!args || args->empty()) return;
    const auto* presence = std::any_cast<std::shared_ptr<Board::BoardObjectPresence>>(&(*args)[0]);
    if (!presence || !*presence || (*presence)->Level() <= 7) return;
    TrackingManager::TrackEvent("bloom_flower", "flower", (*presence)->BranchName());
}

void UserActivityTracker::TrackClaimMission() {
    StartRoutine(TrackClaimNextFrame("bloom_mission"));
}

void UserActivityTracker::TrackClaimGrandMission() {
    StartRoutine(TrackClaimNextFrame("bloom_prize"));
}

engine::Routine UserActivityTracker::TrackClaimNextFrame(std::string itemId) {
    // The reward reaches the coin variable in this frame; its change is read in the next.
    co_await engine::Wait::NextFrame();
    const int64_t amount = _userCoin ? std::abs(int64_t{_userCoin->LastChange()}) : 0;
    TrackingManager::TrackEvent("resource_change", {{"flowType", std::string("source")},
                                                    {"itemType", std::string("claim")},
                                                    {"itemID", itemId},
                                                    {"currency", std::string("coin")},
                                                    {"amount", amount}});
    TrackingManager::TrackEvent(itemId);
}

}  // namespace MergeGame
