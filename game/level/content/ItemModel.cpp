#include "game/level/content/ItemModel.h"

#include "engine/core/Text.h"

namespace DataTable {

ItemModel::ItemData ItemModel::GetItemData(const std::string& text) {
    auto pieces = engine::Text::Split(text, ':');
    auto number = [&](size_t i) {
        int v = 0;
        if (i < pieces.size() && engine::Text::ParseInt(pieces[i], v)) return v;
        return 0;
    };
    ItemData item;
    item.type = static_cast<PropType>(number(0));
    item.id = number(1);
    item.count = number(2);
    return item;
}

std::vector<ItemModel::ItemData> ItemModel::GetItemDatas(const std::vector<std::string>& texts) {
    std::vector<ItemData> out;
    for (const auto& t : texts) out.push_back(GetItemData(t));
    return out;
}

std::vector<ItemModel::ItemData> ItemModel::GetItemFromString(const std::vector<std::string>& texts,
                                                              bool, const std::string&) const {
    std::vector<ItemData> out;
    for (const auto& item : GetItemDatas(texts))
        if (item.is_Booster() || item.is_Currency()) out.push_back(item);
    return out;
}

}  // namespace DataTable
