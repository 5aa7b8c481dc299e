/*
 * Runs the ad life cycle of each format. Load turns the configured creatives into a validated pool
 * and asks the native bridge for up to two of them; the events that come back move creatives from
 * in flight to loaded or drop them. HandleNativeEvent finds the format, updates the sets, the
 * status and the active creative, schedules or resets a retry, and last passes the event on to the
 * host's stream. A retry runs TryAutoLoad, which goes through Load again. The free functions share
 * one state record per engine, and Load must have filled a pool before pool creatives can be
 * shown.
 */
#include "game/postbid/crosspromo/NativeRewardedVideo.h"

#include <algorithm>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Random.h"
#include "game/postbid/crosspromo/RemoteConfig.h"

namespace CrossPromotion {
namespace {

using Pool = std::vector<CreativeContext>;

// An id is loaded or in flight, not both: RequestCreativeLoad refuses loaded ids and
// MarkCreativeLoaded moves an id from one set to the other. The active creative is held as a copy
// beside its id, so both maps must change together, which is what MakeActive is for.
struct State {
    std::map<AdFormat, CreativeContext> activeCreatives;
    std::map<AdFormat, AdType> loadAdTypes;
    std::map<AdFormat, std::string> callbackTargets;
    std::map<AdFormat, std::string> callbackMethods;
    std::map<AdFormat, Pool> creativePools;
    std::map<AdFormat, std::set<std::string>> loadedCreativeIdsByFormat;
    std::map<AdFormat, std::set<std::string>> inFlightCreativeIdsByFormat;
    std::map<AdFormat, std::string> activeCreativeIdsByFormat;
    std::map<std::string, AdFormat> creativeToFormat;
    LoadStateTracker loadStateTracker;
    std::optional<std::string> sourceProjectIdOverride;
    std::optional<std::string> sourceAuthIdOverride;  // nothing sets it
    std::optional<std::string> sourceAnalyticsIdOverride;
    engine::Ref<AutoLoadDriver> autoLoadDriver;
    std::unique_ptr<RetryPolicy> retryPolicy;
    std::shared_ptr<INativeRewardedVideoBridge> bridge;
};

State& S() {
    State& s = engine::PerEngine<State>();
    // Created on first access, so code that goes through S() or Bridge() needs no null check.
    if (!s.bridge) s.bridge = std::make_shared<AndroidNativeRewardedVideoBridge>();
    return s;
}

INativeRewardedVideoBridge& Bridge() { return *S().bridge; }

// Returns a reference to the stored value or to the fallback itself, so the fallback must outlive
// the use; the callers pass function statics.
const std::string& Remembered(const std::map<AdFormat, std::string>& m, AdFormat f,
                              const std::string& fallback) {
    const auto it = m.find(f);
    return it == m.end() ? fallback : it->second;
}

std::string CallbackObject(AdFormat f) {
    static const std::string d = NativeRewardedVideo::kDefaultCallbackObject;
    return Remembered(S().callbackTargets, f, d);
}

std::string CallbackMethod(AdFormat f) {
    static const std::string d = NativeRewardedVideo::kDefaultCallbackMethod;
    return Remembered(S().callbackMethods, f, d);
}

AdType LoadAdType(AdFormat f) {
    const auto it = S().loadAdTypes.find(f);
    return it == S().loadAdTypes.end() ? AdType::CrossPromotionAd : it->second;
}

std::string IdOf(const CreativeContext& c) { return c.CreativeId ? *c.CreativeId : ""; }

Pool& PoolOf(AdFormat f) { return S().creativePools[f]; }

// -1 when the id is not in the pool.
int IndexOf(const Pool& pool, const std::string& id) {
    // An empty id counts as absent. Without this it would match a context that has no id, since
    // IdOf gives "" for that one.
    if (id.empty()) return -1;
    for (size_t i = 0; i < pool.size(); ++i)
        if (IdOf(pool[i]) == id) return static_cast<int>(i);
    return -1;
}

std::string ActiveIdOf(AdFormat f) {
    const auto it = S().activeCreativeIdsByFormat.find(f);
    return it == S().activeCreativeIdsByFormat.end() ? "" : it->second;
}

void MakeActive(AdFormat f, const CreativeContext& c) {
    S().activeCreatives[f] = c;
    S().activeCreativeIdsByFormat[f] = IdOf(c);
}

bool IsCreativeReady(AdFormat f, const std::string& id) {
    if (id.empty()) return false;
    const auto& loaded = S().loadedCreativeIdsByFormat[f];
    return loaded.contains(id);
}

bool HasAnyLoadedCreatives(AdFormat f) { return !S().loadedCreativeIdsByFormat[f].empty(); }

// The scheme is compared without regard to case and something must follow it: the bare scheme has
// 8 characters and fails the length test. A next character that opens a path, query, fragment,
// user part or port means that the host is empty. White space, control characters and backslashes
// are refused anywhere, and a missing address fails.
bool IsHttps(const std::optional<std::string>& url) {
    if (!url) return false;
    const std::string& u = *url;
    constexpr std::string_view scheme = "https://";
    if (u.size() <= scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(u[i])) != scheme[i]) return false;
    const char first = u[scheme.size()];
    if (first == '/' || first == '?' || first == '#' || first == '@' || first == ':') return false;
    for (char ch : u)
        if (static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7f || ch == '\\') return false;
    return true;
}

// com.example.game: two or more segments of a letter, then letters, digits or underscores.
bool IsPackageName(const std::optional<std::string>& target) {
    if (!target || target->empty()) return false;
    int segments = 0;
    size_t i = 0;
    const std::string& t = *target;
    // The bound includes size() so that a trailing dot yields an empty segment and fails.
    // "com.game" has segments 0 to 3 and 4 to 8, then i is 9 and the count is 2; "com." fails at i
    // = 4, and "game" ends with a count of 1.
    while (i <= t.size()) {
        const size_t end = std::min(t.find('.', i), t.size());
        if (end == i || !std::isalpha(static_cast<unsigned char>(t[i]))) return false;
        for (size_t k = i; k < end; ++k) {
            const unsigned char ch = static_cast<unsigned char>(t[k]);
            if (!std::isalnum(ch) && ch != '_') return false;
        }
        ++segments;
        i = end + 1;
    }
    return segments >= 2;
}

// A non-empty override wins; otherwise the host's provider is asked afresh on each call, and
// without a provider the id is empty.
std::string ResolveSourceId(const std::optional<std::string>& override,
                            const CrossPromotionListener::Parameter::Provider& provider) {
    if (override && !override->empty()) return *override;
    if (provider) return Trim(provider());
    return "";
}

std::string ResolveSourceProjectId() {
    return ResolveSourceId(S().sourceProjectIdOverride,
                           CrossPromotionListener::Parameter::GetSourceProjectId());
}
std::string ResolveSourceAuthId() {
    return ResolveSourceId(S().sourceAuthIdOverride,
                           CrossPromotionListener::Parameter::GetSourceAuthId());
}
std::string ResolveSourceAnalyticsId() {
    return ResolveSourceId(S().sourceAnalyticsIdOverride,
                           CrossPromotionListener::Parameter::GetSourceAnalyticsId());
}

void ApplySourceIdentifiers(CreativeContext& c) {
    c.SourceProjectId = ResolveSourceProjectId();
    c.SourceAuthId = ResolveSourceAuthId();
    c.SourceAnalyticsId = ResolveSourceAnalyticsId();
}

void ApplySourceIdentifierOverrides() {
    State& s = S();
    for (auto& [format, pool] : s.creativePools)
        for (auto& c : pool) ApplySourceIdentifiers(c);
    // The active creatives are copies, not references into the pools, so they need their own
    // refresh.
    for (auto& [format, c] : s.activeCreatives) ApplySourceIdentifiers(c);
    // The bridge gets the bare overrides, which may be unset, and not the resolved ids.
    Bridge().SetSourceIdentifiers(s.sourceProjectIdOverride, s.sourceAuthIdOverride,
                                  s.sourceAnalyticsIdOverride);
}

// Keeps the batch's order and drops bad records one by one, so a single bad record does not cost
// the whole batch. Of several records with the same id the first valid one stays; the searches by
// id rely on ids being present and unique in a pool.
Pool BuildCreativePool(const std::vector<CreativeData>& batch, const std::string& storeTarget,
                       AdFormat format) {
    Pool pool;
    for (const auto& record : batch) {
        const auto r = record.ToRecord();
        auto context = CreativeContext::BuildCreativeContext(&r, storeTarget, format);
        std::string message;
        if (!context || !NativeRewardedVideo::TryValidateNativeLoadData(&*context, message))
            continue;
        ApplySourceIdentifiers(*context);
        if (IndexOf(pool, IdOf(*context)) >= 0) continue;
        pool.push_back(std::move(*context));
    }
    return pool;
}

AutoLoadDriver* GetAutoLoadDriver() {
    State& s = S();
    if (s.autoLoadDriver) return s.autoLoadDriver.get();
    // EnsureListener also looks objects up by name, so with the default callback target the driver
    // and the listener share one object, whichever is needed first.
    auto* go = engine::GameObject::Find(NativeRewardedVideo::kDefaultCallbackObject);
    if (!go) {
        go = engine::GameObject::Create(NativeRewardedVideo::kDefaultCallbackObject);
        engine::GameObject::DontDestroyOnLoad(go);
    }
    auto* driver = go->GetComponent<AutoLoadDriver>();
    if (!driver) driver = go->AddComponent<AutoLoadDriver>();
    s.autoLoadDriver = driver;
    return driver;
}

// An existing policy is given the current driver instead of being rebuilt, because a new policy
// would forget the delays that have grown so far.
RetryPolicy& EnsureRetryPolicy() {
    State& s = S();
    AutoLoadDriver* driver = GetAutoLoadDriver();
    if (!s.retryPolicy)
        s.retryPolicy = std::make_unique<RetryPolicy>(
            driver, [](AdFormat f) { NativeRewardedVideo::TryAutoLoad(f); }, 1.0f, 5.0f, 60.0f);
    else
        s.retryPolicy->SetDriver(driver);
    return *s.retryPolicy;
}

void StopRetry(AdFormat f) { EnsureRetryPolicy().Stop(f); }
void ResetRetry(AdFormat f) { EnsureRetryPolicy().Reset(f); }

// Does nothing while the format is loading or loaded, unless forced. The forced case is a failed
// load with another creative still available: the status has just been set to Loaded, and the
// plain test would turn the retry away.
void ScheduleRetry(AdFormat f, bool forced) {
    if (!engine::Engine::HasCurrent()) return;
    const LoadStatus status = S().loadStateTracker.Get(f);
    if (!forced && (status == LoadStatus::Loading || status == LoadStatus::Loaded)) return;
    EnsureRetryPolicy().Schedule(f);
}

void EnsureListener(const std::string& objectName) {
    auto* go = engine::GameObject::Find(objectName);
    if (!go) {
        go = engine::GameObject::Create(objectName);
        engine::GameObject::DontDestroyOnLoad(go);
    }
    if (!go->GetComponent<NativeRewardedVideoListener>())
        go->AddComponent<NativeRewardedVideoListener>();
}

void RequestCreativeLoad(const CreativeContext* c, AdFormat f) {
    if (!c) return;
    const std::string id = IdOf(*c);
    if (id.empty()) return;
    auto& inFlight = S().inFlightCreativeIdsByFormat[f];
    if (inFlight.contains(id) || IsCreativeReady(f, id)) return;
    // Noted before the bridge is called, so a result reported from inside the call finds the id in
    // flight and can remove it. Inserting afterwards would leave such an id in flight and block
    // later requests for it.
    inFlight.insert(id);
    Bridge().Load(*c, CallbackObject(f), CallbackMethod(f), f, LoadAdType(f));
}

// Requests the active creative and the one after it, wrapping at the end: in a pool of three with
// index 2 active, these are 2 and 0. An unknown active id starts at 0, and a pool of one is
// requested once. Repeated calls are cheap, since RequestCreativeLoad skips what is loaded or in
// flight.
void EnsureWarmWindow(AdFormat f) {
    // Copied: a bridge call may reach code that replaces the pool.
    const Pool pool = PoolOf(f);
    if (pool.empty()) return;
    const int found = IndexOf(pool, ActiveIdOf(f));
    const size_t start = found < 0 ? 0 : static_cast<size_t>(found);
    const size_t n = std::min<size_t>(pool.size(), 2);
    for (size_t i = 0; i < n; ++i) RequestCreativeLoad(&pool[(start + i) % pool.size()], f);
}

// The pool must not be empty, because its first creative becomes active; Load returns before this
// when nothing valid was found. Both id sets start empty, so creatives kept from an earlier pool
// are requested again.
void InitializeCreativeState(AdFormat f, Pool pool) {
    State& s = S();
    // Entries of earlier pools are not removed, so a late event for a replaced creative still
    // finds its format.
    for (const auto& c : pool) s.creativeToFormat[IdOf(c)] = f;
    s.loadedCreativeIdsByFormat[f] = {};
    s.inFlightCreativeIdsByFormat[f] = {};
    s.creativePools[f] = std::move(pool);
    MakeActive(f, s.creativePools[f].front());
}

void ReportLoadInputError(AdFormat f, const std::string& message) {
    // Set before the event goes out, so a subscriber that calls TryAutoLoad from it is not turned
    // away by an older status.
    S().loadStateTracker.Set(f, LoadStatus::Failed);
    CrossPromotionAdEvents::Dispatch(f, "load_failed", message, "");
}

// The creative a show tries; none when the pool is empty and nothing is active.
std::optional<CreativeContext> SelectCreativeForShow(AdFormat f) {
    const Pool& pool = PoolOf(f);
    if (pool.empty()) {
        const auto it = S().activeCreatives.find(f);
        if (it == S().activeCreatives.end()) return std::nullopt;
        return it->second;
    }
    // Order of preference: a loaded creative among the active one and its successor, then any
    // loaded one in pool order, then the starting one although it is not loaded. A result is
    // therefore no promise of readiness, and callers have to test that themselves.
    const int found = IndexOf(pool, ActiveIdOf(f));
    const size_t start = found < 0 ? 0 : static_cast<size_t>(found);
    const size_t n = std::min<size_t>(pool.size(), 2);
    for (size_t i = 0; i < n; ++i) {
        const auto& c = pool[(start + i) % pool.size()];
        if (!IdOf(c).empty() && IsCreativeReady(f, IdOf(c))) return c;
    }
    for (const auto& c : pool)
        if (IsCreativeReady(f, IdOf(c))) return c;
    return pool[start];
}

// Picks the next active creative at random among those other than the consumed one, preferring
// loaded ones. With a pool of x, y, z, x consumed and only z loaded, a holds z and b holds y and
// z, so z is taken; with none loaded it is y or z. The pointers lead into the local copy of the
// pool, which must live until MakeActive has copied the choice.
void AdvanceRandomCreative(AdFormat f, const std::string& consumed) {
    const Pool pool = PoolOf(f);
    if (pool.empty()) return;
    std::vector<const CreativeContext*> a, b;
    for (const auto& c : pool) {
        const std::string id = IdOf(c);
        if (id.empty() || id == consumed) continue;
        b.push_back(&c);
        if (IsCreativeReady(f, id)) a.push_back(&c);
    }
    for (const auto* candidates : {&a, &b}) {
        if (candidates->empty()) continue;
        const int k = engine::Random::Shared().Range(0, static_cast<int>(candidates->size()));
        MakeActive(f, *(*candidates)[static_cast<size_t>(k)]);
        return;
    }
    // Reached when no other creative is left, as in a pool of one: the consumed creative becomes
    // active again.
    const std::string id = consumed.empty() ? ActiveIdOf(f) : consumed;
    const int found = IndexOf(pool, id);
    const auto& c = pool[found < 0 ? 0 : static_cast<size_t>(found)];
    if (!IdOf(c).empty()) MakeActive(f, c);
}

// More than a query: a loaded creative that it finds becomes the active one. When only the bridge
// reports something cached, the result is true and the active creative stays as it was.
bool LookupAvailableCachedCreative(AdFormat f) {
    if (auto chosen = SelectCreativeForShow(f); chosen && IsCreativeReady(f, IdOf(*chosen))) {
        MakeActive(f, *chosen);
        return true;
    }
    const Pool pool = PoolOf(f);
    for (const auto& c : pool)
        if (IsCreativeReady(f, IdOf(c))) {
            MakeActive(f, c);
            return true;
        }
    return Bridge().HasCached(f);
}

void MarkCreativeLoaded(AdFormat f, const std::string& id) {
    if (id.empty()) return;
    State& s = S();
    s.loadedCreativeIdsByFormat[f].insert(id);
    s.inFlightCreativeIdsByFormat[f].erase(id);
    // Covers an id that is not in the pool: it is remembered as active only when no other id is.
    if (ActiveIdOf(f).empty()) s.activeCreativeIdsByFormat[f] = id;
    const Pool& pool = PoolOf(f);
    // Making the loaded creative active also moves the warm window. In a pool of x, y, z, once y
    // has loaded, the next EnsureWarmWindow starts at y and requests z.
    if (const int i = IndexOf(pool, id); i >= 0) MakeActive(f, pool[static_cast<size_t>(i)]);
}

void MarkCreativeUnavailable(AdFormat f, const std::string& id) {
    if (id.empty()) return;
    S().loadedCreativeIdsByFormat[f].erase(id);
    S().inFlightCreativeIdsByFormat[f].erase(id);
}

// Leaves the loaded set alone, unlike MarkCreativeUnavailable: a failed load ends the request but
// does not withdraw a creative already reported as loaded.
void MarkCreativeNotInFlight(AdFormat f, const std::string& id) {
    if (id.empty()) return;
    S().inFlightCreativeIdsByFormat[f].erase(id);
}

// A known id decides. Otherwise a format is inferred only when it is the single candidate, first
// by filled pools, then by active creatives; with two candidates there is no answer.
std::optional<AdFormat> TryResolveAdType(const std::string& id) {
    State& s = S();
    if (!id.empty())
        if (const auto it = s.creativeToFormat.find(id); it != s.creativeToFormat.end())
            return it->second;
    std::vector<AdFormat> pooled, active;
    for (AdFormat f : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        // PoolOf adds an empty pool for a format that was merely asked about, so an entry alone
        // does not mean that something was loaded.
        if (const auto it = s.creativePools.find(f);
            it != s.creativePools.end() && !it->second.empty())
            pooled.push_back(f);
        if (s.activeCreatives.contains(f)) active.push_back(f);
    }
    if (pooled.size() == 1) return pooled.front();
    if (active.size() == 1) return active.front();
    return std::nullopt;
}

}  // namespace

