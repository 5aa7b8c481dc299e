/*
 * Plain value types and inline arithmetic that share no state. Products of Quat and of Mat4 apply
 * the right operand first, so a parent transform goes on the left. AngleAxis and Euler take
 * degrees and build unit quaternions from a usable axis; Mat4::TRS turns such a rotation, a
 * position and a scale into a matrix, which MultiplyPoint, MultiplyVector and Inverse then use.
 * The Lerp functions and Slerp do not clamp t, so values outside 0 to 1 extrapolate.
 */
#pragma once
// Small value types of the engine: vectors, quaternions, colours, rectangles and a 4x4 matrix.
// Angles in the public API are degrees, like the game code expects; radians stay inside.
#include <algorithm>
#include <cmath>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static constexpr Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // A vector of length 1e-9 or less gives the zero vector instead of a division by almost
    // nothing, so the result is not always of unit length.
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-9f ? *this / l : Vec3{};
    }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands sets the sign: Cross(Right, Up) is Forward, (0, 0, 1), and
    // Cross(Up, Right) is its negative.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
};

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;
};

// Unit quaternion, (x, y, z, w). Euler angles follow the engine convention the game expects:
// applied Z first, then X, then Y (intrinsic Y-X-Z), in degrees.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quat() = default;
    constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quat Identity() { return {}; }
    constexpr Quat operator*(const Quat& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y - x * q.z + y * q.w + z * q.x,
                w * q.z + x * q.y - y * q.x + z * q.w, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    // Rotates v without building a matrix; it holds only for a unit quaternion. For 90 degrees
    // about Y, (0, 0.7071, 0, 0.7071), and v = (0, 0, 1): t is (1.4142, 0, 0), t * w is (1, 0, 0)
    // and the last cross product is (0, 0, -1), so the sum is (1, 0, 0).
    Vec3 operator*(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Vec3::Cross(u, v) * 2.0f;
        return v + t * w + Vec3::Cross(u, t);
    }
    // Compares components exactly, so q and -q differ here although they are the same rotation.
    constexpr bool operator==(const Quat&) const = default;
    // This is the conjugate, which equals the inverse only at unit length; normalise first if a
    // quaternion may have drifted.
    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const {
        float l = std::sqrt(x * x + y * y + z * z + w * w);
        return l > 1e-9f ? Quat{x / l, y / l, z / l, w / l} : Quat{};
    }
    // The axis may have any length above 1e-9, as it is normalised here. A quaternion holds half
    // the angle: 90 degrees about Y gives y = w = 0.7071.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 a = axis.Normalized();
        float h = degrees * kDeg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vec3::Up()) * AngleAxis(xDeg, Vec3::Right()) *
               AngleAxis(zDeg, Vec3::Forward());
    }
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // Degrees in [0, 360), as the engine reports them.
    Vec3 EulerAngles() const {
        // Rotation matrix entries for q = Ry * Rx * Rz.
        float m12 = 2 * (y * z - w * x);  // -sin(x)
        // Rounding can push the sine just past 1, where asin would return NaN.
        float sx = std::clamp(-m12, -1.0f, 1.0f);
        float ax = std::asin(sx);
        float ay, az;
        // Beyond about 89.2 degrees of X, the Y and Z turns share nearly one axis and cannot be
        // told apart. The other branch gives the whole turn to Y and sets Z to 0: Euler(90, 30,
        // 10) reads back as about (90, 20, 0), the same rotation in other angles.
        if (std::fabs(sx) < 0.9999f) {
            ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
            az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
        } else {
            ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
            az = 0;
        }
        // Brings -90 to 270, and snaps anything from 359.9995 up to 0, so that a tiny negative
        // rounding error such as -0.0001 does not read as nearly a full turn.
        auto wrap = [](float r) {
            float d = std::fmod(r * kRad2Deg, 360.0f);
            if (d < 0) d += 360.0f;
            if (d >= 359.9995f) d = 0;
            return d;
        };
        return {wrap(ax), wrap(ay), wrap(az)};
    }
    static float Dot(const Quat& a, const Quat& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static Quat Slerp(Quat a, Quat b, float t);
};

