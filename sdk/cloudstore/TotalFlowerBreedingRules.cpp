/*
 * Decides whether a client's write to the shared flowers is allowed, returning a refusal text or
 * nothing. CommitWrite judges a write of a transaction and Access a plain one; both compare the
 * request with what LocalDocumentStore holds at that moment. The stored Count ties the two
 * transaction writes together: a flower is accepted only at Count + 1, and the Count rises only
 * once that flower can be read, so the flower has to be written first. A finished picture is then
 * marked through Access, which looks for the file in LocalCloudFileStore.
 */
#include "sdk/cloudstore/TotalFlowerBreedingRules.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Utf8.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"
#include "sdk/cloudstore/LocalDocumentStore.h"

namespace sdk::backend {

namespace {

using nlohmann::json;

// "TotalFlower/{genre}/Flowers" → genre; none for any other path.
std::optional<std::string> GenreOfFlowers(const std::string& collection) {
    const std::string head = std::string(kTotalFlowerCollection) + "/";
    const std::string tail = std::string("/") + kFlowersSubCollection;
    // The length test leaves at least one byte for the genre. Without it "TotalFlower/Flowers" (19
    // bytes) would match both the 12 of head and the 8 of tail by sharing a slash, and the
    // subtraction below would wrap. "TotalFlower/A_B/Flowers" has 23 bytes, leaving 3 for "A_B". A
    // deeper path fails in ValidGenre, which refuses a slash.
    if (collection.size() <= head.size() + tail.size() || collection.rfind(head, 0) != 0 ||
        collection.compare(collection.size() - tail.size(), tail.size(), tail) != 0)
        return std::nullopt;
    std::string genre =
        collection.substr(head.size(), collection.size() - head.size() - tail.size());
    if (!ValidGenre(genre)) return std::nullopt;
    return genre;
}

// A genre without a document, or whose Count is no integer, counts as 0, so its first flower gets
// order 1.
int StoredCount(const std::string& genre) {
    const auto doc = LocalDocumentStore::Shared().Read(kTotalFlowerCollection, genre);
    if (!doc) return 0;
    const auto it = doc->find("Count");
    return it != doc->end() && it->is_number_integer() ? it->get<int>() : 0;
}

bool IsInt(const json& fields, const char* key, int value) {
    const auto it = fields.find(key);
    return it != fields.end() && it->is_number_integer() && it->get<int64_t>() == value;
}

bool ImageStored(const std::string& genre, int order) {
    auto& files = LocalCloudFileStore::Shared();
    std::filesystem::path p;
    return LocalCloudFileStore::Resolve(
               {files.DefaultBucket(), std::string("/") + kMergedFlowersFolder + "/" + genre + "_" +
                                           std::to_string(order) + ".jpg"},
               p) &&
           engine::Files::Exists(p);
}

std::optional<std::string> CommitWrite(const TransactionWrite& w) {
    if (w.caller.empty()) return "sign in first";
    const json& fields = *w.fields;
    if (w.collection == kTotalFlowerCollection) {
        if (!ValidGenre(w.id)) return "a genre is two branch names joined by _";
        // With a stored Count of 4 this write must carry 5, and Flowers/5 must already be
        // readable.
        const int count = StoredCount(w.id);
        if (fields.size() != 2 || fields.value("Genre", json()) != w.id ||
            !IsInt(fields, "Count", count + 1))
            return "Count grows by one, with the genre's own name";
        const auto flower = LocalDocumentStore::Shared().Read(
            std::string(kTotalFlowerCollection) + "/" + w.id + "/" + kFlowersSubCollection,
            std::to_string(count + 1));
        if (!flower) return "the new order's flower comes first";
        return std::nullopt;
    }
    const auto genre = GenreOfFlowers(w.collection);
    if (!genre) return "no such shared flower collection";
    const auto order = OrderOfId(w.id);
    if (!order) return "a flower is named by its order";
    if (*w.before) return "a flower record is made once";
    if (*order != StoredCount(*genre) + 1) return "only the genre's next order is made";
    const json expected = {{"Genre", *genre}, {"Order", *order}, {"ImageAvailable", false}};
    json given = fields;
    // An unset file id may be sent as null or empty text and is dropped before the comparison; a
    // real id stays in and makes the two differ.
    if (const auto id = given.find("TelegramFileId");
        id != given.end() && (id->is_null() || (id->is_string() && id->get<std::string>().empty())))
        given.erase(id);
    if (given != expected) return "a new flower is {Genre, Order, ImageAvailable false}";
    return std::nullopt;
}

std::optional<std::string> Access(const DocumentAccess& a) {
    if (a.caller.empty()) return "sign in first";
    switch (a.kind) {
        case DocumentAccess::Kind::Read:
        case DocumentAccess::Kind::List: return std::nullopt;
        case DocumentAccess::Kind::Create:
        case DocumentAccess::Kind::Delete: return "the shared flowers are made by breeding only";
        case DocumentAccess::Kind::Write: break;
    }
    const auto genre = GenreOfFlowers(a.collection);
    const auto order = OrderOfId(a.id);
    // Without a flower path this is a write to a genre document or elsewhere, refused here so that
    // a Count cannot move outside CommitWrite.
    if (!genre || !order || !a.fields) return "genres change only in a breeding's transaction";
    const auto stored = LocalDocumentStore::Shared().Read(a.collection, a.id);
    if (!stored) return "no such flower";
    const json& fields = *a.fields;
    if (fields.size() == 1 && fields.contains("TelegramFileId")) {
        const json& id = fields["TelegramFileId"];
        if (!id.is_string() || id.get<std::string>().empty() ||
            id.get<std::string>().size() > kMaxFileIdBytes ||
            !engine::Utf8::Valid(id.get<std::string>()))
            return "TelegramFileId must be a short non-empty UTF-8 text";
        return std::nullopt;
    }
    // The whole record again, with ImageAvailable turned true once the picture is stored.
    for (const auto& [key, value] : fields.items()) {
        if (key == "ImageAvailable") {
            if (value != true) return "ImageAvailable only turns true";
            continue;
        }
        const auto it = stored->find(key);
        // A missing stored file id equals a sent null or empty one. Once an id is stored, sending
        // null here is a change and is refused.
        const bool same = it != stored->end()
                              ? *it == value
                              : key == "TelegramFileId" && (value.is_null() || value == "");
        if (!same) return "only ImageAvailable or TelegramFileId of a flower may change";
    }
    // The file is looked for only when the flag changes; a record already true can be sent again
    // without it.
    if (fields.value("ImageAvailable", json()) == true &&
        stored->value("ImageAvailable", json()) != true && !ImageStored(*genre, *order))
        return "the flower's picture is not stored yet";
    return std::nullopt;
}

}  // namespace

bool ValidGenre(const std::string& genre) {
    // For "A_B" cut is 1 and both sides hold a byte; "_B" and "A_" fail. The slash is refused
    // because the genre becomes a single segment of a document path and part of a file name.
    const auto cut = genre.find('_');
    return genre.size() <= 128 && cut != std::string::npos && cut > 0 && cut + 1 < genre.size() &&
           genre.find('_', cut + 1) == std::string::npos && genre.find('#') == std::string::npos &&
           genre.find('/') == std::string::npos && engine::Utf8::Valid(genre);
}

std::optional<int> OrderOfId(const std::string& id) {
    // Nine digits at most keep n within an int (999999999), and refusing a leading zero gives each
    // order a single id, the one std::to_string writes.
    if (id.empty() || id.size() > 9 || id[0] == '0') return std::nullopt;
    int n = 0;
    for (char c : id) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

CommitRule TotalFlowerCommitRule() { return CommitWrite; }

DocumentRule TotalFlowerBreedingRule() { return {Access, nullptr}; }

}  // namespace sdk::backend