// ---- load state and retries ----

LoadStatus LoadStateTracker::Get(AdFormat format) const {
    const auto it = _statuses.find(format);
    return it == _statuses.end() ? LoadStatus::Unknown : it->second;
}

RetryPolicy::RetryPolicy(AutoLoadDriver* driver, std::function<void(AdFormat)> retryAction,
                         float initialDelaySeconds, float stepSeconds, float maxDelaySeconds)
    : _initialDelaySeconds(initialDelaySeconds),
      _stepSeconds(stepSeconds),
      _maxDelaySeconds(maxDelaySeconds),
      _driver(driver),
      _retryAction(std::move(retryAction)) {}

float RetryPolicy::NextDelay(AdFormat format) const {
    const auto it = _delays.find(format);
    return it == _delays.end() ? _initialDelaySeconds : it->second;
}

std::optional<float> RetryPolicy::Pending(AdFormat format) const {
    const auto it = _routines.find(format);
    // The handle of a finished wait stays in the map until Stop, so the driver has to be asked
    // whether it still runs. Schedule and Stop change _routines and _pendingDelays together, which
    // is why at() below finds its entry.
    if (it == _routines.end() || !_driver || !_driver->IsRoutineRunning(it->second))
        return std::nullopt;
    return _pendingDelays.at(format);
}

