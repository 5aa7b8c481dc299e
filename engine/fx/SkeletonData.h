#pragma once
// What a 2D skeleton can play: its animations by name, with their lengths, and the skins it can
// wear besides its default one. Made in code (AddAnimation, AddSkin) or from a small JSON text:
// {"animations": {"idle": 1.0, "open": 0.8}}.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SkeletonData {
public:
    struct Animation {
        std::string name;
        float duration = 0;  // seconds
    };

    // A second animation of the same name replaces the first.
    void AddAnimation(std::string name, float duration);
    const Animation* FindAnimation(std::string_view name) const;
    const std::vector<Animation>& animations() const { return animations_; }

    // A named skin; the empty name is the default skin, which every skeleton has.
    void AddSkin(std::string name);
    bool HasSkin(std::string_view name) const;

    // Null, with a log line, when the text is not such an object or a duration is not a number
    // of zero or more.
    static std::shared_ptr<SkeletonData> FromJson(std::string_view text);

private:
    std::vector<Animation> animations_;
    std::vector<std::string> skins_;
};

}  // namespace engine
