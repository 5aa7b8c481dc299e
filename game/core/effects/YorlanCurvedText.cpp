#include "game/core/effects/YorlanCurvedText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

using engine::Vec3;

void YorlanCurvedText::Awake() {
    m_TextComponent = GetComponent<engine::ui::Text>();
    if (auto* rt = gameObject().rectTransform()) textAnchorPostion = rt->anchoredPosition;
}

void YorlanCurvedText::OnEnable() {
    if (autoUpdateCurveText) UpdateCurveCurvedText(0, -1, -1);
}

engine::AnimationCurve YorlanCurvedText::CopyAnimationCurve(const engine::AnimationCurve& curve) {
    return engine::AnimationCurve(curve.keys(), curve.interpolation());
}

void YorlanCurvedText::UpdateCurveCurvedText(float delay, float curveScaleParam,
                                             float positionYParam) {
    if (!gameObject().activeInHierarchy()) return;
    float scale = curveScaleParam > -1 ? curveScaleParam : _curveScale;
    float height = positionYParam > -1 ? positionYParam : textAnchorPostion.y;
    if (auto* rt = gameObject().rectTransform())
        rt->SetAnchoredPosition({textAnchorPostion.x, height});
    StartRoutine(BendAfter(delay, scale));
}

engine::Routine YorlanCurvedText::BendAfter(float delay, float scale) {
    if (delay > 0) co_await engine::Wait::Seconds(delay);
    Bend(scale);
}

void YorlanCurvedText::GenerateFlatMesh() {
    mesh_.clear();
    if (!m_TextComponent) return;
    // Without font metrics: each character advances half the font size, like the label's own
    // size estimate; the line is centred on the label's pivot.
    std::string visible = m_TextComponent->visibleText();
    float advance = m_TextComponent->fontSize * 0.5f;
    float height = static_cast<float>(m_TextComponent->fontSize);
    float x = -advance * static_cast<float>(visible.size()) * 0.5f;
    for (char c : visible) {
        if (c != ' ' && c != '\n' && c != '\t') {
            CharQuad q;
            q.v[0] = Vec3(x, 0, 0);
            q.v[1] = Vec3(x, height, 0);
            q.v[2] = Vec3(x + advance, height, 0);
            q.v[3] = Vec3(x + advance, 0, 0);
            q.baseline = 0;
            mesh_.push_back(q);
        }
        x += advance;
    }
}

void YorlanCurvedText::Bend(float scale) {
    GenerateFlatMesh();
    if (mesh_.empty()) return;
    float minX = mesh_.front().v[0].x, maxX = mesh_.front().v[2].x;
    for (auto& q : mesh_) {
        minX = std::min(minX, q.v[0].x);
        maxX = std::max(maxX, q.v[2].x);
    }
    float span = maxX - minX;
    for (auto& q : mesh_) {
        float midX = (q.v[0].x + q.v[2].x) * 0.5f;
        Vec3 offset(midX, q.baseline, 0);
        float t = span > 0 ? (midX - minX) / span : 0;
        float y0 = VertexCurve.Evaluate(t) * scale;
        float t1 = t + 0.0001f;
        float y1 = VertexCurve.Evaluate(t1) * scale;
        float dx = minX + span * t1 - midX;
        float dy = y1 - y0;
        float len = std::sqrt(dx * dx + dy * dy);
        float tx = len > 0.00001f ? dx / len : 0;
        float angle = std::acos(std::clamp(tx, -1.0f, 1.0f)) * 57.29578f;
        if (!(dy > 0)) angle = 360 - angle;
        engine::Mat4 m =
            engine::Mat4::TRS(Vec3(0, y0, 0), engine::Quat::Euler(0, 0, angle), Vec3(1, 1, 1));
        for (auto& v : q.v) v = m.MultiplyPoint(v - offset) + offset;
    }
}
