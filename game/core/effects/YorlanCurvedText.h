#pragma once
// Bends a line of rich text along a curve (the screens' arched titles). The characters are laid
// out flat from the label (one quad of four vertices per visible character, on a common
// baseline), then each is lifted by curve(t) x scale and tilted along the curve's tangent, t
// being its centre's place between the text's left and right edges. Every bend starts again
// from the flat layout, so bending twice never bends twice.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/AnimationCurve.h"

namespace engine::ui {
class Text;
}

class YorlanCurvedText : public engine::Behaviour {
public:
    // One visible character of the label's mesh: bottom-left, top-left, top-right,
    // bottom-right, in the label's local units.
    struct CharQuad {
        engine::Vec3 v[4];
        float baseline = 0;
    };

    engine::Ref<engine::ui::Text> m_TextComponent;
    engine::AnimationCurve VertexCurve =
        engine::AnimationCurve({{0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}});
    float _curveScale = 1;
    bool autoUpdateCurveText = true;
    engine::Vec2 textAnchorPostion{};

    void Awake() override;
    void OnEnable() override;

    // Places the label and bends it after delay seconds of game time. A parameter above -1
    // overrides the curve scale or the recorded height. Nothing while the object is inactive.
    void UpdateCurveCurvedText(float delay, float curveScaleParam, float positionYParam);
    static engine::AnimationCurve CopyAnimationCurve(const engine::AnimationCurve& curve);

    // The label's character quads as last laid out (bent after a bend).
    const std::vector<CharQuad>& mesh() const { return mesh_; }
    // Lays the label's characters out flat (the text's own mesh before any bend).
    void GenerateFlatMesh();

private:
    engine::Routine BendAfter(float delay, float scale);
    void Bend(float scale);
    std::vector<CharQuad> mesh_;
};
