/*
 * Splits an address into bucket and path, picks out a reference's last path segment, and hands
 * access to the installed store over to the slot this interface shares with LocalCloudFileStore.
 */
#include "sdk/cloudstore/ICloudFileStore.h"

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/cloudstore/LocalCloudFileStore.h"

namespace sdk {
namespace {
// The slot LocalCloudFileStore::Shared reads too.
using Slot = ServiceSlot<ICloudFileStore, LocalCloudFileStore>;
}  // namespace

std::string StorageReference::Name() const {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ICloudFileStore::GetReferenceFromUrl(const std::string& url, StorageReference& out) {
    auto scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    auto rest = url.substr(scheme + 3);
    auto slash = rest.find('/');
    out.bucket = rest.substr(0, slash);
    out.path = slash == std::string::npos ? "" : rest.substr(slash + 1);
    return !out.bucket.empty();
}

ICloudFileStore& ICloudFileStore::Current() { return Slot::Current(); }

void ICloudFileStore::Install(std::shared_ptr<ICloudFileStore> store) {
    Slot::Install(std::move(store));
}

}  // namespace sdk
