/*
 * Answers questions about an object's members by scanning the list its type declares. The public
 * calls share one search and try fields before properties, so a field hides a property of the same
 * name.
 */
#include "game/postbid/core/ReflectionHelper.h"

namespace QvxSDK::PostBidSDK {

const std::vector<MemberInfo>& Reflectable::Members() const {
    static const std::vector<MemberInfo> none;
    return none;
}

namespace {
// A field of the name first, then a property: as a lookup by name would find them.
const MemberInfo* Find(const Reflectable* object, const std::string& name, bool field) {
    // The first match wins, and the pointer leads into the type's own member list, so nothing is
    // copied.
    for (const auto& m : object->Members())
        if (m.name == name && m.isField == field && (field || m.isPublic)) return &m;
    return nullptr;
}
}  // namespace

bool ReflectionHelper::HasFieldOrProperty(const Reflectable* object, const std::string& name) {
    if (!object || name.empty()) return false;
    return Find(object, name, true) || Find(object, name, false);
}

std::optional<std::string> ReflectionHelper::GetValue(const Reflectable* object,
                                                      const std::string& name) {
    if (!object || name.empty()) return std::nullopt;
    // A field without a reader does not end the lookup; a public property of the same name is
    // tried next.
    if (const auto* f = Find(object, name, true); f && f->get) return f->get(object);
    if (const auto* p = Find(object, name, false); p && p->get) return p->get(object);
    return std::nullopt;
}

bool ReflectionHelper::SetValue(Reflectable* object, const std::string& name,
                                const std::optional<std::string>& value) {
    if (!object || name.empty()) return false;
    // Fields come first here too; a read-only field falls through to a writable property of that
    // name.
    for (bool field : {true, false}) {
        if (const auto* m = Find(object, name, field); m && m->set) {
            m->set(object, value);
            return true;
        }
    }
    return false;
}

}  // namespace QvxSDK::PostBidSDK
