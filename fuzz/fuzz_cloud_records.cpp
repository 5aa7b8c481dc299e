// A record of the embedded cloud database (CBOR, as another device or a damaged disk may leave
// it): the reader never crashes or recurses without bound, answers a value within the depth
// limit or nothing, refuses no small record the plain decoder reads, what it reads writes back
// and reads the same, and the document store reads the record through the same reader (a direct
// read, a listing and a client's read that the device keeps).
#include <sqlite3.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Files.h"
#include "sdk/cloud/CloudDatabase.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "sdk/cloud/RecordLimits.h"
#include "sdk/cloudstore/LocalDocumentStore.h"

namespace {

// Stores the bytes as the record "doc" User/fuzz, past every check of the stand-in.
void Plant(const uint8_t* data, size_t size) {
    static sqlite3* db = nullptr;
    static sqlite3_stmt* put = nullptr;
    if (!db) {
        sdk::CloudDatabase::Shared().Get("doc", "User", "none");  // creates the schema
        const auto path = engine::Files::InData(sdk::CloudDatabase::kFileName).string();
        fuzz::Check(sqlite3_open(path.c_str(), &db) == SQLITE_OK, "cannot open the database");
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        fuzz::Check(sqlite3_prepare_v2(db,
                                       "INSERT OR REPLACE INTO records (space, grp, key, value) "
                                       "VALUES ('doc', 'User', 'fuzz', ?1)",
                                       -1, &put, nullptr) == SQLITE_OK,
                    "cannot prepare the write");
    }
    sqlite3_reset(put);
    sqlite3_bind_blob(put, 1, size ? data : reinterpret_cast<const uint8_t*>(""),
                      static_cast<int>(size), SQLITE_TRANSIENT);
    fuzz::Check(sqlite3_step(put) == SQLITE_DONE, "cannot plant the record");
}

// Equal values, NaN included (compared by their encoding).
bool Same(const nlohmann::json& a, const nlohmann::json& b) {
    return nlohmann::json::to_cbor(a) == nlohmann::json::to_cbor(b);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Init();
    const auto decoded = sdk::record::Decode(data, size);
    if (decoded) {
        fuzz::Check(sdk::record::DepthWithin(*decoded), "a decoded record is nested too deeply");
        fuzz::Check(sdk::record::CborWithin(data, size), "decoded bytes the walk refuses");
        // What it reads writes back and reads the same.
        const auto again = nlohmann::json::to_cbor(*decoded);
        const auto reread = sdk::record::Decode(again.data(), again.size());
        fuzz::Check(reread && Same(*reread, *decoded), "a record does not read back the same");
    }
    // Every level takes a byte, so a short record cannot be deep: the plain decoder is safe on
    // it, and what it reads the walk must not refuse.
    if (size <= sdk::record::kMaxDepth) {
        nlohmann::json plain(nlohmann::json::value_t::discarded);
        try {
            plain = nlohmann::json::from_cbor(data, data + size, true, false);
        } catch (const nlohmann::json::exception&) {
            // Refused by throwing, which the store's reader never lets out.
        }
        if (!plain.is_discarded())
            fuzz::Check(decoded && Same(*decoded, plain),
                        "the walk refuses a record the decoder reads");
    }

    Plant(data, size);
    auto& store = sdk::LocalDocumentStore::Shared();
    const auto read = store.Read("User", "fuzz");
    const bool document = decoded && decoded->is_object();
    fuzz::Check(read.has_value() == document, "the store reads other than the reader");
    if (read) fuzz::Check(Same(*read, *decoded), "the store reads another value");
    bool listed = false;
    for (const auto& d : store.ReadAll("User")) listed = listed || d.id == "fuzz";
    fuzz::Check(listed == document, "the listing differs from the reader");

    // A client's read, kept on the device as it answers.
    store.SetPersistence(true);
    sdk::LocalCloudAuth::Shared().SetSignedInUser("reader");
    bool answered = false;
    store.Get("User", "fuzz", [&](sdk::DocumentResult r) {
        answered = true;
        fuzz::Check(r.ok, "a client's read of a stored record failed");
        fuzz::Check(r.document.has_value() == document, "a client's read differs");
    });
    fuzz::Step();
    fuzz::Step();
    fuzz::Check(answered, "a client's read never answered");
    return 0;
}
