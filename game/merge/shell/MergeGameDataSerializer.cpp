#include "game/merge/shell/MergeGameDataSerializer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "game/core/so/AssetLibrary.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/core/save/MergeSaveFormatters.h"
#include "game/merge/core/save/MessagePackSerializer.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/GameTimer.h"
#include "game/merge/shell/Lz4BlockCodec.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MergeDateTimeText.h"
#include "game/merge/shell/cloud/FireStoreFusionFlower.h"
#include "game/social/services/UserManager.h"

namespace MergeGame {

using Save::MpMergeUserData;

namespace {

constexpr const char* kLog = "MergeGameDataSerializer - ";

std::string Text(const Save::MpText& text) { return text.value_or(std::string()); }

// True when both texts are date-times of the same calendar day; a text that does not parse
// counts as another day.
bool SameDay(const std::string& a, const std::string& b) {
    const auto x = MergeDateTimeText::Parse(a);
    const auto y = MergeDateTimeText::Parse(b);
    return x && y && x->Year() == y->Year() && x->Month() == y->Month() && x->Day() == y->Day();
}

bool HoldsFirstTutorial(const std::vector<int32_t>& record) {
    return std::find(record.begin(), record.end(), 1) != record.end();
}

// The customers of the record are rebuilt only when the first tutorial is done and the saved
// mission date is the import's day.
bool KeepsCustomers(const MpMergeUserData& record, const std::string& importTime) {
    return record.tutorialRecord && HoldsFirstTutorial(*record.tutorialRecord) &&
           SameDay(Text(record.currentMissionDate), importTime);
}

}  // namespace

std::shared_ptr<MergeGameDataSerializer> MergeGameDataSerializer::Registered() {
    if (!SoSystem::AssetLibrary::Has(kAssetName)) return nullptr;
    return SoSystem::AssetLibrary::Load<MergeGameDataSerializer>(kAssetName);
}

std::string MergeGameDataSerializer::CurrentUserId() const {
    if (userIdSource_) return userIdSource_();
    const UserManager* users = UserManager::instance();
    const nlohmann::json* user = users ? users->CurrentUser() : nullptr;
    if (!user || !user->is_object()) return {};
    const auto it = user->find("firebaseUserId");
    return it != user->end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string MergeGameDataSerializer::ClockText() const {
    if (clockSource_) return clockSource_();
    return MergeDateTimeText::Format(GameTimer::instance()->Now());
}

MpMergeUserData MergeGameDataSerializer::BuildRecord(bool increaseVersion) {
    MpMergeUserData r;
    r.boardObjects.emplace();
    r.dirties.emplace();
    if (_boardObjects) {
        for (const auto& o : _boardObjects->CurrentObjectsPresence())
            r.boardObjects->push_back({o->branchName, o->level, o->coordinate.x, o->coordinate.y,
                                       static_cast<int32_t>(o->type), o->activeFactor});
        r.dirties->push_back(_boardObjects->IsDirty());
    } else {
        r.dirties->push_back(false);
    }
    r.flowerContainer.emplace();
    if (const MaterialFlowerContainer* container = _flowerContainer.get()) {
        for (const auto& [branch, level] : container->Flowers())
            r.flowerContainer->push_back({branch, level});
        r.flowerContainerDirty = container->IsDirty();
        r.containerSlotCount = container->CurrentCapacity();
    }
    r.customers.emplace();
    if (_customer) {
        for (const auto& c : _customer->FullCustomerQueue()) {
            Save::MpCustomerDescription out{c->id, std::vector<Save::MpCustomerOrder>{},
                                            c->rewardIds, c->rewardQuantities};
            for (const auto& order : c->orders)
                out.orders->push_back({order.branchName, order.level, order.quantity});
            r.customers->push_back(std::move(out));
        }
        r.claimDailyMissionReward = _customer->ClaimDailyMissionReward();
        r.currentMissionDate = _customer->CurrentMissionDate();
    }
    r.flowerCollection.flowers.emplace();
    if (_flowerCollection) {
        r.flowerCollection.capacity = _flowerCollection->Capacity();
        for (const auto& f : _flowerCollection->AllFlowers())
            r.flowerCollection.flowers->push_back({f.genre, f.order, f.imageAvailable});
        r.flowerCollection.isDirty = _flowerCollection->IsDirty();
    }
    r.currency.coin = 0;
    if (_userGem) r.currency.gem = _userGem->Value();
    if (_userEnergy) r.currency.energy = _userEnergy->Value();
    if (_freeEnergyClaimCount) r.currency.freeEnergyClaimCount = _freeEnergyClaimCount->Value();
    if (_remainTimeToNextGreenHeart)
        r.remainSecondsForNextEnergy = _remainTimeToNextGreenHeart->Value();
    if (_userGoal) r.goal = _userGoal->Value();
    if (_dailyEnergyGemPurchaseCount)
        r.dailyEnergyGemPurchaseCount = _dailyEnergyGemPurchaseCount->Value();
    if (_tutorialMainStep) r.tutorialMainStep = _tutorialMainStep->Value();
    if (_tutorialSubStep) r.tutorialSubStep = _tutorialSubStep->Value();
    r.tutorialRecord = _tutorialRecord ? _tutorialRecord->Array() : std::vector<int32_t>{};
    r.endSessionTime = ClockText();
    r.version = increaseVersion ? 1 : 0;
    r.userId = CurrentUserId();
    return r;
}

std::optional<std::vector<uint8_t>> MergeGameDataSerializer::ExportUserDataByte(
    bool increaseVersion) {
    const auto options = Save::MessagePackSerializer::DefaultOptions();
    std::string error;
    auto plain =
        Save::MessagePackSerializer::Serialize(BuildRecord(increaseVersion), options, &error);
    if (!plain) {
        engine::Log::Error(kLog, "the record cannot be written: ", error);
        return std::nullopt;
    }
    if (options.Compression() == Save::MessagePackCompression::None) return plain;
    return Lz4BlockCodec::Compress(*plain);
}

std::string MergeGameDataSerializer::ExportUserDataString() {
    if (!_dataAvailable) return {};
    const auto bytes = ExportUserDataByte(false);
    return bytes ? engine::Base64::Encode(*bytes) : std::string();
}

void MergeGameDataSerializer::LocalSaveUserData() {
    if (!_dataAvailable) return;
    const std::string now = ClockText();
    if (_endSessionTime) _endSessionTime->SetValue(now);
    if (const auto bytes = ExportUserDataByte(true)) {
        if (!FileIO::WriteByte(kLocalFile, *bytes))
            engine::Log::Error(kLog, "could not write ", kLocalFile);
    }
}

std::optional<MpMergeUserData> MergeGameDataSerializer::Decode(std::span<const uint8_t> bytes,
                                                               std::string* error) {
    auto plain = Lz4BlockCodec::Expand(bytes, error);
    if (!plain) return std::nullopt;
    return Save::MessagePackSerializer::Deserialize<MpMergeUserData>(
        *plain, Save::MessagePackSerializer::DefaultOptions(), error);
}

std::optional<std::string> MergeGameDataSerializer::CheckImportable(const MpMergeUserData& r) {
    if (!r.dirties || r.dirties->empty()) return "the record has no board dirty flag";
    if (!r.boardObjects) return "the record has no board objects";
    if (!r.flowerContainer) return "the record has no flower inventory";
    if (!r.flowerCollection.flowers) return "the record has no album flowers";
    if (!r.tutorialRecord) return "the record has no tutorial record";
    return std::nullopt;
}

bool MergeGameDataSerializer::ImportUserDataString(const std::string& data,
                                                   const std::string& importTime,
                                                   bool serverImport) {
    const auto bytes = engine::Base64::Decode(data);
    if (!bytes) {
        engine::Log::Error(kLog, "the merge text is not Base64; the merge state stays");
        return false;
    }
    return ImportUserData(*bytes, importTime, serverImport);
}

bool MergeGameDataSerializer::ImportUserData(std::span<const uint8_t> bytes,
                                             const std::string& importTime, bool isServerImport) {
    engine::Log::Info("Merge Import User Data Time ", importTime);
    std::string error;
    auto record = Decode(bytes, &error);
    if (!record) {
        engine::Log::Error(kLog, "the merge record does not decode (", error,
                           "); the merge state stays");
        return false;
    }
    if (const auto local = FileIO::ReadByte(kLocalFile)) {
        // A local file of the same owner with a higher version (1, against 0 of the cloud
        // text) wins; a record without an owner is never matched, nor a file that could not
        // be imported itself.
        const auto mine = Decode(*local);
        if (mine && !CheckImportable(*mine) && record->userId && mine->userId == record->userId &&
            mine->version > record->version) {
            record = mine;
            isServerImport = false;
        }
    }
    if (auto refusal = CheckImportable(*record)) {
        engine::Log::Error(kLog, *refusal, "; the merge state stays");
        return false;
    }
    if (KeepsCustomers(*record, importTime)) {
        for (const auto& c : record->customers.value_or(std::vector<Save::MpCustomerDescription>{}))
            if (!c.orders || !c.rewardIds || !c.rewardQuantities) {
                engine::Log::Error(kLog, "customer ", c.id, " lacks a list; the merge state stays");
                return false;
            }
        if (!record->customers) {
            engine::Log::Error(kLog, "the record has no customers; the merge state stays");
            return false;
        }
    }
    Apply(*record, importTime);
    _dataAvailable = true;
    if (isServerImport) OnImportedDataFromServer.Invoke();
    return true;
}

void MergeGameDataSerializer::Apply(const MpMergeUserData& r, const std::string& importTime) {
    if (_boardObjects) {
        std::vector<Board::BoardObjectPresenceList::Record> board;
        for (const auto& o : *r.boardObjects) {
            auto p = std::make_shared<Board::BoardObjectPresence>();
            p->branchName = Text(o.branch);
            p->level = o.level;
            p->coordinate = {o.x, o.y};
            p->type = static_cast<Board::BoardObjectType>(o.type);
            p->activeFactor = o.activeFactor;
            board.push_back(std::move(p));
        }
        _boardObjects->Init(board, (*r.dirties)[0]);
    }
    if (MaterialFlowerContainer* container = _flowerContainer.get()) {
        std::vector<MaterialFlowerContainer::Record> flowers;
        for (const auto& f : *r.flowerContainer) {
            auto p = std::make_shared<Board::BoardObjectPresence>();
            p->branchName = Text(f.branch);
            p->level = f.level;
            flowers.push_back(std::move(p));
        }
        container->Init(std::move(flowers), r.containerSlotCount);
        container->SetContainerDirty(r.flowerContainerDirty);
    }
    if (_flowerCollection) {
        _flowerCollection->Clear();
        for (const auto& f : *r.flowerCollection.flowers)
            // As the album's cloud records are read: genre and order; the image flag is not
            // restored.
            _flowerCollection->AddFlower({Text(f.genre), f.order, "", false});
        _flowerCollection->SetCapacity(r.flowerCollection.capacity);
        _flowerCollection->SetCollectionDirty(r.flowerCollection.isDirty);
    }
    if (_userGem) _userGem->SetValue(std::max(0, r.currency.gem));
    if (_userEnergy) _userEnergy->SetValue(std::max(0, r.currency.energy));
    if (_freeEnergyClaimCount) _freeEnergyClaimCount->SetValue(r.currency.freeEnergyClaimCount);
    if (_remainTimeToNextGreenHeart)
        _remainTimeToNextGreenHeart->SetValue(r.remainSecondsForNextEnergy);
    if (_userGoal) _userGoal->SetValue(r.goal);
    ResetDailyGemPurchaseCountIfAny(r, importTime);
    if (_tutorialMainStep) _tutorialMainStep->SetValue(r.tutorialMainStep);
    if (_tutorialSubStep) _tutorialSubStep->SetValue(r.tutorialSubStep);
    if (_tutorialRecord) {
        _tutorialRecord->Clear();
        for (int32_t id : *r.tutorialRecord) _tutorialRecord->Add(id);
    }
    if (!importTime.empty() && _startSessionTime) _startSessionTime->SetValue(importTime);
    if (_endSessionTime) _endSessionTime->SetValue(Text(r.endSessionTime));
    ImportCustomers(r, importTime, *r.tutorialRecord);
}

void MergeGameDataSerializer::ResetDailyGemPurchaseCountIfAny(const MpMergeUserData& record,
                                                              const std::string& importTime) {
    if (!_dailyEnergyGemPurchaseCount) return;
    _dailyEnergyGemPurchaseCount->SetValue(
        SameDay(Text(record.endSessionTime), importTime) ? record.dailyEnergyGemPurchaseCount : 0);
}

void MergeGameDataSerializer::ImportCustomers(const MpMergeUserData& record,
                                              const std::string& importTime,
                                              const std::vector<int32_t>& tutorialRecord) {
    if (!_customer) return;
    if (!HoldsFirstTutorial(tutorialRecord)) {
        _customer->GenerateNewBigMission(true);
        _customer->SetMissionDate(importTime);
        return;
    }
    _customer->SetClaimDailyMissionReward(record.claimDailyMissionReward);
    _customer->SetMissionDate(Text(record.currentMissionDate));
    if (!SameDay(Text(record.currentMissionDate), importTime) || !record.customers) {
        _customer->GenerateNewBigMission(false);
        return;
    }
    std::vector<UserCustomerProgress::Customer> queue;
    for (const auto& c : *record.customers) {
        auto customer = std::make_shared<CustomerDescription>();
        customer->id = c.id;
        for (const auto& o : c.orders.value_or(std::vector<Save::MpCustomerOrder>{}))
            customer->orders.push_back({Text(o.branch), o.level, o.quantity});
        customer->rewardIds = c.rewardIds.value_or(std::vector<int32_t>{});
        customer->rewardQuantities = c.rewardQuantities.value_or(std::vector<int32_t>{});
        queue.push_back(std::move(customer));
    }
    _customer->Init(queue);
}

void MergeGameDataSerializer::LoadLocalData(const std::string& loadedTime) {
    if (_startSessionTime) _startSessionTime->SetValue(loadedTime);
    const auto file = FileIO::ReadByte(kLocalFile);
    if (!file) return FreshInitData();
    std::string error;
    const auto record = Decode(*file, &error);
    if (record && record->userId.value_or(std::string()) != CurrentUserId()) {
        // Another player's file: it stays until the next local save overwrites it.
        return FreshInitData();
    }
    if (record && ImportUserData(*file, loadedTime, false)) return;
    engine::Log::Error(kLog, kLocalFile, " is damaged (", record ? "refused" : error, "); kept as ",
                       kBadLocalFile, ", starting afresh");
    if (FileIO::WriteByte(kBadLocalFile, *file)) FileIO::DeleteFile(kLocalFile);
    FreshInitData();
}

void MergeGameDataSerializer::FreshInitData() {
    if (_boardObjects) _boardObjects->FirstTimeInit();
    if (MaterialFlowerContainer* container = _flowerContainer.get()) container->FirstTimeInit();
    if (_customer) _customer->FirstTimeInit();
    if (_flowerCollection) _flowerCollection->FirstTimeInit();
    _dataAvailable = true;
}

void MergeGameDataSerializer::ResetUserData() {
    FileIO::DeleteFile(kLocalFile);
    if (_remainTimeToNextGreenHeart) _remainTimeToNextGreenHeart->SetValue(0);
    if (_dailyEnergyGemPurchaseCount) _dailyEnergyGemPurchaseCount->SetValue(0);
    if (_tutorialMainStep) _tutorialMainStep->SetValue(0);
    if (_tutorialSubStep) _tutorialSubStep->SetValue(0);
    if (_tutorialRecord) _tutorialRecord->Clear();
    if (_startSessionTime) _startSessionTime->SetValue(ClockText());
    if (_endSessionTime) _endSessionTime->SetValue(std::string());
    if (_boardObjects) _boardObjects->FirstTimeInit();
    if (MaterialFlowerContainer* container = _flowerContainer.get()) container->FirstTimeInit();
    if (_userGoal) _userGoal->SetValue(0);
    if (_customer) _customer->FirstTimeInit();
    if (_flowerCollection) _flowerCollection->FirstTimeInit();
    for (const auto& variable : {_userGem, _userEnergy, _freeEnergyClaimCount})
        if (variable) variable->ResetToDefault();
    _dataAvailable = true;
    OnDataReset.Invoke();
}

void MergeGameDataSerializer::ImportRemoteConfig(const std::string& json) {
    if (_localRemoteConfigs) _localRemoteConfigs->SetValue(json);
}

}  // namespace MergeGame
