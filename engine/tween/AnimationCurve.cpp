/*
 * Keeps keys in time order with one tangent per key, and reads a value by finding the two keys
 * around a time and blending them. Evaluate relies on that order and on the tangents, so a change
 * of keys or mode ends by recomputing the tangents.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode)
    : keys_(std::move(keys)), mode_(mode) {
    // Stable, so keys sharing a time keep the order given; between the end keys, reading at that
    // time finds the last of them.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    ComputeTangents();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Linear);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Smooth);
}

void AnimationCurve::AddKey(float time, float value) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, Keyframe{time, value});
    ComputeTangents();
}

void AnimationCurve::SetInterpolation(CurveInterpolation mode) {
    mode_ = mode;
    ComputeTangents();
}

void AnimationCurve::ComputeTangents() {
    size_t n = keys_.size();
    tangents_.assign(n, 0.0f);
    if (mode_ != CurveInterpolation::Smooth) return;
    // Only inner keys have two neighbours: keys (0, 0), (1, 5), (4, 8) give the middle one slope 8
    // / 4 = 2.
    for (size_t i = 1; i + 1 < n; ++i) {
        float dt = keys_[i + 1].time - keys_[i - 1].time;
        if (dt > 0) tangents_[i] = (keys_[i + 1].value - keys_[i - 1].value) / dt;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    // The end checks above leave a later key to find, so i + 1 is in range.
    size_t i = static_cast<size_t>(it - keys_.begin()) - 1;
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    float s = (time - a.time) / span;
    if (mode_ == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span. EaseInOut(0,
    // 0, 1, 1) at 0.25 has flat tangents and reads h01 = 0.15625.
    return h00 * a.value + h10 * span * tangents_[i] + h01 * b.value +
           h11 * span * tangents_[i + 1];
}

}  // namespace engine
