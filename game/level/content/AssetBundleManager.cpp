/*
 * Loads bundles by key from disk, the web or the cache, and reports through callbacks.
 * LoadAssetBundle finds or makes the record for a key; StartLoad then reads a local file at once
 * or starts the Download routine, and both end in the record's Complete or Fail. The manifest flow
 * loads the manifest bundle first, then starts a load for each accepted name and counts the
 * finished ones in the shared state. DownloadBundle stands apart: it uses the cache but neither
 * records nor counters. Callbacks for local files and for records already loaded run before the
 * call returns.
 */
#include "game/level/content/AssetBundleManager.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "game/level/content/BundleCache.h"
#include "game/level/content/ThreadController.h"

namespace VemroAssetBundle {

namespace {

std::string FileNameOf(const std::string& path) {
    // The query and fragment go first because they may hold slashes themselves: "a/b.bundle?p=c/d"
    // must give "b.bundle" and not "d".
    std::string p = path.substr(0, path.find_first_of("?#"));
    auto slash = p.find_last_of("/\\");
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

bool IsWebAddress(const std::string& s) {
    // rfind with position 0 can match at the start alone, so this is a prefix test; it is
    // case-sensitive.
    return s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0;
}

bool IsLocalFile(const std::string& path) {
    if (path.empty() || IsWebAddress(path)) return false;
    // With an error code the file test answers false on a file system error instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(engine::Files::InData(path), ec);
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    // The rest after the last newline is a line too, even when empty: "a\nb\n" gives "a", "b" and
    // "". The result therefore has at least one element.
    lines.push_back(text.substr(start));
    return lines;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

}  // namespace

void AssetConfig::Complete() {
    // The lists are emptied before the calls, so a callback that loads the same key again can add
    // new entries without disturbing this loop, and a later attempt does not repeat these calls.
    auto callbacks = std::move(onComplete);
    onComplete.clear();
    onFailure.clear();
    for (auto& cb : callbacks)
        if (cb) cb(bundle);
}

void AssetConfig::Fail() {
    auto callbacks = std::move(onFailure);
    onComplete.clear();
    onFailure.clear();
    // LoadAssetBundle stores callbacks without testing them, so empty ones are skipped here.
    for (auto& cb : callbacks)
        if (cb) cb();
}

AssetBundleManager::State& AssetBundleManager::S() { return engine::PerEngine<State>(); }

std::shared_ptr<AssetConfig> AssetBundleManager::Config(const std::string& key) {
    auto it = S().m_configs.find(key);
    return it == S().m_configs.end() ? nullptr : it->second;
}

float AssetBundleManager::Progress() {
    // The total is tested first to avoid dividing by zero before a flow has begun.
    return S().m_total == 0 ? -1.0f
                            : static_cast<float>(S().m_done) / static_cast<float>(S().m_total);
}

// Failed loads count as done as well, so true means that the flow has ended, not that its bundles
// are usable; GetBundle tells that for a key.
bool AssetBundleManager::IsDone() { return S().m_total >= 1 && S().m_done == S().m_total; }

std::string AssetBundleManager::StreamingAssetsPath() {
    return (engine::Resources::Root() / "StreamingAssets").string();
}

void AssetBundleManager::DownloadAllWithManifest(const std::string& location,
                                                 const std::string& streamingSubFolder) {
    S().m_done = 0;
    // The manifest bundle itself is the first unit of work; OnCompleteManifest adds the listed
    // bundles to the total.
    S().m_total = 1;
    OnFailure failure =
        streamingSubFolder.empty()
            ? OnFailure(&OnFailureEach)
            : OnFailure([streamingSubFolder] { CheckStreamingAssets(streamingSubFolder); });
    if (location.empty()) {
        // An empty location takes the same path as a failed load: the shipped bundles if a
        // subfolder was given, otherwise 1 of 1 done.
        failure();
        return;
    }
    LoadAssetBundle(location, "", kManifestKey, &OnCompleteManifest, failure, false);
}

void AssetBundleManager::CheckStreamingAssets(const std::string& subFolder) {
    // The failed manifest record must go, or LoadAssetBundle would find it under the same key and,
    // with restartIfFailed false, report failure at once without trying the new path. A routine
    // that is still running keeps its own record alive through its shared pointer.
    S().m_configs.clear();
    S().m_done = 0;
    S().m_total = 1;
    LoadAssetBundle((std::filesystem::path(StreamingAssetsPath()) / subFolder).string(), "",
                    kManifestKey, &OnCompleteManifest, &OnFailureEach, false);
}

void AssetBundleManager::OnCompleteManifest(BundlePtr bundle) {
    auto names = bundle ? bundle->GetAllAssetBundles() : std::vector<std::string>{};
    // A listed name is a bundle's file name beside the manifest, never a path: "../x" or "/x"
    // would load a file from outside the bundle folder.
    std::erase_if(names, [](const std::string& name) {
        if (BundleCache::SafeName(name)) return false;
        engine::Log::Error("AssetBundleManager - bundle name '", name, "' in the manifest refused");
        return true;
    });
    // Both counters are brought up to date before the loads start, because a local bundle finishes
    // inside the loop below. With three accepted names the flow stands at 1 of 4, and Progress
    // gives 0.25. Refused names are already gone and so are not waited for.
    S().m_done += 1;
    S().m_total += static_cast<int>(names.size());
    auto manifest = Config(kManifestKey);
    const std::string base = manifest ? manifest->path : std::string();
    // Listed bundles lie beside the manifest bundle.
    const auto slash = base.find_last_of("/\\");
    // The slash is kept so that a name can be appended directly: "data/x/AssetBundles" gives
    // "data/x/". Without a slash the folder is empty and the name alone is the location.
    const std::string folder =
        slash == std::string::npos ? std::string() : base.substr(0, slash + 1);
    std::string line = "bundles :";
    for (const auto& name : names) {
        line += " '" + name + "'";
        LoadAssetBundle(folder + name, "", name, &OnCompleteEach, &OnFailureEach, false);
    }
    engine::Log::Info(line);
}

void AssetBundleManager::OnCompleteEach(BundlePtr) { S().m_done += 1; }
// Counted like a success; otherwise one bundle that fails would keep IsDone false for good.
void AssetBundleManager::OnFailureEach() { S().m_done += 1; }

void AssetBundleManager::LoadAssetBundle(const std::string& location,
                                         const std::string& manifestLocation,
                                         const std::string& key, OnBundle onComplete,
                                         OnFailure onFailure, bool restartIfFailed) {
    // An existing record decides what happens, and the location passed in is then ignored unless a
    // failed record is being restarted. Loaded answers at once, failed answers with failure or is
    // replaced, and anything else, such as a bundle that was unloaded, goes to ReloadAssetBundle.
    // Without an onComplete there is nobody to answer, so the call ends.
    if (auto existing = Config(key)) {
        if (!onComplete) return;
        if (existing->isLoaded) {
            engine::Log::Info(engine::Text::Format("Bundle {0} Already Loaded", existing->name));
            onComplete(existing->bundle);
            return;
        }
        if (!existing->failed) {
            ReloadAssetBundle(key, std::move(onComplete), std::move(onFailure));
            return;
        }
        if (!restartIfFailed) {
            engine::Log::Info(engine::Text::Format("Bundle {0} Already Failed", existing->name));
            if (onFailure) onFailure();
            return;
        }
    }
    auto config = std::make_shared<AssetConfig>();
    config->path = location;
    config->manifest = manifestLocation;
    config->name = FileNameOf(location);
    config->id = key;
    config->onComplete.push_back(std::move(onComplete));
    config->onFailure.push_back(std::move(onFailure));
    // Registered before the load starts, since a local file runs its callbacks inside StartLoad
    // and OnCompleteManifest looks this record up to learn the folder. For a restart this replaces
    // the failed record.
    S().m_configs[key] = config;
    StartLoad(config);
}

void AssetBundleManager::StartLoad(const std::shared_ptr<AssetConfig>& config) {
    // A local file is read whole and answered here, without its manifest text, a CRC test or the
    // cache. A path that names no existing file goes on to Download, where Fetch turns it into an
    // error if it is not a web address.
    if (IsLocalFile(config->path)) {
        engine::Log::Info(engine::Text::Format("Bundle {0} is local", config->name));
        config->bundle = AssetBundle::LoadFromFile(engine::Files::InData(config->path).string());
        if (config->bundle) {
            // The flags are set before the callbacks run, because a callback may call GetBundle,
            // which returns the bundle only when both are true.
            config->succeeded = true;
            config->isLoaded = true;
            engine::Log::Info(engine::Text::Format("Bundle {0} loaded", config->name));
            config->Complete();
        } else {
            engine::Log::Info(engine::Text::Format("Bundle {0} was not local or failed to download",
                                                   config->name));
            config->failed = true;
            config->Fail();
        }
        return;
    }
    engine::Log::Info(engine::Text::Format("Downloading bundle {0}", config->name));
    ThreadController::Instance()->StartRoutine(Download(config));
}

void AssetBundleManager::ReloadAssetBundle(const std::string& key, OnBundle onComplete,
                                           OnFailure onFailure) {
    // Loads again from the location stored in the record, so the caller gives just the key. An
    // unknown key counts as a failure.
    auto config = Config(key);
    if (!config) {
        if (onFailure) onFailure();
        return;
    }
    if (config->isLoaded) {
        engine::Log::Info(engine::Text::Format("Bundle {0} Already Loaded", config->name));
        if (onComplete) onComplete(config->bundle);
        return;
    }
    config->onComplete.push_back(std::move(onComplete));
    config->onFailure.push_back(std::move(onFailure));
    // Clears the outcome of the earlier attempt, so that GetBundle reports the bundle as still
    // loading until the new one ends.
    config->succeeded = false;
    config->failed = false;
    StartLoad(config);
}

// Gets the bytes of a local file or web address into out, which is shared because the awaiting
// routine reads it after this one ends. The parameters are taken by value so that they outlive the
// caller's own across the suspensions. Each failure sets out->error and leaves out->ok false.
engine::Routine AssetBundleManager::Fetch(std::string location,
                                          std::shared_ptr<AssetConfig> progressOf,
                                          std::shared_ptr<Fetched> out) {
    if (location.empty()) {
        out->error = "Empty location";
        co_return;
    }
    if (IsLocalFile(location)) {
        auto bytes = engine::Files::ReadBytes(engine::Files::InData(location));
        out->ok = bytes.has_value();
        if (bytes)
            out->bytes = std::move(*bytes);
        else
            out->error = "Cannot read file";
        co_return;
    }
    if (!IsWebAddress(location)) {
        out->error = "Cannot resolve destination host";
        co_return;
    }
    auto request = engine::WebRequest::Get(location)->Send();
    while (!request->IsDone()) {
        if (progressOf) {
            progressOf->progress = 0;
            engine::Log::Info(engine::Text::Format("Bundle {0} progress {1}", progressOf->name,
                                                   progressOf->progress));
        }
        // Gives control back until the next frame, so the transfer does not block the game loop.
        co_await engine::Wait::NextFrame();
    }
    if (progressOf) progressOf->progress = 1;
    if (request->Result() != engine::WebRequestResult::Success) {
        // A failed request without a message of its own is described by its response code, so a
        // status of 404 reads "HTTP/1.1 404".
        out->error = request->Error().empty()
                         ? "HTTP/1.1 " + std::to_string(request->ResponseCode())
                         : request->Error();
        co_return;
    }
    auto data = request->Data();
    out->bytes.assign(data.begin(), data.end());
    out->ok = true;
}

// Reads the manifest text, chooses between cache and network, checks the bytes and then settles
// the record. Holding the record by shared pointer keeps it valid even if CheckStreamingAssets
// clears the registry meanwhile. A missing manifest text is not fatal: it is logged and the load
// goes on with the CRC and hash the record has.
engine::Routine AssetBundleManager::Download(std::shared_ptr<AssetConfig> config) {
    auto manifest = std::make_shared<Fetched>();
    co_await Fetch(config->manifest, nullptr, manifest);
    if (manifest->ok) {
        const auto lines = Lines(std::string(manifest->bytes.begin(), manifest->bytes.end()));
        if (lines.size() > 1 && lines[1].find("CRC:") != std::string::npos && lines[1].size() > 5) {
            // Stays 0 when the text is no number or does not fit 32 bits, and 0 turns the CRC test
            // off further down.
            uint32_t crc = 0;
            int64_t v = 0;
            // "CRC: 123" is cut after five characters, leaving "123". Trim also removes the
            // carriage return that Lines leaves on text with Windows line ends.
            if (engine::Text::ParseLong(Trim(lines[1].substr(5)), v) && v >= 0 && v <= 0xFFFFFFFFll)
                crc = static_cast<uint32_t>(v);
            config->crc = crc;
        }
        config->hash = Hash128{};
        if (lines.size() > 5 && lines[5].find("Hash:") != std::string::npos) {
            // Takes what lies between the first colon and the next one, or the end of the line.
            // Parse accepts exactly 32 characters, so the surrounding blanks must be trimmed or
            // the hash would come out as none.
            const auto colon = lines[5].find(':');
            const auto next = lines[5].find(':', colon + 1);
            config->hash = Hash128::Parse(Trim(lines[5].substr(
                colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1)));
        }
        // A CRC without a hash: old cached copies cannot be told apart, so fetch anew.
        if (config->crc != 0 && !config->hash.isValid())
            BundleCache::ClearAllCachedVersions(config->name);
        engine::Log::Info(engine::Text::Format("Bundle {1} CRC: {0}", config->crc, config->name));
        engine::Log::Info(
            engine::Text::Format("Bundle {1} Hash: {0}", config->hash.ToString(), config->name));
    } else {
        engine::Log::Warning(
            engine::Text::Format("Failed to download manifest file for {0} from URL '{2}' :\n\t{1}",
                                 config->name, manifest->error, config->manifest));
    }

    BundlePtr bundle;
    // Stays invalid unless a known hash was not found in the cache. Bytes fetched without a hash
    // are therefore used but not stored, as there is no version to file them under.
    Hash128 storeAs;
    std::string error;
    bool fromCache = false;
    Hash128 cacheVersion;
    if (config->hash.isValid()) {
        const bool cached = BundleCache::IsVersionCached(config->name, config->hash);
        engine::Log::Info(
            engine::Text::Format("{0} is cached : {1}", config->name, cached ? "True" : "False"));
        if (cached) {
            fromCache = true;
            cacheVersion = config->hash;
        } else {
            storeAs = config->hash;
        }
    } else if (config->crc == 0) {
        // With neither hash nor CRC there is nothing to compare, so a cached copy is preferred to
        // a transfer. A new record with an empty manifest location lands here: it takes the last
        // listed version, or downloads if there is none. A CRC without a hash skips this branch
        // and goes to the network.
        const auto versions = BundleCache::GetCachedVersions(config->name);
        if (versions.empty()) {
            engine::Log::Info(engine::Text::Format(
                "{0} did not have a hash key and no previous versions found", config->name));
        } else {
            fromCache = true;
            cacheVersion = versions.back();
            engine::Log::Info(engine::Text::Format(
                "{0} did not have a hash key, attempting to use most recent version {1}",
                config->name, cacheVersion.ToString()));
        }
    }
    if (fromCache) {
        bundle = BundleCache::Load(config->name, cacheVersion);
        if (!bundle) error = "Cached bundle cannot be read";
    } else {
        auto fetched = std::make_shared<Fetched>();
        co_await Fetch(config->path, config, fetched);
        if (!fetched->ok) {
            error = fetched->error;
        } else if (config->crc != 0 && AssetBundle::Crc32(fetched->bytes) != config->crc) {
            error = "CRC Mismatch. Provided " + std::to_string(config->crc) + ", calculated " +
                    std::to_string(AssetBundle::Crc32(fetched->bytes));
        } else if (!(bundle = AssetBundle::LoadFromMemory(fetched->bytes))) {
            error = "The data is not an asset bundle";
        } else if (storeAs.isValid()) {
            // Reached only after the CRC test, where one applies, and a successful parse, so
            // damaged bytes do not enter the cache under a valid hash.
            BundleCache::Store(config->name, storeAs, fetched->bytes);
        }
    }
    config->progress = 1;
    if (!bundle) {
        engine::Log::Error(
            engine::Text::Format("Failed to download bundle {0} from URL '{2}' :\n\t{1}",
                                 config->name, error, config->path));
        config->failed = true;
        config->Fail();
        co_return;
    }
    engine::Log::Info(engine::Text::Format("Bundle {0} downloaded", config->name));
    // The record is filled completely before Complete, whose callbacks may ask for the bundle by
    // key.
    config->bundle = bundle;
    config->succeeded = true;
    config->isLoaded = true;
    engine::Log::Info(engine::Text::Format("Bundle {0} loaded", config->name));
    config->Complete();
    // Runs after the callbacks and drops at most one version per load, taken from the front of the
    // list, the opposite end to the one used above as the most recent. With a single version left
    // nothing is removed.
    const auto versions = BundleCache::GetCachedVersions(config->name);
    if (versions.size() > 1) BundleCache::ClearCachedVersion(config->name, versions.front());
}

BundlePtr AssetBundleManager::GetBundle(const std::string& key) {
    auto config = Config(key);
    if (!config) {
        engine::Log::Warning(engine::Text::Format("Bundle {0} not loading", key));
        return nullptr;
    }
    if (config->succeeded && config->isLoaded) return config->bundle;
    // The flags tell the cases apart: failed is a lost attempt, succeeded without isLoaded is a
    // bundle that was unloaded, and neither means that the attempt is still running.
    if (config->failed)
        engine::Log::Warning(engine::Text::Format("Bundle {0} Failed to load", key));
    else if (config->succeeded)
        engine::Log::Warning(engine::Text::Format("Bundle {0} has been unloaded", key));
    else
        engine::Log::Warning(engine::Text::Format("Bundle {0} is still loading", key));
    return nullptr;
}

void AssetBundleManager::UnloadAssetBundle(const std::string& key, bool unloadAllLoadedObjects) {
    auto bundle = GetBundle(key);
    if (!bundle) return;
    // succeeded stays true, which is how GetBundle recognises an unloaded bundle, and failed stays
    // false, so a later LoadAssetBundle with a callback reads it again into a new object.
    Config(key)->isLoaded = false;
    bundle->Unload(unloadAllLoadedObjects);
    engine::Log::Info(engine::Text::Format("Bundle with key {0} is unloaded", key));
}

std::map<std::string, bool> AssetBundleManager::GetBundleActivity() {
    std::map<std::string, bool> out;
    for (const auto& [key, config] : S().m_configs) out[key] = config->isLoaded;
    return out;
}

void AssetBundleManager::DownloadBundle(const std::string& location, uint32_t version,
                                        OnBundle onSuccess, OnFailure onFail) {
    ThreadController::Instance()->StartRoutine(
        DownloadBundleRoutine(location, version, std::move(onSuccess), std::move(onFail)));
}

engine::Routine AssetBundleManager::DownloadBundleRoutine(std::string location, uint32_t version,
                                                          OnBundle onSuccess, OnFailure onFail) {
    while (!BundleCache::ready()) co_await engine::Wait::NextFrame();
    const std::string name = FileNameOf(location);
    // Version 0 gives the all-zero hash, which means none: such a bundle is fetched on each call
    // and not stored. Version 7 becomes 31 zeros and a 7, a key of the same form as a content
    // hash.
    const Hash128 cacheVersion = Hash128::FromVersion(version);
    BundlePtr bundle;
    if (cacheVersion.isValid() && BundleCache::IsVersionCached(name, cacheVersion)) {
        bundle = BundleCache::Load(name, cacheVersion);
    } else {
        auto fetched = std::make_shared<Fetched>();
        co_await Fetch(location, nullptr, fetched);
        if (!fetched->ok) {
            engine::Log::Info("Webreg error=", fetched->error);
            if (onFail) onFail();
            co_return;
        }
        // Bytes that are no bundle give null here, are not stored, and end in onFail below, as
        // does a cached copy that cannot be loaded.
        bundle = AssetBundle::LoadFromMemory(fetched->bytes);
        if (bundle && cacheVersion.isValid())
            BundleCache::Store(name, cacheVersion, fetched->bytes);
    }
    if (!bundle) {
        engine::Log::Info("Bundle is null");
        if (onFail) onFail();
        co_return;
    }
    if (onSuccess) onSuccess(bundle);
}

}  // namespace VemroAssetBundle
