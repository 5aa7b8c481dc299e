/*
 * Decides who may reach the merge mode's documents. The three checks share one convention: a
 * returned text refuses the access and is its reason, while none allows it. The two per-player
 * collections compare the document id with the caller's id, and the shared flowers are judged by
 * the kind of access and the fields written. The functions at the end wrap each check in a
 * DocumentRule, which takes effect once it is set on a store with SetRule.
 */
#include "sdk/cloudstore/MergeRules.h"

#include "engine/core/Utf8.h"

namespace sdk::backend {
namespace {

using nlohmann::json;

std::optional<std::string> UserFlowerAccess(const DocumentAccess& a) {
    // A rule also governs the sub-collections below its collection, so a deeper path arrives here
    // too and is refused.
    if (a.collection != kUserFlowerCollection) return "no access to the albums' sub-collections";
    if (a.caller.empty()) return "sign in first";
    switch (a.kind) {
        case DocumentAccess::Kind::List: return "albums are read one by one";
        case DocumentAccess::Kind::Create: return "albums are named by their player";
        case DocumentAccess::Kind::Read:
        case DocumentAccess::Kind::Delete:
            if (a.id != a.caller) return "only the owner reaches its album";
            return std::nullopt;
        case DocumentAccess::Kind::Write: {
            if (a.id != a.caller) return "only the owner writes its album";
            if (!a.fields) return std::nullopt;
            auto it = a.fields->find("UserId");
            // Absence is allowed, but a value of another type is not: player "p1" may leave UserId
            // out, while "p2" or the number 7 is refused.
            if (it != a.fields->end() && !(it->is_string() && it->get<std::string>() == a.caller))
                return "UserId must be the owner's own id";
            return std::nullopt;
        }
    }
    return "unknown access";
}

std::optional<std::string> TotalFlowerAccess(const DocumentAccess& a) {
    if (a.caller.empty()) return "sign in first";
    switch (a.kind) {
        case DocumentAccess::Kind::Read:
        case DocumentAccess::Kind::List: return std::nullopt;
        case DocumentAccess::Kind::Create:
        case DocumentAccess::Kind::Delete: return "the shared flowers are the server's to make";
        case DocumentAccess::Kind::Write: {
            // One entry that is also this key means nothing else can ride along. It also
            // guarantees that the lookup below finds the key.
            if (!a.fields || a.fields->size() != 1 || !a.fields->contains("TelegramFileId"))
                return "only TelegramFileId of a shared flower may be written";
            const json& id = (*a.fields)["TelegramFileId"];
            if (!id.is_string() || id.get<std::string>().empty())
                return "TelegramFileId must be a non-empty text";
            const std::string& text = id.get_ref<const std::string&>();
            // The limit counts bytes, not characters: 85 three-byte characters (255 bytes) fit, 86
            // (258) do not.
            if (text.size() > kMaxFileIdBytes || !engine::Utf8::Valid(text))
                return "TelegramFileId is too long or not UTF-8";
            return std::nullopt;
        }
    }
    return "unknown access";
}

std::optional<std::string> MergeOtherInfoAccess(const DocumentAccess& a) {
    if (a.collection != kMergeOtherInfoCollection)
        return "no access to the merge states' sub-collections";
    if (a.caller.empty()) return "sign in first";
    switch (a.kind) {
        case DocumentAccess::Kind::List: return "merge states are read one by one";
        case DocumentAccess::Kind::Create: return "merge states are named by their player";
        case DocumentAccess::Kind::Read:
        case DocumentAccess::Kind::Write:
        case DocumentAccess::Kind::Delete:
            // Unlike an album, the written fields are not inspected; the id alone decides.
            if (a.id != a.caller) return "only the owner reaches its merge state";
            return std::nullopt;
    }
    return "unknown access";
}

}  // namespace

DocumentRule MergeOtherInfoRule() { return {MergeOtherInfoAccess, nullptr}; }

DocumentRule UserFlowerRule() { return {UserFlowerAccess, nullptr}; }

DocumentRule TotalFlowerRule() { return {TotalFlowerAccess, nullptr}; }

}  // namespace sdk::backend
