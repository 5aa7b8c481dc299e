#pragma once
// The owner of the merge save: builds one MessagePack record of the whole merge state (board,
// customers, inventory, currencies, album, goal, timers, tutorial progress, owner), compressed
// as one LZ4 block (Lz4BlockCodec), kept in "LocalSave/UserData.bin" (version 1) and, as Base64
// text, in the tile game's cloud save under "PalvineMergeStr" (version 0). It applies a record to
// the live state, chooses between the local file and incoming cloud data (a local file of the
// same owner wins) and resets everything.
//
// An import decodes and checks the whole record first and changes nothing when it is refused
// (not Base64, not a record, an empty or absent "dirties", an absent array the import reads): it
// answers false and logs why. An end time, mission date or import time that does not parse
// counts as another day. Nothing is saved while no record has
// been applied (DataAvailable false), so an empty state never overwrites a save. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/so/DataAsset.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/Multicast.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/save/MergeSaveRecords.h"

namespace MergeGame {

class FlowerCollection;
class MaterialFlowerContainer;
class UserCustomerProgress;
namespace Board {
class BoardObjectPresenceList;
}

class MergeGameDataSerializer : public SoSystem::DataAsset {
public:
    static constexpr const char* kAssetName = "Merge/MergeGameDataSerializer";
    static constexpr const char* kLocalFile = "LocalSave/UserData.bin";
    // Where a local file that does not decode is kept for a look by hand.
    static constexpr const char* kBadLocalFile = "LocalSave/UserData.bin.bad";
    static constexpr const char* kCloudTextKey = "PalvineMergeStr";
    static constexpr const char* kCloudBytesKey = "PalvineMerge";

    // The serializer of the running game, or none while the merge mode has not made one.
    static std::shared_ptr<MergeGameDataSerializer> Registered();

    // Set up with the asset.
    bool _useLocalTime = false;  // read by nothing
    std::shared_ptr<SoSystem::StringVariable> _localRemoteConfigs;
    std::shared_ptr<Board::BoardObjectPresenceList> _boardObjects;
    engine::Ref<MaterialFlowerContainer> _flowerContainer;
    std::shared_ptr<UserCustomerProgress> _customer;
    std::shared_ptr<FlowerCollection> _flowerCollection;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem;
    std::shared_ptr<SoSystem::IntegerVariable> _userEnergy;
    std::shared_ptr<SoSystem::IntegerVariable> _freeEnergyClaimCount;
    std::shared_ptr<SoSystem::FloatVariable> _remainTimeToNextGreenHeart;
    std::shared_ptr<SoSystem::IntegerVariable> _userGoal;
    std::shared_ptr<SoSystem::IntegerVariable> _dailyEnergyGemPurchaseCount;
    std::shared_ptr<SoSystem::IntegerVariable> _tutorialMainStep;
    std::shared_ptr<SoSystem::IntegerVariable> _tutorialSubStep;
    std::shared_ptr<IntegerListVariable> _tutorialRecord;
    std::shared_ptr<SoSystem::StringVariable> _startSessionTime;
    std::shared_ptr<SoSystem::StringVariable> _endSessionTime;

    SoSystem::Multicast<> OnImportedDataFromServer;
    SoSystem::Multicast<> OnDataReset;

    // The signed-in user's id ("firebaseUserId" of the user record by default); tests set theirs.
    void SetUserIdSource(std::function<std::string()> source) { userIdSource_ = std::move(source); }
    // The merge clock's current date-time as text (the game timer's by default).
    void SetClockSource(std::function<std::string()> source) { clockSource_ = std::move(source); }

    bool DataAvailable() const { return _dataAvailable; }

    void LocalSaveUserData();
    // None when the record cannot be written (a formatter missing).
    std::optional<std::vector<uint8_t>> ExportUserDataByte(bool increaseVersion);
    // Empty while no data is available.
    std::string ExportUserDataString();
    std::optional<std::vector<uint8_t>> ExportUserData() { return ExportUserDataByte(false); }
    bool ImportUserDataString(const std::string& data, const std::string& importTime,
                              bool serverImport);
    bool ImportUserData(std::span<const uint8_t> bytes, const std::string& importTime,
                        bool isServerImport);
    // Never fails: a missing, foreign or undecodable file gives fresh data (an undecodable one
    // is kept aside as kBadLocalFile).
    void LoadLocalData(const std::string& loadedTime);
    void FreshInitData();
    void ResetUserData();
    void ImportRemoteConfig(const std::string& json);

    // The record decoded from its stored bytes (either form), or none with the reason.
    static std::optional<Save::MpMergeUserData> Decode(std::span<const uint8_t> bytes,
                                                       std::string* error = nullptr);
    // Why the record cannot be imported, or none.
    static std::optional<std::string> CheckImportable(const Save::MpMergeUserData& record);

    void ResetDailyGemPurchaseCountIfAny(const Save::MpMergeUserData& record,
                                         const std::string& importTime);
    void ImportCustomers(const Save::MpMergeUserData& record, const std::string& importTime,
                         const std::vector<int32_t>& tutorialRecord);

protected:
    void OnLoad() override { _dataAvailable = false; }

private:
    Save::MpMergeUserData BuildRecord(bool increaseVersion);
    void Apply(const Save::MpMergeUserData& record, const std::string& importTime);
    std::string CurrentUserId() const;
    std::string ClockText() const;

    bool _dataAvailable = false;
    std::function<std::string()> userIdSource_;
    std::function<std::string()> clockSource_;
};

}  // namespace MergeGame