// The parameters are taken by value so that the suspended routine owns them; references to the
// caller's temporaries would dangle after the first wait.
engine::Routine RetryPolicy::Wait(std::shared_ptr<const engine::WaitForSeconds> wait,
                                  std::function<void(AdFormat)> action, AdFormat format) {
    co_await *wait;
    // The action can lead through TryAutoLoad back to Stop for this same format, so no step that
    // must run may be placed after it.
    action(format);
}

void RetryPolicy::Schedule(AdFormat format) {
    const float delay = NextDelay(format);
    // Replaces a wait that is still pending, so a format has at most one retry ahead of it.
    Stop(format);
    if (!_driver) return;
    _routines[format] =
        _driver->StartRoutine(Wait(WaitForSecondsCache::Get(delay), _retryAction, format));
    _pendingDelays[format] = delay;
    // Grows in steps up to the limit. With the values 1, 5 and 60 given by EnsureRetryPolicy the
    // waits are 1, 6, 11 and so on to 56, then 60 from the thirteenth on, until Reset goes back to
    // 1.
    _delays[format] = std::min(delay + _stepSeconds, _maxDelaySeconds);
}

// Cancels the wait but keeps the grown delay; only Reset goes back to the initial one.
void RetryPolicy::Stop(AdFormat format) {
    const auto it = _routines.find(format);
    if (it == _routines.end()) return;
    if (_driver) _driver->StopRoutine(it->second);
    _routines.erase(it);
    _pendingDelays.erase(format);
}

