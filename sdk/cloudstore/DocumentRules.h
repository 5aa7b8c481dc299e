#pragma once
// The server's access rules of the local document store, one per top-level collection.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/cloudstore/DocumentValue.h"

namespace sdk {

// What a call asks of a collection, as the server's access rules see it: the caller is the
// signed-in session's user (empty when nobody is signed in), never anything the call says.
struct DocumentAccess {
    enum class Kind { Read, Write, Create, Delete, List } kind = Kind::Read;
    std::string caller;
    std::string collection;
    std::string id;                                 // empty for List
    const nlohmann::json* fields = nullptr;         // Write and Create
    const std::vector<QueryStep>* steps = nullptr;  // List
};

// The access rule of one top-level collection: allow answers a refusal's reason or none;
// redact may take fields out of each document a caller reads.
struct DocumentRule {
    std::function<std::optional<std::string>(const DocumentAccess&)> allow;
    std::function<void(const std::string& caller, DocumentSnapshot&)> redact;
};

}  // namespace sdk
