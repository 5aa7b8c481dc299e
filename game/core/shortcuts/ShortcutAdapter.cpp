#include "game/core/shortcuts/ShortcutAdapter.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/Device.h"
#include "engine/resources/Resources.h"
#include "sdk/android/LocalAndroidActivity.h"

namespace {

struct Slot {
    engine::Ref<ShortcutAdapter> instance;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string ShortcutData::GetLocalizedLabel(const std::string& language, bool label) const {
    const auto& list = label ? LabelLanguages : IosSubTitleLanguages;
    const std::string& fallback = label ? ShortLabel : IosSubTitle;
    for (const auto& entry : list)
        if (entry.SystemLanguage == language) return entry.TextTranslate;
    for (const auto& entry : list)
        if (entry.SystemLanguage == "English") return entry.TextTranslate;
    return fallback;
}

ShortcutAdapter* ShortcutAdapter::Instance() { return engine::PerEngine<Slot>().instance.get(); }

void ShortcutAdapter::Awake() {
    engine::PerEngine<Slot>().instance = engine::Ref<ShortcutAdapter>(this);
}

void ShortcutAdapter::OnDestroy() {
    if (Instance() == this) engine::PerEngine<Slot>().instance = {};
}

const std::vector<std::pair<std::string, std::string>>& ShortcutAdapter::TermIcons() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"bug", "\U0001F41E"},
        {"email", "\u2709\uFE0F"},
        {"heart", "\U0001F496"},
        {"leaf", "\U0001F331"},
        {"flower", "\U0001F338"},
        {"rose", "\U0001F339"},
        {"sunflower", "\U0001F33B"},
        {"palvine", "\U0001F33C"},
        {"tulip", "\U0001F337"},
        {"bouquet", "\U0001F490"},
        {"mahjong", "\U0001F004"},
        {"bear", "\U0001F43B"},
        {"hole", "\U0001F573\uFE0F"},
        {"honeyPot", "\U0001F36F"},
        {"bee", "\U0001F41D"},
        {"herb", "\U0001F33F"},
        {"shamrock", "\u2618\uFE0F"},
        {"fourLeafClover", "\U0001F340"},
        {"mapleLeaf", "\U0001F341"},
        {"fallenLeaf", "\U0001F342"},
        {"leafFluttering", "\U0001F343"},
        {"cry", "\U0001F622"},
        {"bow", "\U0001F647"},
        {"beer", "\U0001F37A"},
    };
    return table;
}

std::string ShortcutAdapter::InsertIconsAuto(const std::string& labelTemplate) {
    std::string out = labelTemplate;
    for (const auto& [term, emoji] : TermIcons()) ReplaceAll(out, "{" + term + "}", emoji);
    return out;
}

void ShortcutAdapter::Start() {
    try {
        for (const ShortcutData& data : shortcuts) {
            const std::string label =
                InsertIconsAuto(data.GetLocalizedLabel(engine::Device::Language()));
            AddShortcut(data.Id, label, data.Icon, Lower(data.Type));
        }
    } catch (const std::exception& e) {
        // The remaining shortcuts wait for the next start; the game goes on.
        engine::Log::Warning("Failed ", e.what());
    }
}

std::string ShortcutAdapter::SaveTextureToFile(const engine::ui::Sprite& icon) {
    // The icon's picture is a PNG resource already: its bytes are the encoded texture.
    const std::filesystem::path source = engine::Resources::Root() / (icon.path + ".png");
    const std::string name = std::filesystem::path(icon.path).filename().string();
    if (name.empty() || !std::filesystem::is_regular_file(source))
        throw std::runtime_error("no picture for the shortcut icon '" + icon.path + "'");
    const std::filesystem::path target = engine::Files::DataFolder() / (name + ".png");
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing);
    engine::Log::Info("Shortcut Icon saved: ", target.string());
    return target.string();
}

void ShortcutAdapter::AddShortcut(const std::string& id, const std::string& shortLabel,
                                  const engine::ui::Sprite& icon, const std::string& shortcutType) {
    const std::string path = SaveTextureToFile(icon);
    sdk::AndroidActivity::Current().AddDynamicShortcut(id, shortLabel, path, shortcutType);
}

bool ShortcutAdapter::WasLaunchedBySpecificShortcut(const std::string& type) {
    try {
        const std::string launched =
            sdk::AndroidActivity::Current().GetIntentStringExtra("shortcut_type");
        return !launched.empty() && Lower(launched) == Lower(type);
    } catch (const std::exception& e) {
        engine::Log::Warning("Failed ", e.what());
        return false;
    }
}

void ShortcutAdapter::DefineActionAfterLaunchedApp(const std::string& type,
                                                   const std::function<void()>& action) {
    if (WasLaunchedBySpecificShortcut(type) && action) action();
    ClearIntent();
}

void ShortcutAdapter::ClearIntent() {
    try {
        sdk::AndroidActivity::Current().SetEmptyIntent();
    } catch (const std::exception&) {
        // Ignored: the launch data stays, and the home screen asks only on its first entry.
    }
}