void RetryPolicy::Reset(AdFormat format) {
    Stop(format);
    _delays[format] = _initialDelaySeconds;
}

// ---- listener ----

void NativeRewardedVideoListener::OnNativeRewardedEvent(const std::string& json) {
    CrossPromotionAdLog::Log("Event: " + json);
    if (json.empty()) return;
    try {
        const auto payload = CrossPromotionAdEventPayload::Read(json);
        if (!payload || payload->type.empty()) {
            CrossPromotionAdLog::LogWarning("Received malformed event payload.");
            return;
        }
        // Stays inside the try, so an exception from a host's subscriber, which Dispatch lets
        // through, also ends in the handler below. The state is already updated by then, because
        // dispatching is the last step.
        NativeRewardedVideo::HandleNativeEvent(&*payload);
    } catch (const std::exception& e) {
        CrossPromotionAdLog::LogWarning(std::string("Failed to parse event payload. ") + e.what());
    }
}

// ---- the core ----

bool NativeRewardedVideo::TryValidateNativeLoadData(const CreativeContext* c,
                                                    std::string& message) {
    // The empty message doubles as the success result, so each failing branch must set a text. The
    // first failing check decides, and missing values are tested before the form of the addresses.
    // The end card and the icon have no check of their own for absence: without a value they fail
    // as not https.
    message.clear();
    if (!c)
        message = "Missing creative context.";
    else if (!c->VideoUrl || IsBlank(*c->VideoUrl))
        message = "Missing video url for native load.";
    else if (!c->CreativeId || IsBlank(*c->CreativeId))
        message = "Missing creative id for native load.";
    else if (!c->StoreTarget || IsBlank(*c->StoreTarget))
        message = "Missing store target for native load.";
    else if (!IsHttps(c->VideoUrl))
        message = "Video url is not an https address.";
    else if (!IsHttps(c->EndCardUrl))
        message = "End card url is not an https address.";
    else if (!IsHttps(c->IconUrl))
        message = "Icon url is not an https address.";
    else if (!IsPackageName(c->StoreTarget))
        message = "Store target is not a package name.";
    return message.empty();
}

