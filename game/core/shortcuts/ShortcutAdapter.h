#pragma once
// The launcher shortcuts of the app icon: each shortcut's label in the device's language with
// its {term} emoji in place, its icon written as a PNG into the data folder, and the launch
// shortcut's type read once and then forgotten.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

struct LabelLanguage {
    // The device language as the engine names it ("English", "French", ...).
    std::string SystemLanguage;
    std::string TextTranslate;
};

struct ShortcutData {
    std::string Id;
    std::string ShortLabel;
    std::vector<LabelLanguage> LabelLanguages;
    engine::ui::Sprite Icon;
    std::string Type;  // compared without regard to case
    std::string IosIconType;
    std::string IosSubTitle;
    std::vector<LabelLanguage> IosSubTitleLanguages;

    // The entry of the device's language, else the first English one, else the fallback.
    std::string GetLocalizedLabel(const std::string& language, bool label = true) const;
};

class ShortcutAdapter : public engine::Component {
public:
    static ShortcutAdapter* Instance();

    std::vector<ShortcutData> shortcuts;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Each {term} of the table replaced by its emoji; other text stays as it is.
    static std::string InsertIconsAuto(const std::string& labelTemplate);
    static const std::vector<std::pair<std::string, std::string>>& TermIcons();

    // Throws std::runtime_error when the icon cannot be written or the launcher call fails.
    void AddShortcut(const std::string& id, const std::string& shortLabel,
                     const engine::ui::Sprite& icon, const std::string& shortcutType);
    // The full path of the written file; throws when the icon has no picture to write.
    std::string SaveTextureToFile(const engine::ui::Sprite& icon);

    bool WasLaunchedBySpecificShortcut(const std::string& type);
    // Runs the action when the app was launched by a shortcut of that type; then the launch
    // data is forgotten either way.
    void DefineActionAfterLaunchedApp(const std::string& type, const std::function<void()>& action);
    void ClearIntent();
};
