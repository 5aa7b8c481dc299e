#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/AssetsRoot.h"

#ifndef TESSERA_ASSETS_DIR
#define TESSERA_ASSETS_DIR "assets"
#endif

namespace fs = std::filesystem;

namespace engine {
namespace {

struct Key {
    AssetKind kind;
    std::string path;
    bool operator<(const Key& o) const { return std::tie(kind, path) < std::tie(o.kind, o.path); }
};

// Looked up once per process: neither the executable nor the environment moves while it runs.
const fs::path& DefaultRoot() {
    static const fs::path root = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return FindAssetsRoot(std::getenv("TESSERA_ASSETS_DIR"), ec ? fs::path() : exe,
                              TESSERA_ASSETS_DIR);
    }();
    return root;
}

struct State {
    fs::path root = DefaultRoot();
    std::map<Key, std::shared_ptr<void>> cache;       // loaded from files
    std::map<Key, std::shared_ptr<void>> registered;  // made in code
    std::set<Key> missLogged;
    std::vector<std::shared_ptr<ResourceRequestBase>> pending;
    Engine* hookEngine = nullptr;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        Engine::RegisterReset([s] { *s = State(); });
        return s;
    }();
    return *state;
}

const char* KindName(AssetKind k) {
    switch (k) {
        case AssetKind::Text: return "TextAsset";
        case AssetKind::Sprite: return "Sprite";
        case AssetKind::AudioClip: return "AudioClip";
        case AssetKind::Prefab: return "Prefab";
    }
    return "?";
}

std::vector<const char*> Extensions(AssetKind k) {
    switch (k) {
        case AssetKind::Text: return {".txt", ".json", ".csv", ".bytes"};
        case AssetKind::Sprite: return {".png"};
        case AssetKind::AudioClip: return {".wav", ".ogg"};
        case AssetKind::Prefab: return {};
    }
    return {};
}

// "a\\b//c/" -> "a/b/c". Paths that climb out of the root (".." or ".") are refused.
bool Normalize(const std::string& in, std::string& out) {
    out.clear();
    std::string seg;
    auto flush = [&]() {
        if (seg.empty()) return true;
        if (seg == "." || seg == "..") return false;
        if (!out.empty()) out += '/';
        out += seg;
        seg.clear();
        return true;
    };
    for (char c : in) {
        if (c == '/' || c == '\\') {
            if (!flush()) return false;
        } else {
            seg += c;
        }
    }
    return flush();
}

