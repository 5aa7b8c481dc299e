#include "game/social/services/FirestoreManager.h"

#include <memory>

#include "game/core/base/MainThreadDispatcher.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/SocialCommon.h"

namespace {

// An answer of the database, read by the routine that waits for it.
template <class T>
struct Pending {
    bool done = false;
    T value{};
};

void Answer(const FirestoreManager::Callback& callback, FirestoreQueryResult r) {
    if (callback) callback(std::move(r));
}

void Failed(const char* routine, const std::string& error,
            const FirestoreManager::Callback& callback) {
    Logger::LogError(std::string(routine) + " encountered an error: " + error);
    Answer(callback, {});
}

struct WriteAnswer {
    bool ok = false;
    std::string error;
    std::string id;
};

}  // namespace

void ListenerRegistration::Stop() {
    if (live_ && *live_) sdk::IDocumentStore::Current().StopListening(id_);
    if (live_) *live_ = false;
    id_ = 0;
}

void FirestoreManager::Awake() {
    SetInstance(this);
    sdk::IDocumentStore::Current().SetPersistence(Persistence);
}

void FirestoreManager::Start() { sdk::IDocumentStore::Current().SetPersistence(Persistence); }

bool FirestoreManager::CheckInitialized(const Callback& callback) {
    if (FirebaseManager::IsInitialized()) return true;
    Logger::LogError("FirestoreManager: Please wait to Firebase App initiatlized.");
    Answer(callback, {});
    return false;
}

std::vector<sdk::QueryStep> FirestoreManager::CreateQuery(
    const std::vector<FirestoreQueryParameter>& parameters) {
    static const std::pair<const char*, sdk::WhereOp> kWheres[] = {
        {FirestoreQueryMethod::EQUAL, sdk::WhereOp::Equal},
        {FirestoreQueryMethod::NOT_EQUAL, sdk::WhereOp::NotEqual},
        {FirestoreQueryMethod::GREATER, sdk::WhereOp::Greater},
        {FirestoreQueryMethod::GREATER_OR_EQUAL, sdk::WhereOp::GreaterOrEqual},
        {FirestoreQueryMethod::LESS, sdk::WhereOp::Less},
        {FirestoreQueryMethod::LESS_OR_EQUAL, sdk::WhereOp::LessOrEqual},
    };
    std::vector<sdk::QueryStep> steps;
    for (const auto& p : parameters) {
        bool where = false;
        for (const auto& [name, op] : kWheres) {
            if (p.Method != name) continue;
            where = true;
            if (p.Value.is_array() && p.Value.size() == 2 && p.Value[0].is_string())
                steps.push_back(
                    sdk::QueryStep::Where(p.Value[0].get<std::string>(), op, p.Value[1]));
        }
        if (where) continue;
        if ((p.Method == FirestoreQueryMethod::ORDER_ASCENDING ||
             p.Method == FirestoreQueryMethod::ORDER_DESCENDING) &&
            p.Value.is_string()) {
            steps.push_back(sdk::QueryStep::OrderBy(
                p.Value.get<std::string>(), p.Method == FirestoreQueryMethod::ORDER_DESCENDING));
        } else if (p.Method == FirestoreQueryMethod::LIMIT && p.Value.is_number_integer()) {
            steps.push_back(sdk::QueryStep::Limit(p.Value.get<int>()));
        } else if (p.Method == FirestoreQueryMethod::START_AFTER && p.After) {
            steps.push_back(sdk::QueryStep::StartAfter(*p.After));
        }
    }
    return steps;
}

// ---- the operations ---------------------------------------------------------------------------

void FirestoreManager::CreateData(const std::string& collection, const nlohmann::json& data,
                                  Callback callback) {
    if (!CheckInitialized(callback)) return;
    StartRoutine(OnCreateData(collection, data, std::move(callback)));
}

void FirestoreManager::UpdateData(const std::string& collection, const std::string& document,
                                  const nlohmann::json& data, Callback callback) {
    if (!CheckInitialized(callback)) return;
    StartRoutine(OnUpdateData(collection, document, data, std::move(callback)));
}

void FirestoreManager::GetData(const std::string& collection, const std::string& document,
                               Callback callback) {
    if (!CheckInitialized(callback)) return;
    GetArgs args;
    args.collection = collection;
    args.document = document;
    StartRoutine(OnGetData(std::move(args), std::move(callback)));
}

void FirestoreManager::GetData(const std::optional<DocumentReference>& reference,
                               Callback callback) {
    if (!CheckInitialized(callback)) return;
    GetArgs args;
    args.hasReference = true;
    args.reference = reference;
    StartRoutine(OnGetData(std::move(args), std::move(callback)));
}

void FirestoreManager::QueryData(const std::string& collection,
                                 const std::vector<FirestoreQueryParameter>& parameters,
                                 Callback callback) {
    if (!CheckInitialized(callback)) return;
    StartRoutine(OnQueryData(collection, CreateQuery(parameters), std::move(callback)));
}

