#pragma once
// Every tile type of the tile type table, and the questions the game asks about them: by
// pack, by identity, and the unlocked types that carry a tag.
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "game/level/content/ObjectData.h"

namespace DataTable {

using ObjectDataPtr = std::shared_ptr<const ObjectData>;
using ObjectDataList = std::vector<ObjectDataPtr>;

class ObjectDataModel {
public:
    static inline const ObjectTag EnumTagExclude[] = {ObjectCategory::Random, ObjectCategory::Null,
                                                      ObjectColor::Null};
    static inline const ObjectTag ExcludeObjectWithTag[] = {
        ObjectCategory::Random, ObjectCategory::Null, ObjectColor::Null};

    // Reads the tile type table once.
    void Init();

    // The pack's types sorted by ID (ordinal), the first n when n > 0.
    ObjectDataList GetObjectsByPackedName(const std::string& packName, int n) const;
    ObjectDataPtr GetObjectByUniqueID(const std::string& uniqueId) const;
    // The first type whose ID equals the name, ignoring letter case.
    ObjectDataPtr GetObjectByFindID(const std::string& name) const;
    // The unlocked non-special types sharing each category, then each colour, of list[index].
    ObjectDataList GetObjectsSimilarWithInputObj(const ObjectDataList& list, int index);
    // Every type carrying the tag, in table order (cached; the same list each time).
    const ObjectDataList& GetObjectsByTag(const ObjectTag& tag);
    // GetObjectsByTag limited to unlocked packs and, unless includeSpecialObject, to types with
    // a real category.
    ObjectDataList GetObjectsByEnum(const ObjectTag& tag, bool includeSpecialObject);

    // The allowed values of ObjectColor or ObjectCategory (without the excluded tags).
    template <class T>
    static std::vector<T> AllowedValues() {
        static_assert(std::is_same_v<T, ObjectColor> || std::is_same_v<T, ObjectCategory>);
        int count = std::is_same_v<T, ObjectColor> ? 21 : 19;
        std::vector<T> out;
        for (int v = 0; v < count; ++v) {
            ObjectTag tag(static_cast<T>(v));
            bool excluded = false;
            for (const auto& e : EnumTagExclude) excluded = excluded || e == tag;
            if (!excluded) out.push_back(static_cast<T>(v));
        }
        return out;
    }
    template <class T>
    static T GetNextEnumValue(int n) {
        auto values = AllowedValues<T>();
        return values[static_cast<size_t>(n) % values.size()];
    }
    template <class T>
    static T GetRandomValue() {
        auto values = AllowedValues<T>();
        return values[static_cast<size_t>(
            engine::Random::Shared().Range(0, static_cast<int>(values.size())))];
    }

    const ObjectDataList& AllObjects() const { return _listObject; }

private:
    ObjectDataList _listObject;
    std::map<std::string, ObjectDataPtr> dictObject;
    std::map<ObjectTag, ObjectDataList> _queryDict;
    bool _initialize = false;
};

}  // namespace DataTable