inline Quat Quat::Slerp(Quat a, Quat b, float t) {
    float d = Dot(a, b);
    // b and -b are the same rotation; flipping the sign when the dot product is negative makes the
    // blend take the shorter way round.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For nearly equal rotations sin(th) approaches 0 and the division below would lose precision,
    // so a normalised straight blend stands in. It also keeps a dot product rounded above 1 away
    // from acos.
    if (d > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static Color Lerp(Color p, Color q, float t) {
        return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t,
                p.a + (q.a - p.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    // All four edges count as inside, so a point on the shared edge of two touching rectangles is
    // in both. A negative width or height contains nothing.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Column-major 4x4 matrix: m[col][row].
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    static Mat4 Identity() { return {}; }
    static Mat4 TRS(Vec3 t, Quat r, Vec3 s) {
        Mat4 o;
        // Each column is the image of one scaled axis, so the matrix scales a point first, then
        // rotates it, then adds t.
        Vec3 cx = r * Vec3{s.x, 0, 0}, cy = r * Vec3{0, s.y, 0}, cz = r * Vec3{0, 0, s.z};
        o.m[0][0] = cx.x;
        o.m[0][1] = cx.y;
        o.m[0][2] = cx.z;
        o.m[0][3] = 0;
        o.m[1][0] = cy.x;
        o.m[1][1] = cy.y;
        o.m[1][2] = cy.z;
        o.m[1][3] = 0;
        o.m[2][0] = cz.x;
        o.m[2][1] = cz.y;
        o.m[2][2] = cz.z;
        o.m[2][3] = 0;
        o.m[3][0] = t.x;
        o.m[3][1] = t.y;
        o.m[3][2] = t.z;
        o.m[3][3] = 1;
        return o;
    }
    Mat4 operator*(const Mat4& b) const {
        Mat4 o;
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) {
                float s = 0;
                // Column c of the result is this matrix applied to column c of b, which is why b
                // acts first on a vector.
                for (int k = 0; k < 4; ++k) s += m[k][r] * b.m[c][k];
                o.m[c][r] = s;
            }
        return o;
    }
    Vec4 operator*(Vec4 v) const {
        return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
                m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
                m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
                m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
    }
    Vec3 MultiplyPoint(Vec3 p) const {
        Vec4 r = *this * Vec4{p.x, p.y, p.z, 1};
        // The division matters for projection matrices; an affine matrix leaves w at 1 and skips
        // it. With w at 0 there is no finite point, and the undivided x, y, z are returned.
        return r.w != 0 && r.w != 1 ? Vec3{r.x / r.w, r.y / r.w, r.z / r.w} : Vec3{r.x, r.y, r.z};
    }
    Vec3 MultiplyVector(Vec3 v) const {
        // w = 0 cancels the translation column, so directions are only rotated and scaled.
        Vec4 r = *this * Vec4{v.x, v.y, v.z, 0};
        return {r.x, r.y, r.z};
    }
    Mat4 Inverse() const;
};

inline Mat4 Mat4::Inverse() const {
    // Gauss-Jordan on a copy; good enough for camera and transform matrices.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The working array is indexed [row][column], the reverse of m, with the identity in
            // its right half; the final copy swaps the indices back.
            a[r][c] = m[c][r];
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        int p = c;
        // Picks the largest remaining entry of the column as pivot, which avoids dividing by zero
        // and limits rounding error.
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        // A matrix without a usable pivot, such as a TRS with a zero scale on one axis, yields the
        // identity, and the caller gets no other sign of it.
        if (std::fabs(a[p][c]) < 1e-12f) return Mat4{};
        if (p != c)
            for (int k = 0; k < 8; ++k) std::swap(a[p][k], a[c][k]);
        float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                // Saved before the loop, because the subtraction sets a[r][c] itself to 0 on the
                // way while later columns still need the factor.
                float f = a[r][c];
                for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
            }
    }
    Mat4 o;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) o.m[c][r] = a[r][c + 4];
    return o;
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The point at t (0 to 1) on the Catmull-Rom path through a, b and c, the ends doubled as their
// own outer control points: the first half of t runs a to b, the second b to c.
inline Vec3 CatmullRomPath(Vec3 a, Vec3 b, Vec3 c, float t) {
    // Runs from p1 at u = 0 to p2 at u = 1; p0 and p3 only shape the tangents.
    const auto segment = [](Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
        const float u2 = u * u, u3 = u2 * u;
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    };
    t = std::clamp(t, 0.0f, 1.0f);
    // Each half of t is stretched to a full segment, and both give b at t = 0.5. With x values 0,
    // 1, 2 for a, b, c, t = 0.25 becomes u = 0.5 and gives x = 0.4375, so speed along the path is
    // not constant.
    if (t < 0.5f) return segment(a, a, b, c, t * 2);
    return segment(a, b, c, c, (t - 0.5f) * 2);
}
// The point at t (0 to 1) on the cubic Bezier curve from a to d with handles b and c.
inline Vec3 CubicBezier(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    // The four weights add up to 1 for every t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. t is
    // not clamped.
    const float u = 1 - t;
    return a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }
// The tolerance is a millionth of the larger magnitude, but at least 1e-6 so that values near 0
// can still match. 1000 and 1000.0005 are equal (tolerance 0.001), 1000 and 1000.002 are not.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}

}  // namespace engine