void FirestoreManager::DeleteData(const std::string& collection, const std::string& document,
                                  Callback callback) {
    if (!CheckInitialized(callback)) return;
    StartRoutine(OnDeleteData(collection, document, std::move(callback)));
}

ListenerRegistration FirestoreManager::ListenData(
    const std::string& collection, const std::vector<FirestoreQueryParameter>& parameters,
    std::function<void(std::vector<sdk::DocumentSnapshot>)> callback) {
    auto live = std::make_shared<bool>(true);
    const int id = sdk::IDocumentStore::Current().Listen(
        collection, CreateQuery(parameters), [callback, live](sdk::QueryResult r) {
            if (!r.ok || !callback || !*live) return;
            // Deliveries reach game state through the main-thread queue, like every answer.
            MainThreadDispatcher::instance();
            MainThreadDispatcher::Enqueue([callback, live, docs = std::move(r.documents)] {
                if (*live) callback(docs);
            });
        });
    return ListenerRegistration(id, live);
}

// ---- the routines -----------------------------------------------------------------------------

engine::Routine FirestoreManager::OnCreateData(std::string collection, nlohmann::json data,
                                               Callback callback) {
    auto task = std::make_shared<Pending<WriteAnswer>>();
    sdk::IDocumentStore::Current().Add(collection, data,
                                       [task](bool ok, std::string error, std::string id) {
                                           task->value = {ok, std::move(error), std::move(id)};
                                           task->done = true;
                                       });
    auto done = [task] { return task->done; };
    co_await engine::Wait::Until(done);
    if (!task->value.ok) co_return Failed("OnCreateData", task->value.error, callback);
    FirestoreQueryResult r;
    r.Success = true;
    r.DocReference = DocumentReference{collection, task->value.id};
    Answer(callback, std::move(r));
}

engine::Routine FirestoreManager::OnUpdateData(std::string collection, std::string document,
                                               nlohmann::json data, Callback callback) {
    auto task = std::make_shared<Pending<WriteAnswer>>();
    sdk::IDocumentStore::Current().Merge(collection, document, data,
                                         [task](bool ok, std::string error) {
                                             task->value = {ok, std::move(error), ""};
                                             task->done = true;
                                         });
    auto done = [task] { return task->done; };
    co_await engine::Wait::Until(done);
    if (!task->value.ok) co_return Failed("OnUpdateData", task->value.error, callback);
    FirestoreQueryResult r;
    r.Success = true;
    r.DocReference = DocumentReference{collection, document};
    Answer(callback, std::move(r));
}

engine::Routine FirestoreManager::OnGetData(GetArgs args, Callback callback) {
    std::optional<DocumentReference> ref;
    if (args.hasReference)
        ref = args.reference;
    else if (args.collection && args.document)
        ref = DocumentReference{*args.collection, *args.document};
    if (!ref) co_return Answer(callback, {});
    auto task = std::make_shared<Pending<sdk::DocumentResult>>();
    sdk::IDocumentStore::Current().Get(ref->collection, ref->id, [task](sdk::DocumentResult r) {
        task->value = std::move(r);
        task->done = true;
    });
    auto done = [task] { return task->done; };
    co_await engine::Wait::Until(done);
    if (!task->value.ok) co_return Failed("OnGetData", task->value.error, callback);
    FirestoreQueryResult r;
    r.Success = true;
    if (task->value.document)
        r.DocSnapshot = sdk::DocumentSnapshot{ref->collection, ref->id, *task->value.document};
    Answer(callback, std::move(r));
}

engine::Routine FirestoreManager::OnQueryData(std::string collection,
                                              std::vector<sdk::QueryStep> steps,
                                              Callback callback) {
    auto task = std::make_shared<Pending<sdk::QueryResult>>();
    sdk::IDocumentStore::Current().Query(collection, steps, [task](sdk::QueryResult r) {
        task->value = std::move(r);
        task->done = true;
    });
    auto done = [task] { return task->done; };
    co_await engine::Wait::Until(done);
    if (!task->value.ok) co_return Failed("OnQueryData", task->value.error, callback);
    FirestoreQueryResult r;
    r.Success = true;
    r.Query = std::move(task->value.documents);
    Answer(callback, std::move(r));
}

engine::Routine FirestoreManager::OnDeleteData(std::string collection, std::string document,
                                               Callback callback) {
    auto task = std::make_shared<Pending<WriteAnswer>>();
    sdk::IDocumentStore::Current().Delete(collection, document, [task](bool ok, std::string error) {
        task->value = {ok, std::move(error), ""};
        task->done = true;
    });
    auto done = [task] { return task->done; };
    co_await engine::Wait::Until(done);
    if (!task->value.ok) co_return Failed("OnDeleteData", task->value.error, callback);
    FirestoreQueryResult r;
    r.Success = true;
    Answer(callback, std::move(r));
}
