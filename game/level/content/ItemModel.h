#pragma once
// Reward items read from text "type:id:count".
#include <string>
#include <vector>

namespace DataTable {

enum class PropType { eCurrency = 1, eBooster = 2 };

class ItemModel {
public:
    struct ItemData {
        PropType type = static_cast<PropType>(0);
        int id = 0;
        int count = 0;

        bool is_Currency() const { return type == PropType::eCurrency; }
        bool is_Booster() const { return type == PropType::eBooster; }
        bool is_UnlimitedResources() const { return is_Currency() && id > 99; }
        // Items are the same item when type and id agree; the count does not matter.
        friend bool operator==(const ItemData& a, const ItemData& b) {
            return a.type == b.type && a.id == b.id;
        }
        // Items have no picture of their own.
        const void* GetIcon() const { return nullptr; }
    };

    void Init() {}
    void AddRewardData(const std::vector<ItemData>&) {}

    // Pieces type, id, count; a piece that is missing or not a whole number is 0.
    static ItemData GetItemData(const std::string& text);
    static std::vector<ItemData> GetItemDatas(const std::vector<std::string>& texts);
    // The booster and currency items of the texts, in order.
    std::vector<ItemData> GetItemFromString(const std::vector<std::string>& texts, bool flag,
                                            const std::string& context) const;
};

}  // namespace DataTable
