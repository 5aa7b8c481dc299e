#pragma once
// Members looked up by name. A record type that should answer declares its members once, per
// type (name, whether it is a field or a property, how to read and write it); a type that
// declares none has none.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QvxSDK::PostBidSDK {

struct MemberInfo {
    std::string name;
    bool isField = true;   // a field (public or not) or else a property
    bool isPublic = true;  // properties count only when public
    // Reading gives the value as text, none when it holds none; writing is absent when the
    // member is read-only.
    std::function<std::optional<std::string>(const void* object)> get;
    std::function<void(void* object, const std::optional<std::string>& value)> set;
};

class Reflectable {
public:
    virtual ~Reflectable() = default;
    // The members of the object's own type (the same list for every object of the type).
    virtual const std::vector<MemberInfo>& Members() const;
};

class ReflectionHelper {
public:
    // False for no object or an empty name; true for an instance field of that name, or a public
    // instance property.
    static bool HasFieldOrProperty(const Reflectable* object, const std::string& name);
    // The field's value, else a readable property's, else none.
    static std::optional<std::string> GetValue(const Reflectable* object, const std::string& name);
    // Sets a writable field, else a writable property; false when neither exists.
    static bool SetValue(Reflectable* object, const std::string& name,
                         const std::optional<std::string>& value);
};

}  // namespace QvxSDK::PostBidSDK
