#pragma once
// The merge save: one record of the whole merge state and the records nested in it. Each is
// written as a MessagePack array whose element i is field i in the order declared here (no
// names on the wire), so the field order is the file format: append new fields at the end.
// Texts and arrays may be absent (nil on the wire).
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace MergeGame::Save {

using MpText = std::optional<std::string>;
template <class T>
using MpArray = std::optional<std::vector<T>>;

struct MpBoardObjectPresence {
    MpText branch;
    int32_t level = 0;
    int32_t x = 0;
    int32_t y = 0;
    int32_t type = 0;  // BoardObjectType as its number
    int32_t activeFactor = 0;
    bool operator==(const MpBoardObjectPresence&) const = default;
};

struct MpFlowerInContainer {
    MpText branch;
    int32_t level = 0;
    bool operator==(const MpFlowerInContainer&) const = default;
};

struct MpCustomerOrder {
    MpText branch;
    int32_t level = 0;
    int32_t quantity = 0;
    bool operator==(const MpCustomerOrder&) const = default;
};

struct MpCustomerDescription {
    int32_t id = 0;
    MpArray<MpCustomerOrder> orders;
    MpArray<int32_t> rewardIds;
    MpArray<int32_t> rewardQuantities;
    bool operator==(const MpCustomerDescription&) const = default;
};

struct MpFusionFlower {
    MpText genre;
    int32_t order = 0;
    bool imageAvailable = false;
    bool operator==(const MpFusionFlower&) const = default;
};

struct MpFlowerCollection {
    int32_t capacity = 0;
    MpArray<MpFusionFlower> flowers;
    bool isDirty = false;
    bool operator==(const MpFlowerCollection&) const = default;
};

struct MpCurrency {
    int32_t coin = 0;  // written as 0 by the save store and not read back
    int32_t gem = 0;
    int32_t energy = 0;  // green hearts
    int32_t freeEnergyClaimCount = 0;
    bool operator==(const MpCurrency&) const = default;
};

struct MpMergeUserData {
    MpArray<MpBoardObjectPresence> boardObjects;
    MpArray<MpCustomerDescription> customers;
    MpArray<MpFlowerInContainer> flowerContainer;
    MpCurrency currency;
    MpFlowerCollection flowerCollection;
    int32_t goal = 0;
    float remainSecondsForNextEnergy = 0;
    int32_t dailyEnergyGemPurchaseCount = 0;
    MpArray<bool> dirties;
    bool claimDailyMissionReward = false;
    int32_t containerSlotCount = 0;
    int32_t tutorialMainStep = 0;
    int32_t tutorialSubStep = 0;
    MpText endSessionTime;
    bool flowerContainerDirty = false;
    int32_t version = 0;
    MpArray<int32_t> tutorialRecord;
    MpText userId;
    MpText currentMissionDate;
    bool operator==(const MpMergeUserData&) const = default;
};

// The wire order of each record's fields.
template <class T>
struct MpFields;

template <>
struct MpFields<MpBoardObjectPresence> {
    using T = MpBoardObjectPresence;
    static constexpr auto fields =
        std::make_tuple(&T::branch, &T::level, &T::x, &T::y, &T::type, &T::activeFactor);
};
template <>
struct MpFields<MpFlowerInContainer> {
    using T = MpFlowerInContainer;
    static constexpr auto fields = std::make_tuple(&T::branch, &T::level);
};
template <>
struct MpFields<MpCustomerOrder> {
    using T = MpCustomerOrder;
    static constexpr auto fields = std::make_tuple(&T::branch, &T::level, &T::quantity);
};
template <>
struct MpFields<MpCustomerDescription> {
    using T = MpCustomerDescription;
    static constexpr auto fields =
        std::make_tuple(&T::id, &T::orders, &T::rewardIds, &T::rewardQuantities);
};
template <>
struct MpFields<MpFusionFlower> {
    using T = MpFusionFlower;
    static constexpr auto fields = std::make_tuple(&T::genre, &T::order, &T::imageAvailable);
};
template <>
struct MpFields<MpFlowerCollection> {
    using T = MpFlowerCollection;
    static constexpr auto fields = std::make_tuple(&T::capacity, &T::flowers, &T::isDirty);
};
template <>
struct MpFields<MpCurrency> {
    using T = MpCurrency;
    static constexpr auto fields =
        std::make_tuple(&T::coin, &T::gem, &T::energy, &T::freeEnergyClaimCount);
};
template <>
struct MpFields<MpMergeUserData> {
    using T = MpMergeUserData;
    static constexpr auto fields = std::make_tuple(
        &T::boardObjects, &T::customers, &T::flowerContainer, &T::currency, &T::flowerCollection,
        &T::goal, &T::remainSecondsForNextEnergy, &T::dailyEnergyGemPurchaseCount, &T::dirties,
        &T::claimDailyMissionReward, &T::containerSlotCount, &T::tutorialMainStep,
        &T::tutorialSubStep, &T::endSessionTime, &T::flowerContainerDirty, &T::version,
        &T::tutorialRecord, &T::userId, &T::currentMissionDate);
};

}  // namespace MergeGame::Save
