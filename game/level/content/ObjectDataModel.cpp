#include "game/level/content/ObjectDataModel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/level/content/ConfigManager.h"
#include "game/level/content/NewPackController.h"

namespace DataTable {

void ObjectDataModel::Init() {
    if (_initialize) return;
    for (const auto& row : ConfigManager::I().ConfigObjects().GetAllConfig()) {
        auto data = std::make_shared<ObjectData>();
        data->PackID = ConfigObjectsRecord::GetValue(row->PackID);
        data->ID = ConfigObjectsRecord::GetValue(row->ID);
        data->Rarity = ObjectData::ParseRarity(ConfigObjectsRecord::GetValue(row->Rarity), false)
                           .value_or(ObjectRarity::Normal);
        data->Color = ObjectData::GetColor(ConfigObjectsRecord::GetValue(row->Color));
        data->Category = ObjectData::GetCategory(ConfigObjectsRecord::GetValue(row->Category));
        _listObject.push_back(data);
        // The first row of an identity wins; a repeat would make two tiles match that look
        // different, so it is reported.
        if (!dictObject.emplace(row->UniqueID(), data).second)
            engine::Log::Error("ObjectDataModel - duplicate tile type ", row->UniqueID());
    }
    _initialize = true;
}

ObjectDataList ObjectDataModel::GetObjectsByPackedName(const std::string& packName, int n) const {
    ObjectDataList result;
    for (const auto& o : _listObject) {
        if (o->PackID != packName) continue;
        result.push_back(o);
        engine::Log::Info("AAAAA GetObjectsByPackedName, result added ", o->ID, " ");
    }
    std::stable_sort(result.begin(), result.end(),
                     [](const ObjectDataPtr& a, const ObjectDataPtr& b) { return a->ID < b->ID; });
    for (const auto& o : result)
        engine::Log::Info("AAAAA GetObjectsByPackedName, result sorted ", o->ID, " ");
    if (n > 0) {
        engine::Log::Info(engine::Text::Format(
            "AAAAA GetObjectsByPackedName: {0}, numberOfObjects1: {1}, _listObject {2}, result: {3} ",
            packName, n, _listObject.size(), result.size()));
        if (n < static_cast<int>(result.size())) {
            result.resize(static_cast<size_t>(n));
            engine::Log::Info(engine::Text::Format(
                "AAAAA GetObjectsByPackedName: {0}, numberOfObjects2: {1}, _listObject {2}, result: {3} ",
                packName, n, _listObject.size(), result.size()));
            return result;
        }
    }
    engine::Log::Info(
        engine::Text::Format("AAAAA GetObjectsByPackedName: {0}, _listObject {1}, result: {2} ",
                             packName, _listObject.size(), result.size()));
    return result;
}

ObjectDataPtr ObjectDataModel::GetObjectByUniqueID(const std::string& uniqueId) const {
    auto it = dictObject.find(uniqueId);
    return it == dictObject.end() ? nullptr : it->second;
}

ObjectDataPtr ObjectDataModel::GetObjectByFindID(const std::string& name) const {
    for (const auto& o : _listObject)
        if (engine::Text::EqualsIgnoreCase(o->ID, name)) return o;
    return nullptr;
}

const ObjectDataList& ObjectDataModel::GetObjectsByTag(const ObjectTag& tag) {
    static const ObjectDataList kNone;
    if (tag.kind == ObjectTagKind::Other) return kNone;
    auto cached = _queryDict.find(tag);
    if (cached != _queryDict.end()) return cached->second;
    ObjectDataList list;
    for (const auto& o : _listObject) {
        bool match = false;
        switch (tag.kind) {
            case ObjectTagKind::Rarity: match = static_cast<int>(o->Rarity) == tag.value; break;
            case ObjectTagKind::Color:
                match = std::find(o->Color.begin(), o->Color.end(),
                                  static_cast<ObjectColor>(tag.value)) != o->Color.end();
                break;
            case ObjectTagKind::Category:
                match = std::find(o->Category.begin(), o->Category.end(),
                                  static_cast<ObjectCategory>(tag.value)) != o->Category.end();
                break;
            case ObjectTagKind::Other: break;
        }
        if (match) list.push_back(o);
    }
    return _queryDict.emplace(tag, std::move(list)).first->second;
}

ObjectDataList ObjectDataModel::GetObjectsByEnum(const ObjectTag& tag, bool includeSpecialObject) {
    ObjectDataList out;
    for (const auto& o : GetObjectsByTag(tag)) {
        if (!NewPackController::HaveUnlockedPack(o->PackID)) continue;
        if (!includeSpecialObject) {
            bool real = std::any_of(o->Category.begin(), o->Category.end(), [](ObjectCategory c) {
                ObjectTag t(c);
                return std::none_of(std::begin(ExcludeObjectWithTag),
                                    std::end(ExcludeObjectWithTag),
                                    [&](const ObjectTag& e) { return e == t; });
            });
            if (!real) continue;
        }
        out.push_back(o);
    }
    return out;
}

ObjectDataList ObjectDataModel::GetObjectsSimilarWithInputObj(const ObjectDataList& list,
                                                              int index) {
    ObjectDataList out;
    if (index < 0 || index >= static_cast<int>(list.size()) || !list[static_cast<size_t>(index)])
        return out;
    const auto& t = *list[static_cast<size_t>(index)];
    for (auto c : t.Category) {
        auto part = GetObjectsByEnum(ObjectTag(c), false);
        out.insert(out.end(), part.begin(), part.end());
    }
    for (auto c : t.Color) {
        auto part = GetObjectsByEnum(ObjectTag(c), false);
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

}  // namespace DataTable
