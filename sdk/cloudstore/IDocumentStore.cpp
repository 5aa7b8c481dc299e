#include "sdk/cloudstore/IDocumentStore.h"

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/cloudstore/LocalDocumentStore.h"

namespace sdk {
namespace {
// The slot LocalDocumentStore::Shared reads too.
using Slot = ServiceSlot<IDocumentStore, LocalDocumentStore>;
}  // namespace

IDocumentStore& IDocumentStore::Current() { return Slot::Current(); }

void IDocumentStore::Install(std::shared_ptr<IDocumentStore> store) {
    Slot::Install(std::move(store));
}

}  // namespace sdk
