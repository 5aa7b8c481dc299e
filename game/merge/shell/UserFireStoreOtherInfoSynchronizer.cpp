#include "game/merge/shell/UserFireStoreOtherInfoSynchronizer.h"

#include <any>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/merge/core/customers/CustomerDescription.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/cloud/FireStoreWrapper.h"

namespace MergeGame {
namespace {

constexpr const char* kLog = "UserFireStoreOtherInfoSynchronizer - ";

void Set(const std::shared_ptr<SoSystem::IntegerVariable>& v, int32_t value) {
    if (v) v->SetValue(value);
}

int32_t Get(const std::shared_ptr<SoSystem::IntegerVariable>& v) { return v ? v->Value() : 0; }

std::optional<engine::DateTime> ParseText(const std::shared_ptr<SoSystem::StringVariable>& v) {
    return v ? MergeDateTimeText::Parse(v->Value()) : std::nullopt;
}

Cloud::FireStoreCustomer ToCloud(const CustomerDescription& c) {
    Cloud::FireStoreCustomer out;
    out.Id = c.id;
    out.Level = c.level;
    for (const auto& o : c.orders) out.Orders.push_back({o.branchName, o.level, o.quantity});
    out.Rewards = c.rewardIds;
    out.RewardQuantities = c.rewardQuantities;
    return out;
}

}  // namespace

void UserFireStoreOtherInfoSynchronizer::OnApplicationPause(bool paused) {
    if (paused && !Dependent() && _initialized) SyncAllOtherInfo();
}

void UserFireStoreOtherInfoSynchronizer::FetchUserOtherInfo() {
    if (Dependent()) {
        if (_onUserDataFetched) _onUserDataFetched->Raise();
        return;
    }
    StartRoutine(Fetch());
}

void UserFireStoreOtherInfoSynchronizer::RaiseFetched() {
    _initialized = true;
    if (_onUserDataFetched) _onUserDataFetched->Raise(SoSystem::EventArgs{std::any(this)});
}

engine::Routine UserFireStoreOtherInfoSynchronizer::Fetch() {
    auto& store = Cloud::FireStoreWrapper::Instance();
    const std::string id = UserId();
    auto read = store.ReadDocument<Cloud::FireStoreUserOtherData>(kCollection, id);
    co_await read;
    if (read->Failed()) {
        engine::Log::Error(kLog, "the merge state was not read: ", read->Error());
        co_return;
    }
    const bool isNew = !read->Result().has_value();
    const Cloud::FireStoreUserOtherData data =
        read->Result().value_or(Cloud::FireStoreUserOtherData{});

    // Board and inventory.
    std::vector<Board::BoardObjectPresenceList::Record> presences;
    for (const auto& p : data.BoardObjectPresences) {
        auto r = std::make_shared<Board::BoardObjectPresence>();
        r->branchName = p.Branch;
        r->level = p.Level;
        r->coordinate = {p.X, p.Y};
        r->type = static_cast<Board::BoardObjectType>(p.Type);
        r->activeFactor = p.ActiveFactor;
        presences.push_back(std::move(r));
    }
    if (_objectPresences) _objectPresences->Init(presences, !data.Dirties.empty());
    if (_flowerContainer) {
        std::vector<MaterialFlowerContainer::Record> flowers;
        for (const auto& f : data.FlowerContainer) {
            auto r = std::make_shared<Board::BoardObjectPresence>();
            r->branchName = f.Branch;
            r->level = f.Level;
            flowers.push_back(std::move(r));
        }
        _flowerContainer->Init(std::move(flowers), data.ContainerSlot);
    }

    // The session record.
    bool newDayReset = false;
    if (isNew) {
        const engine::DateTime start = engine::DateTime::Now();
        if (_lastSessionStartTime)
            _lastSessionStartTime->SetValue(MergeDateTimeText::Format(start));
        if (_lastSessionEndTime)
            _lastSessionEndTime->SetValue(MergeDateTimeText::Format(start.AddDays(-1)));
        Set(_dailyEnergyGemPurchaseCount, 0);
    } else {
        auto stamp = store.GetFieldServerTime(kCollection, id, kStartField);
        co_await stamp;
        if (stamp->Failed()) {
            engine::Log::Error(kLog, "the visit's start was not stamped: ", stamp->Error());
            co_return;
        }
        const engine::DateTime start = stamp->Result().ToLocalTime();
        if (_lastSessionStartTime)
            _lastSessionStartTime->SetValue(MergeDateTimeText::Format(start));
        engine::DateTime end = start.AddDays(-1);
        if (data.LastSessionEndTime) {
            const auto parsed = MergeDateTimeText::Parse(*data.LastSessionEndTime);
            if (!parsed) {
                engine::Log::Error(kLog, "the last visit's end \"", *data.LastSessionEndTime,
                                   "\" does not parse");
                co_return;
            }
            end = *parsed;
        }
        if (_lastSessionEndTime) _lastSessionEndTime->SetValue(MergeDateTimeText::Format(end));
        if (end.Date() < start.Date()) {
            // Not awaited: the day's count starts again whether or not the write lands.
            store.UpdateDocumentField(kCollection, id, "DailyGemPurchaseCount", 0);
            Set(_dailyEnergyGemPurchaseCount, 0);
            newDayReset = true;
        }
    }

    // Customers: a new day of missions when the last visit ended on another day.
    const auto start = ParseText(_lastSessionStartTime);
    const auto end = ParseText(_lastSessionEndTime);
    if (_customerProgress) {
        if (start && end && start->Date() != end->Date()) {
            _customerProgress->GenerateNewBigMission(data.TutorialMainStep == 0);
        } else {
            std::vector<UserCustomerProgress::Customer> queue;
            for (const auto& c : data.CustomerProgress)
                queue.push_back(std::make_shared<CustomerDescription>(c));
            _customerProgress->Init(queue);
        }
    }
    Set(_tutorialMainStep, data.TutorialMainStep);
    Set(_tutorialSubStep, data.TutorialSubStep);

    if (data.Currency) {
        Set(_greenHeart, data.Currency->GreenHeart);
        Set(_coin, data.Currency->Coin);
        Set(_gem, data.Currency->Gem);
        Set(_goal, data.Goal);
        if (_remainSecondsForNextFreeGreenHeart)
            _remainSecondsForNextFreeGreenHeart->SetValue(data.RemainSecondsForNextFreeGreenHeart);
        if (!newDayReset) Set(_dailyEnergyGemPurchaseCount, data.DailyGemPurchaseCount);
        RaiseFetched();
    } else {
        RaiseFetched();
        if (_remainSecondsForNextFreeGreenHeart)
            _remainSecondsForNextFreeGreenHeart->SetValue(
                static_cast<float>(Get(_greenHeartCooldown)));
    }
}

Cloud::FireStoreUserOtherData UserFireStoreOtherInfoSynchronizer::BuildRecord() const {
    Cloud::FireStoreUserOtherData r;
    if (_objectPresences)
        for (const auto& p : _objectPresences->CurrentObjectsPresence())
            if (p)
                r.BoardObjectPresences.push_back({p->BranchName(), p->Level(), p->Coordinate().x,
                                                  p->Coordinate().y, static_cast<int>(p->Type()),
                                                  p->ActiveFactor()});
    if (_flowerContainer) {
        for (const auto& [branch, level] : _flowerContainer->Flowers())
            r.FlowerContainer.push_back({branch, level});
        r.ContainerSlot = _flowerContainer->CurrentCapacity();
    }
    if (_customerProgress) {
        for (const auto& c : _customerProgress->FullCustomerQueue())
            if (c) r.CustomerProgress.push_back(ToCloud(*c));
        r.ClaimedDailyMissionReward = _customerProgress->ClaimDailyMissionReward();
    }
    r.Currency = Cloud::FireStoreUserCurrency{Get(_greenHeart), Get(_coin), Get(_gem)};
    r.DailyGemPurchaseCount = Get(_dailyEnergyGemPurchaseCount);
    r.Goal = Get(_goal);
    r.TutorialMainStep = Get(_tutorialMainStep);
    r.TutorialSubStep = Get(_tutorialSubStep);
    r.Dirties = {true};
    r.RemainSecondsForNextFreeGreenHeart =
        _remainSecondsForNextFreeGreenHeart ? _remainSecondsForNextFreeGreenHeart->Value() : 0;
    return r;
}

void UserFireStoreOtherInfoSynchronizer::SyncAllOtherInfo() {
    Cloud::FireStoreUserOtherData record = BuildRecord();
    const auto start = ParseText(_lastSessionStartTime);
    if (!start) {
        // Writing no end would keep the old one, which is older than this visit: write nothing.
        engine::Log::Error(kLog,
                           "the visit's start does not parse; the merge state is not written");
        return;
    }
    const engine::DateTime end =
        *start + engine::TimeSpan::FromSeconds(engine::Time::realtimeSinceStartup());
    record.LastSessionEndTime = MergeDateTimeText::Format(end);
    if (_lastSessionEndTime) _lastSessionEndTime->SetValue(*record.LastSessionEndTime);
    // Not awaited, and its outcome is nobody's: the next visit reads whatever landed.
    Cloud::FireStoreWrapper::Instance().SetDocument(kCollection, record, UserId(), false);
}

}  // namespace MergeGame
