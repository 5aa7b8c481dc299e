#pragma once
// The merge mode's door to the cloud document store. Each call first waits until the cloud
// backend is ready (its dependency check, once), then answers on a later frame, on the main
// loop. Records pass as JSON objects; a read converts the stored document on the main thread.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Json.h"

namespace MergeGame::Cloud {

class FireStoreWrapper {
public:
    // ok false: the read failed; ok true with no record: the document does not exist.
    using ReadDone = std::function<void(bool ok, std::optional<engine::JsonValue> record,
                                        const std::string& error)>;
    using WriteDone = std::function<void(bool ok, const std::string& idOrError)>;

    static void ReadDocument(const std::string& collection, const std::string& document,
                             ReadDone done);
    // overwrite: replace the document wholly; otherwise merge into it. Answers the id.
    static void SetDocument(const std::string& collection, const engine::JsonValue& record,
                            const std::string& id, bool overwrite, WriteDone done);
    // One field of an existing document; a missing document fails.
    static void UpdateDocumentField(const std::string& collection, const std::string& document,
                                    const std::string& field, const engine::JsonValue& value,
                                    WriteDone done);
};

}  // namespace MergeGame::Cloud
