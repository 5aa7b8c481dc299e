/*
 * Maps each save record type, and the array form of five of them, to its formatter. Keyed fixes a
 * number for each type, Lookup turns the type into that number, and the switch in GetFormatter
 * turns the number into a new formatter. GeneratedResolver runs this once for every type in its
 * constructor and afterwards answers from its own map.
 */
#include "game/merge/core/save/MergeSaveFormatters.h"

namespace MergeGame::Save {

namespace {
// The types of the table in key order.
template <class T>
using A = MpArray<T>;
using Keyed = std::tuple<A<MpBoardObjectPresence>, A<MpCustomerDescription>, A<MpCustomerOrder>,
                         A<MpFlowerInContainer>, A<MpFusionFlower>, MpBoardObjectPresence,
                         MpCurrency, MpCustomerDescription, MpCustomerOrder, MpFlowerCollection,
                         MpFlowerInContainer, MpFusionFlower, MpMergeUserData>;
// Both index sequences below take their length from here, so a type added to Keyed enters both
// maps without further edits there.
constexpr size_t kKeyCount = std::tuple_size_v<Keyed>;
}  // namespace

const std::unordered_map<std::type_index, int>& GeneratedResolverGetFormatterHelper::Lookup() {
    static const auto lookup = [] {
        std::unordered_map<std::type_index, int> map(kKeyCount);
        // Expands to one emplace per tuple position: A<MpBoardObjectPresence> gets 0,
        // MpMergeUserData gets 12.
        [&]<size_t... I>(std::index_sequence<I...>) {
            (map.emplace(typeid(std::tuple_element_t<I, Keyed>), static_cast<int>(I)), ...);
        }
        (std::make_index_sequence<kKeyCount>{});
        return map;
    }();
    return lookup;
}

int GeneratedResolverGetFormatterHelper::KeyOf(std::type_index type) {
    const auto it = Lookup().find(type);
    return it == Lookup().end() ? -1 : it->second;
}

// The case numbers must stay equal to the positions in Keyed. The result is a pointer to void, so
// the compiler cannot notice a formatter returned for the wrong type. An unknown type has key -1
// and falls to the default.
std::shared_ptr<const void> GeneratedResolverGetFormatterHelper::GetFormatter(
    std::type_index type) {
    switch (KeyOf(type)) {
        case 0:
            return MakeFormatter<A<MpBoardObjectPresence>, ArrayFormatter<MpBoardObjectPresence>>();
        case 1:
            return MakeFormatter<A<MpCustomerDescription>, ArrayFormatter<MpCustomerDescription>>();
        case 2: return MakeFormatter<A<MpCustomerOrder>, ArrayFormatter<MpCustomerOrder>>();
        case 3: return MakeFormatter<A<MpFlowerInContainer>, ArrayFormatter<MpFlowerInContainer>>();
        case 4: return MakeFormatter<A<MpFusionFlower>, ArrayFormatter<MpFusionFlower>>();
        case 5: return MakeFormatter<MpBoardObjectPresence, MpBoardObjectPresenceFormatter>();
        case 6: return MakeFormatter<MpCurrency, MpCurrencyFormatter>();
        case 7: return MakeFormatter<MpCustomerDescription, MpCustomerDescriptionFormatter>();
        case 8: return MakeFormatter<MpCustomerOrder, MpCustomerOrderFormatter>();
        case 9: return MakeFormatter<MpFlowerCollection, MpFlowerCollectionFormatter>();
        case 10: return MakeFormatter<MpFlowerInContainer, MpFlowerInContainerFormatter>();
        case 11: return MakeFormatter<MpFusionFlower, MpFusionFlowerFormatter>();
        case 12: return MakeFormatter<MpMergeUserData, MpMergeUserDataFormatter>();
        default: return nullptr;
    }
}

std::shared_ptr<const GeneratedResolver> GeneratedResolver::Instance() {
    static const auto instance = std::make_shared<const GeneratedResolver>();
    return instance;
}

GeneratedResolver::GeneratedResolver() {
    [&]<size_t... I>(std::index_sequence<I...>) {
        (formatters_.emplace(typeid(std::tuple_element_t<I, Keyed>),
                             GeneratedResolverGetFormatterHelper::GetFormatter(
                                 typeid(std::tuple_element_t<I, Keyed>))),
         ...);
    }
    (std::make_index_sequence<kKeyCount>{});
}

// Null means the type is not in Keyed. That includes MpText, MpArray<int32_t> and MpArray<bool>,
// which the records also use and StandardResolver answers.
std::shared_ptr<const void> GeneratedResolver::GetFormatterDynamic(std::type_index type) const {
    const auto it = formatters_.find(type);
    return it == formatters_.end() ? nullptr : it->second;
}

}  // namespace MergeGame::Save
