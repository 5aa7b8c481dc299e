#pragma once
// A keyframed curve as authored in an editor: keys of (time, value), read between keys either
// linearly or smoothly (cubic Hermite with automatic tangents: the slope through the two
// neighbours, flat at the first and last key). Before the first key and after the last the
// curve holds the end values; an empty curve reads 0.
//
// As a tween's ease (Tween::Ease(const AnimationCurve&)) the tween's progress is spread over
// the keys' time span, so a curve from time 0 to 2 works like one from 0 to 1.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

enum class CurveInterpolation { Smooth, Linear };

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys,
                            CurveInterpolation mode = CurveInterpolation::Smooth);
    // The two usual editor presets.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Inserts a key in time order; a key at an existing time replaces its value.
    void AddKey(float time, float value);
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    CurveInterpolation interpolation() const { return mode_; }
    void SetInterpolation(CurveInterpolation mode);

private:
    void ComputeTangents();

    std::vector<Keyframe> keys_;
    std::vector<float> tangents_;  // slope at each key (value per unit of time)
    CurveInterpolation mode_ = CurveInterpolation::Smooth;
};

}  // namespace engine