void NativeRewardedVideo::Load(const std::string& callbackObject, const std::string& callbackMethod,
                               AdType adType, AdFormat format) {
    State& s = S();
    // Remembered before anything can fail, so that a later TryAutoLoad repeats the load with the
    // same type, object and method.
    s.loadAdTypes[format] = adType;
    s.callbackTargets[format] = IsBlank(callbackObject) ? kDefaultCallbackObject : callbackObject;
    s.callbackMethods[format] = IsBlank(callbackMethod) ? kDefaultCallbackMethod : callbackMethod;
    std::string storeTarget;
    const auto batch = RemoteConfigLoader::Instance().GetCreativeBatch(format, 0, storeTarget);
    Pool pool = BuildCreativePool(batch, storeTarget, format);
    if (pool.empty()) {
        ReportLoadInputError(format, "Unable to resolve valid creatives from remote config.");
        return;
    }
    InitializeCreativeState(format, std::move(pool));
    // Pool, status and listener must be in place before the bridge is asked. A result reported
    // from inside that call then meets the new pool and an existing receiver, and its status is
    // not overwritten by Loading.
    s.loadStateTracker.Set(format, LoadStatus::Loading);
    EnsureListener(s.callbackTargets[format]);
    EnsureWarmWindow(format);
    (void)Bridge().IsSupported();
}

