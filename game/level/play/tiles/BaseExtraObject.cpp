/*
 * Gives tile attachments their default behaviour and handles both directions of their save record.
 * ToJsonObjectForSave names the owner and the second tile by unique id and clone index;
 * CreateExtraObject turns such a record back into plain values, without creating an object or
 * looking up a tile. The small readers in between replace missing or mistyped values with
 * defaults, so a record is refused only when it is not an object or its type is not recognised.
 */
#include "game/level/play/tiles/BaseExtraObject.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Transform.h"
#include "game/level/content/ObjectData.h"
#include "game/level/play/tiles/DragableObject.h"

void BaseExtraObject::OnFirstSpawn() {
    // The factors come to 0.99, so a local scale of 1 is kept as about 0.99.
    originScale = transform().localScale() * 1.1f * 0.9f;
    IsFirstSpawn = false;
}

bool BaseExtraObject::InitWithOwner(DragableObject* _owner, DragableObject* /*_dependentObject*/) {
    // Set before OnFirstSpawn, so an override of it can already use Owner().
    owner = _owner;
    if (IsFirstSpawn) OnFirstSpawn();
    return true;
}

engine::Routine BaseExtraObject::ActionBeforeDropToHolder(bool /*callFromOwner*/, bool /*isHint*/) {
    co_await engine::Wait::NextFrame();
}

engine::Routine BaseExtraObject::ActionAfterDropToHolder(bool /*callFromOwner*/) {
    co_await engine::Wait::NextFrame();
}

std::optional<nlohmann::ordered_json> BaseExtraObject::ToJsonObjectForSave() const {
    nlohmann::ordered_json record = nlohmann::ordered_json::object();
    record["type"] = ExtraObjectTypeExtensions::ToStringForSave(extraObjectType);
    const DragableObject* own = owner.get();
    if (own && own->ObjectData) record["ownUniqueID"] = own->ObjectData->UniqueID();
    record["ownCloI"] = own ? own->CloneIndex() : -1;
    const DragableObject* dep = dependentObject.get();
    // A second tile without object data writes neither key; CreateExtraObject then reads its id as
    // empty.
    if (dep && dep->ObjectData)
        record["depUniqueID"] = dep->ObjectData->UniqueID();
    else if (!dep)
        record["depI"] = -1;
    record["depCloI"] = dep ? dep->CloneIndex() : -1;
    engine::Log::Info("RestoreGame: Save BaseExtraObject: ", record.dump());
    return record;
}

namespace {

// Missing and null give empty text. A string comes without quotes, the integer 7 as "7", and other
// values as their JSON text.
std::string TextOf(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    return it->dump();
}

// Accepts a number or a number written as text; 2.7 is cut to 2, and whatever cannot be read gives
// -1.
int IntOf(const nlohmann::ordered_json& json, const char* key) {
    auto it = json.find(key);
    if (it == json.end()) return -1;
    if (it->is_number()) return it->get<int>();
    int n = -1;
    if (it->is_string() && engine::Text::ParseInt(it->get<std::string>(), n)) return n;
    return -1;
}

// "x|y|z"; anything with fewer than three parts reads as the origin.
engine::Vec3 VectorOf(const nlohmann::ordered_json& json, const char* key) {
    const auto parts = engine::Text::Split(TextOf(json, key), '|');
    if (parts.size() < 3) return {};
    float v[3] = {0, 0, 0};
    // A part that does not parse becomes 0 on its own: "1|x|3" gives (1, 0, 3).
    for (int i = 0; i < 3; ++i)
        if (!engine::Text::ParseFloat(parts[static_cast<size_t>(i)], v[i])) v[i] = 0;
    return {v[0], v[1], v[2]};
}

}  // namespace

std::optional<BaseExtraObject::SavedRecord> BaseExtraObject::CreateExtraObject(
    const nlohmann::ordered_json& json) {
    if (!json.is_object()) return std::nullopt;
    const auto type = ExtraObjectTypeExtensions::Convert(TextOf(json, "type"));
    if (!type) return std::nullopt;
    SavedRecord record;
    record.type = *type;
    const std::string ownUniqueID = TextOf(json, "ownUniqueID");
    // The presence of a unique id decides which of the two forms the whole record is read in.
    if (!ownUniqueID.empty()) {
        record.owner = {ownUniqueID, IntOf(json, "ownCloI")};
        record.dependent = {TextOf(json, "depUniqueID"), IntOf(json, "depCloI")};
    } else {
        // The older form named tiles by their spawn index.
        if (TextOf(json, "ownerIndex").empty())
            record.owner = {std::to_string(IntOf(json, "ownI")), IntOf(json, "ownCloI")};
        else
            record.owner = {std::to_string(IntOf(json, "ownerIndex")),
                            IntOf(json, "ownerCloneIndex")};
        record.dependent = {std::to_string(IntOf(json, "depI")), IntOf(json, "depCloI")};
    }
    record.localPosAndRot = {VectorOf(json, "localPos"), VectorOf(json, "localRot")};
    return record;
}
