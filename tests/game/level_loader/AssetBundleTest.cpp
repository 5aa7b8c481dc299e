#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/web/Network.h"
#include "game/level/content/AssetBundleManager.h"
#include "game/level/content/BundleCache.h"
#include "game/level/content/BundleObject.h"
#include "support/EngineFixture.h"

namespace {

using namespace VemroAssetBundle;

std::vector<uint8_t> Bundle(const std::string& name,
                            const std::vector<std::pair<std::string, std::string>>& assets) {
    return AssetBundle::Pack(name, assets);
}
std::vector<uint8_t> ManifestBundle(const std::vector<std::string>& names) {
    nlohmann::json j = {{"bundles", names}};
    return Bundle("Main", {{AssetBundle::kManifestAsset, j.dump()}});
}
std::string Text(const std::vector<uint8_t>& b) { return {b.begin(), b.end()}; }

using TextBundle = BundleObject<engine::TextAsset>;

// Serves files from a map on loopback; a path listed in `held` answers only once released.
class AssetBundleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // These talk to a server of their own on this machine.
        engine::Network::SetCannedAnswers(std::nullopt);
        server.Get(R"(/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // The server answers on several threads at once: inserting into the map needs the lock.
                std::lock_guard lock(m);
                ++hits[req.path];
            }
            while (held.count(req.path) && !released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::lock_guard lock(m);
            auto it = files.find(req.path);
            if (it == files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        server.set_keep_alive_max_count(1);  // a stop need not wait out an idle connection
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        released = true;
        server.stop();
        thread.join();
        EngineFixture::TearDown();
    }
    void Serve(const std::string& path, const std::string& body) {
        std::lock_guard lock(m);
        files[path] = body;
    }
    int Hits(const std::string& path) {
        std::lock_guard lock(m);
        return hits[path];
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    std::string WriteLocal(const std::string& rel, const std::vector<uint8_t>& bytes) {
        EXPECT_TRUE(engine::Files::WriteBytesAtomic(rel, bytes));
        return engine::Files::InData(rel).string();
    }
    void StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex m;
    std::map<std::string, std::string> files;
    std::map<std::string, int> hits;
    std::set<std::string> held;
    std::atomic<bool> released{false};
};

TEST_F(AssetBundleTest, ManifestFlowWithoutLocationCountsItselfDone) {
    EXPECT_EQ(AssetBundleManager::Progress(), -1.0f);
    EXPECT_FALSE(AssetBundleManager::IsDone());
    AssetBundleManager::DownloadAllWithManifest("", "");
    EXPECT_TRUE(AssetBundleManager::IsDone());
    EXPECT_EQ(AssetBundleManager::Progress(), 1.0f);
}

TEST_F(AssetBundleTest, EmptyLocationWithSubFolderLoadsTheShippedBundles) {
    engine::Resources::SetRoot(dataFolder / "assets");
    WriteLocal("assets/StreamingAssets/Android/Android", ManifestBundle({"tiles"}));
    WriteLocal("assets/StreamingAssets/Android/tiles", Bundle("tiles", {{"Rose", "petals"}}));
    const auto old = WriteLocal("old.bundle", Bundle("old", {}));
    AssetBundleManager::LoadAssetBundle(
        old, "", "old", [](BundlePtr) {}, [] {}, false);
    ASSERT_TRUE(AssetBundleManager::GetBundle("old"));

    AssetBundleManager::DownloadAllWithManifest("", "Android/Android");
    EXPECT_EQ(AssetBundleManager::GetBundleActivity().count("old"), 0u);
    EXPECT_TRUE(AssetBundleManager::IsDone());
    auto rose = AssetBundleManager::GetAsset<engine::TextAsset>("tiles", "Rose");
    ASSERT_TRUE(rose);
    EXPECT_EQ(rose->text(), "petals");
}

TEST_F(AssetBundleTest, AManifestNameThatIsAPathIsRefused) {
    engine::Resources::SetRoot(dataFolder / "assets");
    WriteLocal("assets/StreamingAssets/Android/Android",
               ManifestBundle({"tiles", "../../outside", "/abs", "..", "sub/tiles", ""}));
    WriteLocal("assets/StreamingAssets/Android/tiles", Bundle("tiles", {{"Rose", "petals"}}));
    // What each refused name would reach from the manifest's folder.
    WriteLocal("assets/outside", Bundle("outside", {{"Secret", "x"}}));
    AssetBundleManager::DownloadAllWithManifest("", "Android/Android");
    EXPECT_TRUE(AssetBundleManager::IsDone());
    EXPECT_TRUE(AssetBundleManager::GetBundle("tiles"));
    for (const char* name : {"../../outside", "/abs", "..", "sub/tiles", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(AssetBundleManager::GetBundle(name));
        EXPECT_TRUE(Logged(std::string("bundle name '") + name + "' in the manifest refused"));
    }
    EXPECT_FALSE(AssetBundleManager::GetAsset<engine::TextAsset>("../../outside", "Secret"));
}

TEST_F(AssetBundleTest, ManifestListingThreeBundlesCountsEachOne) {
    Serve("/b/Main", Text(ManifestBundle({"a", "b", "c"})));
    Serve("/b/a", Text(Bundle("a", {{"x", "1"}})));
    Serve("/b/b", Text(Bundle("b", {{"y", "2"}})));
    Serve("/b/c", Text(Bundle("c", {{"z", "3"}})));
    held.insert("/b/c");
    AssetBundleManager::DownloadAllWithManifest(Url("/b/Main"), "");
    StepUntil([] { return AssetBundleManager::Progress() >= 0.75f; });
    EXPECT_FLOAT_EQ(AssetBundleManager::Progress(), 0.75f);
    EXPECT_FALSE(AssetBundleManager::IsDone());
    EXPECT_TRUE(Logged("bundles : 'a' 'b' 'c'"));
    released = true;
    StepUntil([] { return AssetBundleManager::IsDone(); });
    EXPECT_TRUE(AssetBundleManager::IsDone());
    EXPECT_TRUE(AssetBundleManager::GetBundle("c"));
}

TEST_F(AssetBundleTest, KnownKeysAnswerAtOnce) {
    const auto path = WriteLocal("tiles.bundle", Bundle("tiles", {{"Rose", "r"}}));
    BundlePtr first, second;
    AssetBundleManager::LoadAssetBundle(
        path, "", "tiles", [&](BundlePtr b) { first = b; }, nullptr, false);
    ASSERT_TRUE(first);
    AssetBundleManager::LoadAssetBundle(
        path, "", "tiles", [&](BundlePtr b) { second = b; }, nullptr, false);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(Logged("Bundle tiles.bundle Already Loaded"));

    int failures = 0;
    AssetBundleManager::LoadAssetBundle(
        dataFolder.string() + "/missing", "", "gone", [](BundlePtr) {}, [&] { ++failures; }, false);
    Step(2);
    EXPECT_EQ(failures, 1);
    AssetBundleManager::LoadAssetBundle(
        dataFolder.string() + "/missing", "", "gone", [](BundlePtr) {}, [&] { ++failures; }, false);
    EXPECT_EQ(failures, 2);
    EXPECT_TRUE(Logged("Bundle missing Already Failed"));

    // A restart loads a failed key anew.
    const auto now = WriteLocal("missing", Bundle("m", {}));
    bool loaded = false;
    AssetBundleManager::LoadAssetBundle(
        now, "", "gone", [&](BundlePtr) { loaded = true; }, nullptr, true);
    EXPECT_TRUE(loaded);
}

TEST_F(AssetBundleTest, AccessReportsEachStateOfARecord) {
    const auto path = WriteLocal("tiles.bundle", Bundle("tiles", {{"Rose", "r"}}));
    EXPECT_EQ(AssetBundleManager::GetBundle("tiles"), nullptr);
    EXPECT_TRUE(Logged("Bundle tiles not loading"));
    AssetBundleManager::LoadAssetBundle(
        path, "", "tiles", [](BundlePtr) {}, nullptr, false);
    EXPECT_EQ(AssetBundleManager::GetAsset<engine::TextAsset>("tiles", "Daisy"), nullptr);
    EXPECT_TRUE(Logged("Bundle tiles does not contain asset Daisy"));
    EXPECT_EQ(AssetBundleManager::GetAsset<engine::TextAsset>(BundlePtr(), "Rose"), nullptr);
    EXPECT_TRUE(Logged("Bundle is null"));

    AssetBundleManager::UnloadAssetBundle("tiles", true);
    EXPECT_TRUE(Logged("Bundle with key tiles is unloaded"));
    EXPECT_EQ(AssetBundleManager::GetBundle("tiles"), nullptr);
    EXPECT_TRUE(Logged("Bundle tiles has been unloaded"));
    EXPECT_FALSE(AssetBundleManager::GetBundleActivity().at("tiles"));

    Serve("/slow", Text(Bundle("slow", {})));
    held.insert("/slow");
    AssetBundleManager::LoadAssetBundle(
        Url("/slow"), "", "slow", [](BundlePtr) {}, nullptr, false);
    EXPECT_EQ(AssetBundleManager::GetBundle("slow"), nullptr);
    EXPECT_TRUE(Logged("Bundle slow is still loading"));
}

TEST_F(AssetBundleTest, ManifestHashCachesTheBundleAndCrcRejectsAChangedOne) {
    const auto bytes = Bundle("tiles", {{"Rose", "r"}});
    Serve("/tiles", Text(bytes));
    Serve("/tiles.manifest", AssetBundle::ManifestText(bytes));
    bool ok = false;
    AssetBundleManager::LoadAssetBundle(
        Url("/tiles"), Url("/tiles.manifest"), "k1", [&](BundlePtr) { ok = true; }, nullptr, false);
    StepUntil([&] { return ok; });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(Logged("Bundle tiles CRC: " + std::to_string(AssetBundle::Crc32(bytes))));
    EXPECT_TRUE(BundleCache::IsVersionCached("tiles", Hash128::Of(bytes)));

    ok = false;
    AssetBundleManager::LoadAssetBundle(
        Url("/tiles"), Url("/tiles.manifest"), "k2", [&](BundlePtr) { ok = true; }, nullptr, false);
    StepUntil([&] { return ok; });
    EXPECT_TRUE(Logged("tiles is cached : True"));
    EXPECT_EQ(Hits("/tiles"), 1);

    // A manifest with a CRC but no hash: the bundle must match the CRC.
    Serve("/tiles.crc", "ManifestFileVersion: 0\nCRC: 12345\n");
    bool failed = false;
    AssetBundleManager::LoadAssetBundle(
        Url("/tiles"), Url("/tiles.crc"), "k3", nullptr, [&] { failed = true; }, false);
    AssetBundleManager::ReloadAssetBundle(
        "k3", [](BundlePtr) {}, [&] { failed = true; });
    StepUntil([&] { return failed; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Logged("CRC Mismatch"));
    EXPECT_TRUE(BundleCache::GetCachedVersions("tiles").empty());
}

TEST_F(AssetBundleTest, BundleObjectKeepsServingItsBackup) {
    auto* holder = engine::GameObject::Create("LevelBundle")->AddComponent<TextBundle>();
    EXPECT_EQ(holder->GetData(), nullptr);
    Serve("/levels-v1", Text(Bundle("levels", {{"L1", "one"}, {"L2", "two"}})));
    int answers = 0;
    bool last = false;
    holder->Init("levels", Url("/levels-v1"), 1, [&](bool ok) {
        ++answers;
        last = ok;
    });
    StepUntil([&] { return answers == 1; });
    ASSERT_TRUE(last);
    ASSERT_NE(holder->GetData(), nullptr);
    EXPECT_EQ(holder->GetData()->size(), 2u);
    EXPECT_EQ(engine::PlayerPrefs::GetString("bundle_save_levels"), Url("/levels-v1"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("bundle_version_levels"), 1);

    // The next start: the remembered bundle comes back first; the new location fails.
    engine::PlayerPrefs::Save();
    Restart();
    holder = engine::GameObject::Create("LevelBundle")->AddComponent<TextBundle>();
    answers = 0;
    holder->Init("levels", Url("/levels-v2"), 2, [&](bool ok) {
        ++answers;
        last = ok;
    });
    StepUntil([&] { return answers == 1; });
    EXPECT_FALSE(last);
    EXPECT_TRUE(Logged("[BundleManager] Backup Download Success!: " + Url("/levels-v1")));
    ASSERT_NE(holder->GetData(), nullptr);
    EXPECT_EQ((*holder->GetData())[0]->text(), "one");
    EXPECT_EQ(Hits("/levels-v1"), 1);  // the backup came from the cache

    ClearLog();
    holder->DownloadData(Url("/levels-v1"), 1, [&](bool ok) { last = ok; });
    EXPECT_TRUE(Logged("[BundleManager] same url no need to redownload"));
    EXPECT_TRUE(last);
    holder->DownloadData("", 1, [&](bool ok) { last = ok; });
    EXPECT_FALSE(last);
}

}  // namespace
