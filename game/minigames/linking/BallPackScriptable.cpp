#include "game/minigames/linking/BallPackScriptable.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/HtmlColour.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/minigames/linking/Ball.h"

namespace {

constexpr size_t kMaxEntries = 64;

struct State {
    std::optional<BallPackScriptable> asset;
};
State& S() { return engine::PerEngine<State>(); }

engine::ui::Sprite SpriteAt(const std::string& path) {
    engine::ui::Sprite s;
    s.path = path;
    if (auto loaded = engine::Resources::Load<engine::Sprite>(path))
        s.size = {static_cast<float>(loaded->width), static_cast<float>(loaded->height)};
    return s;
}

bool Sprites(const nlohmann::json& o, const char* key, std::vector<engine::ui::Sprite>& out) {
    const auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_array() || it->size() > kMaxEntries) return false;
    for (const auto& p : *it) {
        if (!p.is_string()) return false;
        out.push_back(SpriteAt(p.get<std::string>()));
    }
    return true;
}

}  // namespace

engine::ui::Sprite BallPackScriptable::getSprite(int id) const {
    if (id < 0 || id >= static_cast<int>(sprites.size())) return {};
    return sprites[static_cast<size_t>(id)];
}

engine::Color BallPackScriptable::getColor(int id) const {
    if (packs.empty() || id < 0 || id >= static_cast<int>(packs[0].colors.size()))
        return engine::Color::White();
    return packs[0].colors[static_cast<size_t>(id)];
}

std::optional<BallPack> BallPackScriptable::GetBallPack(int id) {
    if (id < 0 || id >= static_cast<int>(packs.size())) return std::nullopt;
    BallPack& entry = packs[static_cast<size_t>(id)];
    BallPack copy = entry.Clone();
    copy.ballgoal.clear();
    auto& balls = *entry.balls;
    balls.clear();
    if (entry.packType == BallPack::PackType::Template) {
        balls = entry.template_;
        return copy;
    }
    const size_t count =
        entry.packType == BallPack::PackType::Color ? entry.colors.size() : entry.materials.size();
    for (size_t i = 0; i < count; ++i) {
        engine::GameObject* go = GPoolManager::instance()->Spawn(defaultBall);
        if (!go) continue;
        go->transform().SetPosition({0, 0, -1});
        go->SetActive(false);
        Ball* ball = go->GetComponent<Ball>();
        if (entry.packType == BallPack::PackType::Color) {
            if (go->transform().childCount() > 1 && i < sprites.size())
                if (auto* image =
                        go->transform().GetChild(1)->gameObject().GetComponent<engine::ui::Image>())
                    image->sprite = sprites[i];
            if (ball) ball->dotColor = entry.colors[i];
        } else if (ball) {
            ball->dotColor = engine::Color::White();
        }
        go->transform().SetPosition(go->transform().position() + engine::Vec3{0, 0, 100});
        if (ball) balls.push_back(engine::Ref<Ball>(ball));
        engine::Ref<engine::GameObject> held(go);
        engine::Tweens::DelayedCall(go, 0.1f, [held] {
            if (auto* g = held.get()) GPoolManager::instance()->Despawn(g);
        });
    }
    return copy;
}

std::optional<BallPackScriptable> BallPackScriptable::Read(std::string_view text,
                                                           std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<BallPackScriptable> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.size() > (1u << 20)) return refuse("the dot packs are too large");
    const auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded() || !doc.is_object())
        return refuse("the dot packs are not a JSON object");
    BallPackScriptable asset;
    if (!Sprites(doc, "sprites", asset.sprites) ||
        !Sprites(doc, "BallGoalSprites", asset.BallGoalSprites))
        return refuse("a sprite list is not a list of paths");
    const auto packs = doc.find("packs");
    if (packs != doc.end()) {
        if (!packs->is_array() || packs->size() > kMaxEntries) return refuse("packs is not a list");
        for (const auto& p : *packs) {
            if (!p.is_object()) return refuse("a pack is not an object");
            BallPack pack;
            pack.name = p.value("name", "");
            const int type = p.value("packType", 1);
            if (type < 0 || type > 2) return refuse("a pack type is unknown");
            pack.packType = static_cast<BallPack::PackType>(type);
            if (!Sprites(p, "previews", pack.previews)) return refuse("previews is not a list");
            if (const auto colors = p.find("colors"); colors != p.end()) {
                if (!colors->is_array() || colors->size() > kMaxEntries)
                    return refuse("colors is not a list");
                for (const auto& c : *colors) {
                    engine::Color colour;
                    if (!c.is_string() || !engine::ParseHtmlColour(c.get<std::string>(), colour))
                        return refuse("a pack colour is not a colour");
                    pack.colors.push_back(colour);
                }
            }
            if (const auto bg = p.find("background"); bg != p.end() && bg->is_string())
                pack.background = SpriteAt(bg->get<std::string>());
            asset.packs.push_back(std::move(pack));
        }
    }
    return asset;
}

BallPackScriptable& BallPackScriptable::BuiltIn() {
    auto& s = S();
    if (!s.asset) {
        std::string error = "missing";
        if (auto text = engine::Resources::Load<engine::TextAsset>(kResource))
            s.asset = Read(text->text(), &error);
        if (!s.asset) {
            engine::Log::Error("BallPackScriptable - ", kResource, " does not read: ", error);
            s.asset.emplace();
        }
        // The pack entries' dot: its shadow, then its face (the second child takes the sprite).
        s.asset->defaultBall = GPoolManager::Template(std::make_shared<engine::Prefab>(
            "LinkingPackBall",
            [](engine::GameObject& root) {
                root.AddComponent<Ball>();
                for (const char* part : {"Shadow", "Face"})
                    engine::GameObject::CreateUI(part, &root.transform())
                        ->AddComponent<engine::ui::Image>();
            },
            true));
    }
    return *s.asset;
}