void NativeRewardedVideo::TryAutoLoad(AdFormat format) {
    const LoadStatus status = S().loadStateTracker.Get(format);
    // A retry that fires while the format is loading or loaded ends here, so it does not replace a
    // pool in use.
    if (status != LoadStatus::Unknown && status != LoadStatus::Failed) return;
    // Stops without resetting, so repeated failures keep waiting longer.
    StopRetry(format);
    Load(CallbackObject(format), CallbackMethod(format), LoadAdType(format), format);
}

bool NativeRewardedVideo::IsLoaded(AdFormat format) {
    return S().loadStateTracker.Get(format) == LoadStatus::Loaded;
}

void NativeRewardedVideo::Show(int32_t closeDelaySeconds, const std::string& callbackObject,
                               const std::string& callbackMethod, AdFormat format) {
    const auto chosen = SelectCreativeForShow(format);
    if (!chosen) return;
    // Returns without an event when neither the status nor the bridge has anything to show. The
    // test is for the format as a whole, not for the chosen creative.
    if (!IsLoaded(format) && !Bridge().HasCached(format)) return;
    // Used for this show only; the target and method remembered by Load stay as they are for later
    // loads.
    const std::string object = IsBlank(callbackObject) ? kDefaultCallbackObject : callbackObject;
    const std::string method = IsBlank(callbackMethod) ? kDefaultCallbackMethod : callbackMethod;
    EnsureListener(object);
    MakeActive(format, *chosen);
    const AdType adType = LoadAdType(format);
    Bridge().Show(*chosen, closeDelaySeconds, object, method, format, adType, AdTypeName(adType));
}

