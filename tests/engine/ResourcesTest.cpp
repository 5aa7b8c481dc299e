/*
 * Checks the Resources loader against a scratch assets folder that the tests fill with small files
 * built in memory. The helpers assemble just enough of the PNG, WAV and Ogg layouts for the loader
 * to read sizes and durations, with no real pictures or sound. The tests then load by path and
 * type, compare names and contents, and count log lines. Assets that code registers under a path
 * go through the same Load and LoadAll calls as files. The cache, the registrations and the root
 * belong to the running engine, so the tests also follow them through unloading and a restart. A
 * separate test at the end covers how the default assets folder is picked and needs no engine.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <fstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/AssetsRoot.h"
#include "engine/resources/Resources.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ResourcesTest : public testing_support::EngineFixture {
protected:
    // The base SetUp has to run first because the root is set on the running engine. The assets
    // folder sits one level below dataFolder, which leaves room for a file that exists but lies
    // outside the root.
    void SetUp() override {
        EngineFixture::SetUp();
        root = dataFolder / "assets";
        std::filesystem::create_directories(root);
        Resources::SetRoot(root);
    }

    // Creates the parent folders as needed and replaces a file already at that path. The stream is
    // a temporary, so it is flushed and closed at the end of the statement and a Load on the next
    // line sees all the bytes. Binary mode keeps line ends and zero bytes exactly as given.
    void Write(const std::string& rel, const std::string& bytes) {
        auto p = root / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }

    // Counts lines rather than just finding one, so a test can tell a message logged once from one
    // repeated on each load.
    size_t LinesWith(const std::string& fragment) const {
        return std::count_if(LogLines().begin(), LogLines().end(),
                             [&](auto& l) { return l.find(fragment) != std::string::npos; });
    }

    // Kept as a member so that a test can set the same folder again after Restart has put the
    // default root back.
    std::filesystem::path root;
};

// Lowest byte first, as WAV and Ogg store numbers: 44100 is 0xAC44 and becomes 44 AC 00 00. The
// braces build the string from a list of characters, so zero bytes stay in it instead of ending
// it.
std::string Le32(uint32_t v) {
    return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24 & 0xFF)};
}
std::string Le16(uint16_t v) { return {char(v & 0xFF), char(v >> 8)}; }
// Highest byte first, as PNG stores numbers: 300 becomes 00 00 01 2C.
std::string Be32(uint32_t v) {
    return {char(v >> 24 & 0xFF), char(v >> 16 & 0xFF), char(v >> 8 & 0xFF), char(v & 0xFF)};
}

// Signature and IHDR chunk only, with a zero checksum and no pixel data. The chunk length 13 is
// four bytes of width, four of height and the five that follow. Those five include zero bytes, so
// their length is passed explicitly; without it the string would stop at the first zero. A loader
// that began to verify checksums or decode pixels would reject this file.
std::string Png(uint32_t w, uint32_t h) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + Be32(13) + "IHDR" + Be32(w) + Be32(h) +
           std::string("\x08\x06\x00\x00\x00", 5) + Be32(0);
}

// A PCM WAV with a chunk before "fmt " that the reader has to step over.
std::string Wav(uint32_t rate, uint16_t channels, uint32_t dataBytes) {
    // The stored size is 5 but the chunk takes 6 bytes, since RIFF pads chunks to an even length.
    // A reader that skips by the bare size lands one byte early and misses "fmt ".
    std::string list = "LIST" + Le32(5) + "abcde" + std::string(1, '\0');  // odd size, padded
    // Samples are 16 bits wide, hence the factor 2 in both the bytes per second and the bytes per
    // sample frame. For 44100 Hz stereo these are 176400 and 4.
    std::string fmt = "fmt " + Le32(16) + Le16(1) + Le16(channels) + Le32(rate) +
                      Le32(rate * channels * 2) + Le16(channels * 2) + Le16(16);
    std::string data = "data" + Le32(dataBytes) + std::string(dataBytes, '\0');
    std::string body = "WAVE" + list + fmt + data;
    // The RIFF size counts everything after itself, including the "WAVE" tag.
    return "RIFF" + Le32(static_cast<uint32_t>(body.size())) + body;
}

// Writes one page holding one packet. The 64-bit granule goes out as its low half and then its
// high half. The segment table has a single entry with the packet's length, so the packet must
// stay under 255 bytes; 255 would mean that it continues in another segment. The checksum is left
// zero.
std::string OggPage(uint8_t type, uint64_t granule, uint32_t seq, const std::string& packet) {
    return "OggS" + std::string(1, '\0') + std::string(1, char(type)) + Le32(uint32_t(granule)) +
           Le32(uint32_t(granule >> 32)) + Le32(1234) + Le32(seq) + Le32(0) + std::string(1, '\1') +
           std::string(1, char(packet.size())) + packet;
}

// Three pages: the identification header on the opening page (type 2), a middle page, and the
// closing page (type 4), whose granule is the total sample count. The middle page carries half of
// that, so a reader that stops at the first nonzero granule reports half the length. The 'x' and
// 'y' packets are filler, not decodable audio.
std::string Ogg(uint8_t channels, uint32_t rate, uint64_t samples) {
    std::string id = std::string(1, '\1') + "vorbis" + Le32(0) + std::string(1, char(channels)) +
                     Le32(rate) + std::string(12, '\0') + std::string(1, '\xB8') +
                     std::string(1, '\1');
    return OggPage(2, 0, 0, id) + OggPage(0, samples / 2, 1, std::string(3, 'x')) +
           OggPage(4, samples, 2, std::string(3, 'y'));
}

// Asks for the same missing path three times as four asset types. Each type must log its own line
// exactly once, so the record of what was reported has to take in the type as well as the path.
TEST_F(ResourcesTest, MissingPathYieldsNoneAndLogsOncePerType) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Resources::Load<TextAsset>("Tables/Nope"));
        EXPECT_FALSE(Resources::Load<Sprite>("Tables/Nope"));
        EXPECT_FALSE(Resources::Load<AudioClip>("Tables/Nope"));
        EXPECT_FALSE(Resources::Load<Prefab>("Tables/Nope"));
    }
    EXPECT_EQ(LinesWith("TextAsset \"Tables/Nope\" not found"), 1u);
    EXPECT_EQ(LinesWith("Sprite \"Tables/Nope\" not found"), 1u);
    EXPECT_EQ(LinesWith("AudioClip \"Tables/Nope\" not found"), 1u);
    EXPECT_EQ(LinesWith("Prefab \"Tables/Nope\" not found"), 1u);

    // A path that climbs out of the assets folder is refused even when the file exists.
    std::ofstream(dataFolder / "secret.txt") << "x";
    // Resolved against the root this would reach the secret.txt just written beside the assets
    // folder, so the load fails because of the path and not because the file is absent.
    EXPECT_FALSE(Resources::Load<TextAsset>("../secret"));
    EXPECT_TRUE(Logged("\"../secret\" is not a valid path"));
    // The extension is not part of the path.
    Write("Tables/Real.txt", "x");
    EXPECT_FALSE(Resources::Load<TextAsset>("Tables/Real.txt"));
}

// For each case text() and bytes() are compared separately: a leading UTF-8 byte order mark is
// dropped from the text but stays in the bytes.
TEST_F(ResourcesTest, TextAssetContent) {
    const std::string bom = "\xEF\xBB\xBF";
    // The explicit length keeps the zero byte and what follows it; built from the bare literal the
    // string would be just "a".
    const std::string binary("a\0b\xFF", 4);
    struct Case {
        const char* file;
        std::string stored;
        std::string text;
    } cases[] = {
        {"T/plain.txt", "hello\nworld", "hello\nworld"},
        {"T/table.json", bom + "{\"a\":1}", "{\"a\":1}"},
        {"T/rows.csv", "id,name\n1,x\n", "id,name\n1,x\n"},
        {"T/blob.bytes", binary, binary},
        {"T/empty.txt", "", ""},
    };
    for (auto& c : cases) Write(c.file, c.stored);
    for (auto& c : cases) {
        std::string path = std::filesystem::path(c.file).replace_extension().generic_string();
        SCOPED_TRACE(path);
        auto asset = Resources::Load<TextAsset>(path);
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->name(), std::filesystem::path(path).filename().string());
        EXPECT_EQ(std::string(asset->text()), c.text);
        EXPECT_EQ(std::string(asset->bytes().begin(), asset->bytes().end()), c.stored);
    }
    // With two files for one path, .txt comes first; a second load is the cached asset.
    Write("T/both.json", "json");
    // Written after the .json file, which is read neither first nor last by accident: the
    // extension decides, not the order of writing.
    Write("T/both.txt", "txt");
    auto both = Resources::Load<TextAsset>("T/both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->text(), "txt");
    // Compares pointers, not contents, so extra slashes at the start, middle and end must lead to
    // the same cache entry.
    EXPECT_EQ(Resources::Load<TextAsset>("/T//both/"), both);
}

// The files are written out of order on purpose. The search goes down into subfolders, passes over
// other asset types and stays inside the named folder. Two assets are both named "a"; the one in
// Sub is expected first, which agrees with comparing full paths by byte, where 'S' sorts before
// 'a'.
TEST_F(ResourcesTest, LoadAllIsSortedByNameWhateverTheFileOrder) {
    Write("Levels/c.csv", "c");
    Write("Levels/Sub/a.json", "sub-a");
    Write("Levels/b.json", "b");
    Write("Levels/a.txt", "a");
    Write("Levels/skip.png", Png(1, 1));
    Write("Other/a.txt", "other");

    auto texts = [](const std::vector<std::shared_ptr<TextAsset>>& all) {
        std::vector<std::string> out;
        for (auto& t : all) out.emplace_back(t->text());
        return out;
    };
    const std::vector<std::string> expected = {"sub-a", "a", "b", "c"};
    EXPECT_EQ(texts(Resources::LoadAll<TextAsset>("Levels")), expected);
    EXPECT_EQ(texts(Resources::LoadAll<TextAsset>("Levels/")), expected);
    EXPECT_EQ(texts(Resources::LoadAll<TextAsset>("Levels/Sub")),
              std::vector<std::string>{"sub-a"});
    EXPECT_TRUE(Resources::LoadAll<TextAsset>("Missing").empty());

    // Registered assets join the files of their folder.
    Resources::RegisterSprite("Levels/zz", Sprite{"", "", 4, 4});
    // Registered after zz yet expected before it, with the file skip.png between them, so files
    // and registrations are sorted as one list. The names are the last part of each path.
    Resources::RegisterSprite("Levels/aa", Sprite{"", "", 2, 2});
    auto sprites = Resources::LoadAll<Sprite>("Levels");
    ASSERT_EQ(sprites.size(), 3u);
    EXPECT_EQ(sprites[0]->name, "aa");
    EXPECT_EQ(sprites[1]->name, "skip");
    EXPECT_EQ(sprites[2]->name, "zz");
}

TEST_F(ResourcesTest, SpritesComeFromPngHeadersOrRegistrations) {
    // Width and height differ, so swapped fields would show, and 300 needs more than one byte, so
    // a wrong byte order would too.
    Write("Icons/coin.png", Png(300, 200));
    auto coin = Resources::Load<Sprite>("Icons/coin");
    ASSERT_TRUE(coin);
    EXPECT_EQ(coin->name, "coin");
    EXPECT_EQ(coin->path, "Icons/coin");
    EXPECT_EQ(coin->width, 300);
    EXPECT_EQ(coin->height, 200);

    Resources::RegisterSprite("Icons/star", Sprite{"", "", 64, 32});
    auto star = Resources::Load<Sprite>("Icons/star");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name, "star");
    EXPECT_EQ(star->width, 64);

    // At 28 bytes the text is longer than the 24 needed to reach the end of the height field, so
    // it has to be turned down for its content. The log message differs from the one for a missing
    // file.
    Write("Icons/broken.png", "not a png at all, really not");
    EXPECT_FALSE(Resources::Load<Sprite>("Icons/broken"));
    EXPECT_TRUE(Logged("Sprite \"Icons/broken\" could not be read from broken.png"));
}

TEST_F(ResourcesTest, AudioClipsComeFromWavAndOggHeadersOrRegistrations) {
    // 44100 * 4 * 3 / 2 is 264600 bytes; at 176400 bytes per second that makes 1.5 seconds.
    Write("Sounds/click.wav", Wav(44100, 2, 44100 * 4 * 3 / 2));
    // 44100 samples at 22050 Hz give 2 seconds.
    Write("Sounds/music.ogg", Ogg(1, 22050, 22050 * 2));
    // The outer tags are right but no complete chunk follows, so the reader must give up at the
    // end of the data.
    Write("Sounds/bad.wav", "RIFF----WAVEjunk");
    Resources::RegisterClip("Sounds/beep", AudioClip{"", 0.25f, 8000, 1});

    struct Case {
        const char* path;
        float length;
        int frequency;
        int channels;
    } cases[] = {
        {"Sounds/click", 1.5f, 44100, 2},
        {"Sounds/music", 2.0f, 22050, 1},
        {"Sounds/beep", 0.25f, 8000, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name, std::filesystem::path(c.path).filename().string());
        EXPECT_NEAR(clip->length, c.length, 1e-4);
        EXPECT_EQ(clip->frequency, c.frequency);
        EXPECT_EQ(clip->channels, c.channels);
    }
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/bad"));
    EXPECT_TRUE(Logged("AudioClip \"Sounds/bad\" could not be read"));
}

// Records that Awake ran, which lets the prefab test tell a component that was merely attached
// from one whose startup was carried out.
struct Marker : Behaviour {
    bool awake = false;
    void Awake() override { awake = true; }
};

// The prefab is a name plus a function that fills in the new root object. Instantiate must run
// that function, add "(Clone)" to the name and wake the components.
TEST_F(ResourcesTest, PrefabRegisteredByPathInstantiates) {
    Resources::RegisterPrefab("Popups/Shop", Prefab("Shop", [](GameObject& root) {
                                  root.AddComponent<Marker>();
                                  GameObject::Create("Close", &root.transform());
                              }));
    auto prefab = Resources::Load<Prefab>("Popups/Shop");
    ASSERT_TRUE(prefab);
    EXPECT_EQ(Resources::Load<Prefab>("Popups/Shop"), prefab);
    EXPECT_EQ(Resources::LoadAll<Prefab>("Popups").size(), 1u);

    GameObject* go = GameObject::Instantiate(*prefab);
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->name(), "Shop(Clone)");
    EXPECT_NE(go->transform().Find("Close"), nullptr);
    ASSERT_NE(go->GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(go->GetComponent<Marker>()->awake);

    // Unloading never drops what code registered.
    prefab.reset();
    // The test gave up its own reference just before, so the registration alone has to keep the
    // prefab loadable.
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(Resources::Load<Prefab>("Popups/Shop"));
}

// Both files change on disk after loading, which shows where later loads get their text: the held
// asset is still the same object with the old text, while the loose one is read anew.
TEST_F(ResourcesTest, UnloadUnusedDropsOnlyAssetsNobodyHolds) {
    Write("T/held.txt", "held v1");
    Write("T/loose.txt", "loose v1");
    auto held = Resources::Load<TextAsset>("T/held");
    // The shared pointer returned by Load is gone after this line, so the weak pointer stays valid
    // only if something else owns the asset.
    std::weak_ptr<TextAsset> loose = Resources::Load<TextAsset>("T/loose");
    ASSERT_FALSE(loose.expired());  // the cache keeps it

    Write("T/held.txt", "held v2");
    Write("T/loose.txt", "loose v2");
    auto op = Resources::UnloadUnusedAssets();
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(loose.expired());
    EXPECT_EQ(Resources::Load<TextAsset>("T/held"), held);
    EXPECT_EQ(held->text(), "held v1");
    EXPECT_EQ(Resources::Load<TextAsset>("T/loose")->text(), "loose v2");
}

// Even a file that is already on disk is not delivered before the frame advances. A missing path
// completes as well, with no asset, so a caller must check asset() and not just IsDone().
TEST_F(ResourcesTest, LoadAsyncCompletesInTheNextFrame) {
    Write("T/level.json", "{}");
    auto request = Resources::LoadAsync<TextAsset>("T/level");
    auto missing = Resources::LoadAsync<TextAsset>("T/none");
    EXPECT_FALSE(request->IsDone());
    EXPECT_FALSE(request->asset());
    Step();
    EXPECT_TRUE(request->IsDone());
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);
    ASSERT_TRUE(request->asset());
    EXPECT_EQ(request->asset()->text(), "{}");
    EXPECT_TRUE(missing->IsDone());
    EXPECT_FALSE(missing->asset());
}

TEST_F(ResourcesTest, ANewEngineStartsWithAnEmptyCacheAndTheDefaultRoot) {
    Write("T/a.txt", "a");
    std::weak_ptr<TextAsset> a = Resources::Load<TextAsset>("T/a");
    Resources::RegisterPrefab("P", Prefab("P", [](GameObject&) {}));
    auto pending = Resources::LoadAsync<TextAsset>("T/a");
    // Replaces the engine while a request is still pending. The cache, the registered prefab and
    // the custom root must all go with the old one.
    Restart();
    EXPECT_TRUE(a.expired());
    EXPECT_EQ(Resources::Root(), std::filesystem::path(TESSERA_ASSETS_DIR));
    EXPECT_FALSE(Resources::Load<Prefab>("P"));
    Step(2);
    EXPECT_FALSE(pending->IsDone());  // belonged to the old engine

    // Requests in the new engine are served by its own frame loop.
    Resources::SetRoot(root);
    auto again = Resources::LoadAsync<TextAsset>("T/a");
    Step();
    EXPECT_TRUE(again->IsDone());
    EXPECT_TRUE(again->asset());
}

}  // namespace

// The default root follows the executable, so a copied or installed game finds its assets.
TEST(ResourcesRootTest, DefaultRootFollowsTheEnvironmentThenTheExecutable) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folders; the
    // remove_all clears leftovers of an earlier run that had the same id.
    const fs::path base =
        fs::temp_directory_path() / ("tessera-root-" + std::to_string(::getpid()));
    fs::remove_all(base);
    fs::create_directories(base / "bundle" / "assets");
    fs::create_directories(base / "prefix" / "bin");
    fs::create_directories(base / "prefix" / "share" / "tessera" / "assets");
    fs::create_directories(base / "bare");
    // Returned as given when nothing else matches; the test does not create this folder.
    const fs::path builtIn = "/source/assets";
    // The executables are never created, just folders around them, so the lookup has to work from
    // the path alone. The first case expects the environment's folder although the bundle has one
    // of its own. In the prefix case the folder is found by going up from bin and over to
    // share/tessera/assets.
    struct Case {
        const char* env;
        fs::path exe;
        fs::path expected;
    } cases[] = {
        {"/elsewhere/assets", base / "bundle" / "tessera", "/elsewhere/assets"},
        {"", base / "bundle" / "tessera", base / "bundle" / "assets"},
        {nullptr, base / "prefix" / "bin" / "tessera",
         base / "prefix" / "share" / "tessera" / "assets"},
        {nullptr, base / "bare" / "tessera", builtIn},
        {nullptr, fs::path(), builtIn},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindAssetsRoot(c.env, c.exe, builtIn), c.expected.lexically_normal())
            << (c.env ? c.env : "(unset)") << " " << c.exe;
    // Reached even when a case fails, because EXPECT_EQ records a failure without leaving the
    // test.
    fs::remove_all(base);
}
