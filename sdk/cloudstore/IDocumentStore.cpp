/*
 * Counts a collection by running a query without steps, and hands access to the installed store
 * over to the slot shared with LocalDocumentStore.
 */
#include "sdk/cloudstore/IDocumentStore.h"

#include "sdk/cloud/ServiceSlot.h"
#include "sdk/cloudstore/LocalDocumentStore.h"

namespace sdk {
namespace {
// The slot LocalDocumentStore::Shared reads too.
using Slot = ServiceSlot<IDocumentStore, LocalDocumentStore>;
}  // namespace

void IDocumentStore::Count(const std::string& collection,
                           std::function<void(bool ok, std::string error, int64_t count)> done) {
    // Moving done into the handler keeps it alive until the answer comes.
    Query(collection, {}, [done = std::move(done)](QueryResult r) {
        if (done) done(r.ok, r.error, static_cast<int64_t>(r.documents.size()));
    });
}

IDocumentStore& IDocumentStore::Current() { return Slot::Current(); }

void IDocumentStore::Install(std::shared_ptr<IDocumentStore> store) {
    Slot::Install(std::move(store));
}

}  // namespace sdk
