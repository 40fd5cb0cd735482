/*
 * Quaternion maths for rotations: building them from angles, axes or directions, applying them to
 * vectors, reading angles back and blending. Most functions expect or produce unit quaternions,
 * and input without a direction yields the identity.
 */
#include "engine/Math.h"

namespace roadlet::engine {

Quaternion Quaternion::euler(Vector3 d) {
    // A quaternion stores the sine and cosine of half the angle, so 90 degrees about y becomes (0,
    // 0.7071, 0, 0.7071).
    float hx = d.x * Mathf::Deg2Rad * 0.5f;
    float hy = d.y * Mathf::Deg2Rad * 0.5f;
    float hz = d.z * Mathf::Deg2Rad * 0.5f;
    Quaternion qx(std::sin(hx), 0, 0, std::cos(hx));
    Quaternion qy(0, std::sin(hy), 0, std::cos(hy));
    Quaternion qz(0, 0, std::sin(hz), std::cos(hz));
    // z is applied first, then x, then y.
    return qy * qx * qz;
}

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity();
    }
    float h = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(h);
    return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    // Too short to carry a direction; dividing would give infinities or NaN.
    if (m < 1e-12f) {
        return identity();
    }
    return {x / m, y / m, z / m, w / m};
}

Vector3 Quaternion::operator*(Vector3 v) const {
    // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    Vector3 u(x, y, z);
    // The factor 2 is folded into t, leaving two cross products. This holds for unit quaternions
    // only. Turning (0, 0, 1) by 90 degrees about y: t is (1.414, 0, 0), t * w is (1, 0, 0), and
    // the last term (0, 0, -1) cancels v, leaving (1, 0, 0).
    Vector3 t = Vector3::cross(u, v) * 2.0f;
    return v + t * w + Vector3::cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    auto wrap = [](float degrees) {
        // fmod keeps the sign, so -90 becomes 270. Adding 360 to a tiny negative value can round
        // to exactly 360, which the last line turns into 0.
        float r = std::fmod(degrees, 360.0f);
        if (r < 0.0f) {
            r += 360.0f;
        }
        return r >= 360.0f ? 0.0f : r;
    };
    // Rotation matrix entries of R = Ry * Rx * Rz: m12 = -sin(x), m02 / m22 give y, m10 / m11 give z.
    float sinX = 2.0f * (q.w * q.x - q.y * q.z);
    float ex = 0.0f;
    float ey = 0.0f;
    float ez = 0.0f;
    // The limit lies within about 0.08 degrees of vertical. It also keeps asin away from values
    // that rounding has pushed past 1, which would give NaN.
    if (std::fabs(sinX) >= 0.999999f) {
        // Looking straight up or down: yaw and roll turn about the same axis, so all of it goes
        // into the yaw.
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (q.w * q.y - q.x * q.z), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
             Mathf::Rad2Deg;
    } else {
        ex = std::asin(sinX) * Mathf::Rad2Deg;
        ey = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y)) *
             Mathf::Rad2Deg;
        ez = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)) *
             Mathf::Rad2Deg;
    }
    return {wrap(ex), wrap(ey), wrap(ez)};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    Vector3 r = Vector3::cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // Up and forward are parallel: pick any right.
        r = Vector3::cross(std::fabs(f.y) < 0.9f ? Vector3::up() : Vector3::right(), f).normalized();
    }
    Vector3 u = Vector3::cross(f, r);
    // Rotation matrix columns: r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes the root for a component that is safely large, making s four times that
    // component, and divides by it to get the others. Forward (0, 0, -1) with up (0, 1, 0) gives
    // diagonal -1, 1, -1, so the third branch runs with s = 4 and y = 1.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    float d = Vector3::dot(a, b);
    if (d >= 1.0f - 1e-6f) {
        return identity();
    }
    if (d <= -1.0f + 1e-6f) {
        // Opposite vectors have no unique axis, so any one perpendicular to a will do. If a lies
        // along the x axis this cross product vanishes and the y axis is tried.
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::cross(Vector3::up(), a);
        }
        return angleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos, whose ratio is the tangent of half
    // the angle; normalising is enough, with no trigonometry. At 90 degrees both are 1 and become
    // 0.7071.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    float d = dot(a, b);
    if (d < 0.0f) {
        // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Below roughly 2 degrees sin(theta) gets close to zero, so a normalised straight blend
    // replaces the division.
    if (d > 0.9995f) {
        Quaternion r(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t);
        return r.normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.0f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal. The dot product is the cosine of half the
    // angle, hence the factor 2.
    float d = std::fabs(dot(a.normalized(), b.normalized()));
    return d >= 1.0f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

} // namespace roadlet::engine
