#include "game/minigames/linking/MechanicData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "game/minigames/linking/CollectibleObject.h"
#include "game/minigames/linking/LevelData.h"

namespace {

constexpr size_t kMaxSprites = 16;

struct State {
    std::optional<MechanicData> data;
};
State& S() { return engine::PerEngine<State>(); }

bool Sprites(const nlohmann::json& doc, const char* key, std::vector<engine::ui::Sprite>& out) {
    const auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array() || it->size() > kMaxSprites) return false;
    for (const auto& p : *it) {
        if (!p.is_string()) return false;
        engine::ui::Sprite s;
        s.path = p.get<std::string>();
        if (auto loaded = engine::Resources::Load<engine::Sprite>(s.path))
            s.size = {static_cast<float>(loaded->width), static_cast<float>(loaded->height)};
        out.push_back(s);
    }
    return true;
}

// A short burst: the effects of a collectible reaching or leaving the goal card.
std::shared_ptr<engine::Prefab> Burst(const std::string& name, float lifetime) {
    return std::make_shared<engine::Prefab>(name, [lifetime](engine::GameObject& root) {
        auto* ps = root.AddComponent<engine::ParticleSystem>();
        ps->main.duration = 0.2f;
        ps->main.loop = false;
        ps->main.startLifetime = lifetime;
    });
}

// The collectible piece: its picture and its shadow under the piece's object.
std::shared_ptr<engine::Prefab> Piece() {
    return std::make_shared<engine::Prefab>(
        "LinkingCollectible",
        [](engine::GameObject& root) {
            auto* piece = root.AddComponent<CollectibleObject>();
            root.rectTransform()->sizeDelta = {100, 100};
            for (const char* part : {"Shadow", "Avatar"}) {
                auto* go = engine::GameObject::CreateUI(part, &root.transform());
                go->rectTransform()->sizeDelta = {100, 100};
                auto* image = go->AddComponent<engine::ui::Image>();
                if (std::string(part) == "Shadow") {
                    image->color = {0, 0, 0, 0.3f};
                    piece->m_AvatarShadow = engine::Ref<engine::ui::Image>(image);
                } else {
                    piece->m_Avatar = engine::Ref<engine::ui::Image>(image);
                }
            }
        },
        true);
}

}  // namespace

std::optional<MechanicData> MechanicData::Read(std::string_view text, std::string* error) {
    auto refuse = [&](const char* why) -> std::optional<MechanicData> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (text.size() > (1u << 16)) return refuse("the mechanic data is too large");
    const auto doc = engine::ParseUntrusted(text);
    if (doc.is_discarded() || !doc.is_object()) return refuse("not a JSON object");
    MechanicData data;
    if (!Sprites(doc, "collectibleObjectSprites", data.collectibleObjectSprites) ||
        !Sprites(doc, "blockerSprites", data.blockerSprites))
        return refuse("a sprite list is not a list of paths");
    return data;
}

MechanicData& MechanicData::BuiltIn() {
    auto& s = S();
    if (s.data) return *s.data;
    std::string error = "missing";
    if (auto text = engine::Resources::Load<engine::TextAsset>(kResource))
        s.data = Read(text->text(), &error);
    if (!s.data) {
        engine::Log::Error("MechanicData - ", kResource, " does not read: ", error);
        s.data.emplace();
    }
    MechanicData& d = *s.data;
    for (const char* kind : {"Donut", "Cake", "Cupcake"}) {
        const std::string k = kind;
        d.collectibleCollectParticles.push_back(Burst("Collect" + k, 0.5f));
        d.collectibleGoalParticles.push_back(Burst("Goal" + k, 0.6f));
        d.collectibleHitGoalParticles.push_back(Burst("HitGoal" + k, 0.4f));
    }
    d.collectibleObjectTemplate = GPoolManager::Template(Piece());
    return d;
}