std::string LastPart(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void LogMissing(const Key& k, const std::string& why) {
    if (!S().missLogged.insert(k).second) return;
    Log::Warning("Resources - ", KindName(k.kind), " \"", k.path, "\" ", why);
}

fs::path FindFile(AssetKind kind, const std::string& path) {
    std::error_code ec;
    for (const char* ext : Extensions(kind)) {
        fs::path p = S().root / (path + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

bool ReadBytes(const fs::path& p, std::string& out, size_t limit = std::string::npos) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    if (limit == std::string::npos) {
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } else {
        out.resize(limit);
        in.read(out.data(), static_cast<std::streamsize>(limit));
        out.resize(static_cast<size_t>(in.gcount()));
    }
    return !in.bad();
}

uint32_t BigEndian32(const unsigned char* b) {
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3]);
}
uint32_t LittleEndian32(const unsigned char* b) {
    return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
}
uint16_t LittleEndian16(const unsigned char* b) { return uint16_t(b[0] | b[1] << 8); }
uint64_t LittleEndian64(const unsigned char* b) {
    return uint64_t(LittleEndian32(b)) | uint64_t(LittleEndian32(b + 4)) << 32;
}

// The PNG signature, then the IHDR chunk with width and height.
bool ReadPngSize(const fs::path& p, int& width, int& height) {
    std::string head;
    if (!ReadBytes(p, head, 24) || head.size() < 24) return false;
    auto* b = reinterpret_cast<const unsigned char*>(head.data());
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (std::memcmp(b, sig, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    uint32_t w = BigEndian32(b + 16), h = BigEndian32(b + 20);
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// RIFF/WAVE: the "fmt " chunk gives the format, the "data" chunk's size the length.
bool ReadWav(const fs::path& p, AudioClip& clip) {
    std::ifstream in(p, std::ios::binary);
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), 12)) return false;
    if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
    uint32_t byteRate = 0;
    bool haveFormat = false;
    for (int chunk = 0; chunk < 64; ++chunk) {
        unsigned char h[8];
        if (!in.read(reinterpret_cast<char*>(h), 8)) return false;
        uint32_t size = LittleEndian32(h + 4);
        if (std::memcmp(h, "fmt ", 4) == 0) {
            if (size < 16) return false;
            unsigned char f[16];
            if (!in.read(reinterpret_cast<char*>(f), 16)) return false;
            clip.channels = LittleEndian16(f + 2);
            clip.frequency = static_cast<int>(LittleEndian32(f + 4));
            byteRate = LittleEndian32(f + 8);
            haveFormat = clip.channels > 0 && clip.frequency > 0;
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (std::memcmp(h, "data", 4) == 0) {
            if (!haveFormat) return false;
            clip.length = byteRate > 0 ? static_cast<float>(double(size) / byteRate) : 0.0f;
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
        }
        if (!in) return false;
    }
    return false;
}

// Ogg Vorbis: the identification header on the first page gives channels and rate; the
// granule position of the last page is the number of samples.
bool ReadOgg(const fs::path& p, AudioClip& clip) {
    std::string head;
    if (!ReadBytes(p, head, 4096) || head.size() < 28) return false;
    auto* b = reinterpret_cast<const unsigned char*>(head.data());
    if (std::memcmp(b, "OggS", 4) != 0) return false;
    uint32_t serial = LittleEndian32(b + 14);
    size_t segments = b[26];
    size_t packet = 27 + segments;
    if (head.size() < packet + 16) return false;
    const unsigned char* id = b + packet;
    if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return true;  // not Vorbis: name only
    clip.channels = id[11];
    clip.frequency = static_cast<int>(LittleEndian32(id + 12));
    if (clip.frequency <= 0) return true;

    std::error_code ec;
    auto size = fs::file_size(p, ec);
    if (ec) return true;
    const uint64_t tailSize = std::min<uint64_t>(size, 65536);
    std::ifstream in(p, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(size - tailSize));
    std::string tail(tailSize, '\0');
    if (!in.read(tail.data(), static_cast<std::streamsize>(tailSize))) return true;
    auto* t = reinterpret_cast<const unsigned char*>(tail.data());
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 : 0;; --i) {
        if (std::memcmp(t + i, "OggS", 4) == 0 && t[i + 4] == 0 &&
            LittleEndian32(t + i + 14) == serial) {
            uint64_t granule = LittleEndian64(t + i + 6);
            if (granule != ~uint64_t(0)) {
                clip.length = static_cast<float>(double(granule) / clip.frequency);
                break;
            }
        }
        if (i == 0) break;
    }
    return true;
}

std::shared_ptr<void> LoadFile(AssetKind kind, const std::string& path, const fs::path& file) {
    std::string name = LastPart(path);
    switch (kind) {
        case AssetKind::Text: {
            std::string data;
            if (!ReadBytes(file, data)) return {};
            return std::make_shared<TextAsset>(std::move(name), std::move(data));
        }
        case AssetKind::Sprite: {
            auto s = std::make_shared<Sprite>();
            s->name = std::move(name);
            s->path = path;
            if (!ReadPngSize(file, s->width, s->height)) return {};
            return s;
        }
        case AssetKind::AudioClip: {
            auto c = std::make_shared<AudioClip>();
            c->name = std::move(name);
            bool ok = file.extension() == ".wav" ? ReadWav(file, *c) : ReadOgg(file, *c);
            if (!ok) return {};
            return c;
        }
        case AssetKind::Prefab: break;
    }
    return {};
}

class DoneOperation : public AsyncOperation {
public:
    bool IsDone() const override { return true; }
};

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
    State& st = S();
    if (st.root == root) return;
    st.root = root;
    st.cache.clear();
    st.missLogged.clear();
}

const std::filesystem::path& Resources::Root() { return S().root; }

std::shared_ptr<void> Resources::LoadRaw(AssetKind kind, const std::string& path) {
    State& st = S();
    Key key{kind, {}};
    if (!Normalize(path, key.path) || key.path.empty()) {
        LogMissing(Key{kind, path}, "is not a valid path");
        return {};
    }
    if (auto it = st.cache.find(key); it != st.cache.end()) return it->second;
    if (fs::path file = FindFile(kind, key.path); !file.empty()) {
        auto asset = LoadFile(kind, key.path, file);
        if (!asset) {
            LogMissing(key, "could not be read from " + file.filename().string());
            return {};
        }
        st.cache[key] = asset;
        return asset;
    }
    if (auto it = st.registered.find(key); it != st.registered.end()) return it->second;
    LogMissing(key, "not found");
    return {};
}