void NativeRewardedVideo::SetAdLabelText(const std::string& text) {
    Bridge().SetAdLabelText(IsBlank(text) ? std::string(kDefaultAdLabel) : Trim(text));
}

void NativeRewardedVideo::SetEndCardFullscreenTapEnabled(bool enabled) {
    Bridge().SetEndCardFullscreenTapEnabled(enabled);
}

void NativeRewardedVideo::SetSourceProjectId(const std::string& id) {
    // A blank id becomes an empty override, which ResolveSourceId passes over, so the host's
    // provider counts again.
    S().sourceProjectIdOverride = Trim(id);
    ApplySourceIdentifierOverrides();
}

void NativeRewardedVideo::SetSourceAnalyticsId(const std::string& id) {
    S().sourceAnalyticsIdOverride = Trim(id);
    ApplySourceIdentifierOverrides();
}

void NativeRewardedVideo::HandleNativeEvent(const CrossPromotionAdEventPayload* payload) {
    if (!payload || payload->type.empty()) return;
    const std::string id = Trim(payload->creativeId);
    const std::string& type = payload->type;
    const auto resolved = TryResolveAdType(id);
    // Without a resolved format no state changes, but the event still goes out below, under
    // Rewarded.
    if (resolved) {
        const AdFormat f = *resolved;
        LoadStateTracker& tracker = S().loadStateTracker;
        if (type == "loaded") {
            MarkCreativeLoaded(f, id);
            tracker.Set(f, LoadStatus::Loaded);
            ResetRetry(f);
            // The creative is marked as loaded first, so this call skips it and asks only for what
            // the window still lacks.
            EnsureWarmWindow(f);
        } else if (type == "load_failed") {
            MarkCreativeNotInFlight(f, id);
            // One failed load does not make the format fail while another creative can be shown;
            // the status stays Loaded and a retry is set all the same.
            if (LookupAvailableCachedCreative(f)) {
                tracker.Set(f, LoadStatus::Loaded);
                ScheduleRetry(f, true);
            } else {
                tracker.Set(f, LoadStatus::Failed);
                ScheduleRetry(f, false);
            }
        } else if (type == "show_success") {
            ResetRetry(f);
        } else if (type == "show_failed" || type == "error") {
            // Withdrawn before the next choice is made, otherwise the creative that just failed
            // could be found loaded and picked again.
            MarkCreativeUnavailable(f, id);
            AdvanceRandomCreative(f, id);
            EnsureWarmWindow(f);
            if (!LookupAvailableCachedCreative(f)) {
                tracker.Set(f, LoadStatus::Failed);
                ScheduleRetry(f, false);
            }
        } else if (type == "completed" || type == "closed") {
            // The finished creative stays in the loaded set, unlike after a failed show, so a pool
            // of one can remain Loaded. Another creative is preferred as the active one before the
            // window is warmed, because the window starts at the active creative.
            AdvanceRandomCreative(f, id);
            (void)LookupAvailableCachedCreative(f);
            EnsureWarmWindow(f);
            if (HasAnyLoadedCreatives(f) || Bridge().HasCached(f)) {
                tracker.Set(f, LoadStatus::Loaded);
                ResetRetry(f);
            } else {
                tracker.Set(f, LoadStatus::Failed);
                ScheduleRetry(f, false);
            }
        }
    }
    // Comes last, so a subscriber that asks for the status or calls Show from its handler sees the
    // state after the event.
    CrossPromotionAdEvents::Dispatch(resolved.value_or(AdFormat::Rewarded), type, payload->message,
                                     id);
}

// ---- views ----

LoadStatus NativeRewardedVideo::Status(AdFormat format) { return S().loadStateTracker.Get(format); }

std::vector<std::string> NativeRewardedVideo::PoolIds(AdFormat format) {
    std::vector<std::string> ids;
    for (const auto& c : PoolOf(format)) ids.push_back(IdOf(c));
    return ids;
}

std::string NativeRewardedVideo::ActiveId(AdFormat format) { return ActiveIdOf(format); }

std::set<std::string> NativeRewardedVideo::LoadedIds(AdFormat format) {
    return S().loadedCreativeIdsByFormat[format];
}

std::set<std::string> NativeRewardedVideo::InFlightIds(AdFormat format) {
    return S().inFlightCreativeIdsByFormat[format];
}

std::optional<float> NativeRewardedVideo::PendingRetry(AdFormat format) {
    // Reads the policy directly, since EnsureRetryPolicy would create the driver and its object
    // just to answer a question.
    const auto& policy = S().retryPolicy;
    return policy ? policy->Pending(format) : std::nullopt;
}

}  // namespace CrossPromotion