std::vector<std::shared_ptr<void>> Resources::LoadAllRaw(AssetKind kind,
                                                         const std::string& folder) {
    State& st = S();
    std::string base;
    std::vector<std::shared_ptr<void>> out;
    if (!Normalize(folder, base)) {
        LogMissing(Key{kind, folder}, "is not a valid folder");
        return out;
    }
    std::set<std::string> paths;
    auto under = [&](const std::string& p) {
        return base.empty() || p == base ||
               (p.size() > base.size() && p.compare(0, base.size(), base) == 0 &&
                p[base.size()] == '/');
    };
    if (kind != AssetKind::Prefab) {
        auto exts = Extensions(kind);
        std::error_code ec;
        fs::path dir = base.empty() ? st.root : st.root / base;
        if (fs::is_directory(dir, ec)) {
            for (fs::recursive_directory_iterator
                     it(dir, fs::directory_options::skip_permission_denied, ec),
                 end;
                 !ec && it != end; it.increment(ec)) {
                if (!it->is_regular_file(ec)) continue;
                std::string ext = it->path().extension().string();
                if (std::none_of(exts.begin(), exts.end(), [&](const char* e) { return ext == e; }))
                    continue;
                fs::path rel = it->path().lexically_relative(st.root);
                rel.replace_extension();
                paths.insert(rel.generic_string());
            }
        }
        if (!base.empty() && !FindFile(kind, base).empty()) paths.insert(base);
    }
    for (auto& [key, asset] : st.registered)
        if (key.kind == kind && under(key.path)) paths.insert(key.path);

    std::vector<std::tuple<std::string, std::string, std::shared_ptr<void>>> found;
    for (auto& p : paths)
        if (auto a = LoadRaw(kind, p)) found.emplace_back(LastPart(p), p, std::move(a));
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    for (auto& f : found) out.push_back(std::move(std::get<2>(f)));
    return out;
}

void Resources::Queue(std::shared_ptr<ResourceRequestBase> request, AssetKind kind,
                      const std::string& path) {
    request->kind_ = kind;
    request->path_ = path;
    if (!Engine::HasCurrent()) {
        request->asset_ = LoadRaw(kind, path);
        request->done_ = true;
        return;
    }
    State& st = S();
    request->frame_ = Time::frameCount();
    st.pending.push_back(std::move(request));
    if (st.hookEngine == &Engine::Current()) return;
    st.hookEngine = &Engine::Current();
    // Early in the frame, so that frame's updates and routines already see the result.
    Engine::Current().AddHook(FramePhase::Input, [] {
        State& s = S();
        if (s.pending.empty()) return;
        int64_t frame = Time::frameCount();
        std::vector<std::shared_ptr<ResourceRequestBase>> due, later;
        for (auto& r : s.pending) (r->frame_ < frame ? due : later).push_back(r);
        s.pending = std::move(later);
        for (auto& r : due) {
            r->asset_ = LoadRaw(r->kind_, r->path_);
            r->done_ = true;
        }
    });
}

AsyncOperationPtr Resources::UnloadUnusedAssets() {
    auto& cache = S().cache;
    for (auto it = cache.begin(); it != cache.end();)
        it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
    return std::make_shared<DoneOperation>();
}

namespace {
template <class T>
void Register(AssetKind kind, const std::string& path, T value) {
    Key key{kind, {}};
    if (!Normalize(path, key.path) || key.path.empty()) {
        Log::Error("Resources - cannot register ", KindName(kind), " at \"", path, "\"");
        return;
    }
    S().registered[key] = std::make_shared<T>(std::move(value));
    S().missLogged.erase(key);
}
}  // namespace

void Resources::RegisterPrefab(const std::string& path, Prefab prefab) {
    Register(AssetKind::Prefab, path, std::move(prefab));
}

void Resources::RegisterSprite(const std::string& path, Sprite sprite) {
    if (sprite.path.empty()) sprite.path = path;
    if (sprite.name.empty()) sprite.name = LastPart(path);
    Register(AssetKind::Sprite, path, std::move(sprite));
}

void Resources::RegisterClip(const std::string& path, AudioClip clip) {
    if (clip.name.empty()) clip.name = LastPart(path);
    Register(AssetKind::AudioClip, path, std::move(clip));
}

}  // namespace engine
