/*
 * Simulates particles and draws them as squares facing the camera. Each step first ages and moves
 * the living particles, then emits new ones at their exact moments within the step, already
 * advanced to its end. Positions are kept in world space or in the object's own space, and
 * converted when bounds and quads are made. The particle vector's capacity is the limit on living
 * particles, so spawning never reallocates it.
 */
#include "engine/ParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace roadlet::engine {

namespace {

// Passes shorter than this are taken as this long, so a looping system with no duration cannot
// spin in one frame.
constexpr float kShortestPass = 0.01f;

float draw(Random& random, ParticleSystem::Range range) {
    // A range of a single value uses no random number, so changing a range to or from a fixed
    // value shifts the sequence that follows.
    return range.min == range.max ? range.min : random.range(range.min, range.max);
}

} // namespace

std::shared_ptr<const Sprite> ParticleSystem::softDot() {
    constexpr int kSize = 64;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kSize * kSize));
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (kSize * 0.5f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (kSize * 0.5f) - 1.0f;
            // Full in the middle, then a smooth fall to nothing at the rim.
            const float r = std::sqrt(dx * dx + dy * dy);
            // Within 0.3 of the centre t is 1 and the dot is solid; at 0.65 t is 0.5 and alpha
            // about half; from 1 outwards it is clear.
            const float t = std::clamp((1.0f - r) / 0.7f, 0.0f, 1.0f);
            const float alpha = t * t * (3.0f - 2.0f * t);
            pixels[static_cast<std::size_t>(y * kSize + x)] =
                0xffffff00u | static_cast<std::uint32_t>(std::lround(alpha * 255.0f));
        }
    }
    return Resources::spriteFromPixels("engine/particleSoftDot", kSize, kSize, pixels);
}

ParticleSystem::ParticleSystem(int capacity) {
    setCapacity(capacity);
}

void ParticleSystem::setCapacity(int capacity) {
    // A new vector is swapped in because reserve alone cannot lower the capacity. Living particles
    // are lost.
    std::vector<Particle> fresh;
    fresh.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    m_Particles.swap(fresh);
}

void ParticleSystem::setSeed(std::uint32_t seed) {
    m_Seed = seed;
    m_Random.initState(seed);
}

void ParticleSystem::play() {
    // Playing again while already playing changes nothing; only a start from the stopped state
    // resets the pass clock and the emission carry.
    if (m_Playing) {
        return;
    }
    m_Playing = true;
    m_Time = 0.0f;
    m_EmitCarry = 0.0f;
}

// Without clearing, emission ends but living particles go on moving until their lifetime is over.
void ParticleSystem::stop(bool clearParticles) {
    m_Playing = false;
    if (clearParticles) {
        clear();
    }
}

void ParticleSystem::clear() {
    m_Particles.clear();
}

// Works whether or not the system is playing. The particles start at age zero at the object's
// present position.
void ParticleSystem::emit(int count) {
    if (gameObject() != nullptr) {
        m_Origin = transform()->position();
    }
    for (int i = 0; i < count; ++i) {
        spawn(0.0f, 1.0f);
    }
}

// In local space, gravity is turned into the object's axes and divided by its scale, because
// transformPoint applies that scale again. With scale 2, a pull of 10 becomes 5 locally and shows
// as 10 in the world. A flattened axis gets none.
Vector3 ParticleSystem::spaceGravity() const {
    if (space == Space::World || gameObject() == nullptr) {
        return gravity;
    }
    Vector3 g = transform()->inverseTransformDirection(gravity);
    Vector3 s = transform()->lossyScale();
    return {s.x != 0.0f ? g.x / s.x : 0.0f, s.y != 0.0f ? g.y / s.y : 0.0f, s.z != 0.0f ? g.z / s.z : 0.0f};
}

void ParticleSystem::spawn(float sinceBirth, float along) {
    // Every start value is drawn even for a particle that is dropped, so what follows does not
    // depend on the capacity.
    const float lifetime = draw(m_Random, startLifetime);
    const float speed = draw(m_Random, startSpeed);
    const float size = draw(m_Random, startSize);
    const float u = m_Random.value();
    const float v = m_Random.value();
    if (m_Particles.size() >= m_Particles.capacity() || sinceBirth >= lifetime) {
        return;
    }
    const float cosSpread =
        shape == Shape::Sphere ? -1.0f : std::cos(std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad);
    // Drawing the cosine evenly, rather than the angle, spreads directions evenly over the cap
    // instead of crowding them at the axis. A 60 degree cone gives cosines from 0.5 to 1, and a
    // sphere from -1 to 1.
    const float cosTheta = 1.0f - u * (1.0f - cosSpread);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = v * 2.0f * Mathf::PI;
    Vector3 direction{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};

    Particle p;
    p.lifetime = lifetime;
    p.startSize = size;
    if (space == Space::World && gameObject() != nullptr) {
        const Quaternion turn = transform()->rotation();
        direction = turn * direction;
        // The start point is interpolated along the object's path during the step, so a fast mover
        // leaves an even trail instead of clumps.
        p.position = lerpUnclamped(m_LastOrigin, m_Origin, along) + direction * shapeRadius;
    } else {
        p.position = direction * shapeRadius;
    }
    p.velocity = direction * speed;
    const Vector3 g = spaceGravity();
    // Moves the newborn through the part of the step that remained after its birth, using its
    // starting velocity before gravity is added to it.
    p.position += p.velocity * sinceBirth + g * (0.5f * sinceBirth * sinceBirth);
    p.velocity += g * sinceBirth;
    p.age = sinceBirth;
    m_Particles.push_back(p);
}

void ParticleSystem::simulate(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(seconds > 0.0f)) {
        return;
    }
    if (gameObject() != nullptr) {
        m_Origin = transform()->position();
    }
    // The first step after enabling has no earlier position, so it uses the present one and draws
    // no trail from where the object was before.
    if (!m_HaveLastOrigin) {
        m_LastOrigin = m_Origin;
        m_HaveLastOrigin = true;
    }

    // Age and move; the dead leave by swapping with the last (order does not matter: drawing sorts).
    const Vector3 g = spaceGravity();
    for (std::size_t i = 0; i < m_Particles.size();) {
        Particle& p = m_Particles[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The index stays put after the swap, because the particle moved into this slot has
            // not been aged yet.
            p = m_Particles.back();
            m_Particles.pop_back();
            continue;
        }
        // The half-acceleration term makes the path under steady gravity the same however the time
        // is divided into steps.
        p.position += p.velocity * seconds + g * (0.5f * seconds * seconds);
        p.velocity += g * seconds;
        ++i;
    }

    // Emit over the step, pass by pass.
    const float pass = std::max(duration, kShortestPass);
    float used = 0.0f; // seconds of the step already covered
    // One step may cover several passes. With duration 1, the clock at 0.9 and a step of 0.3, the
    // first turn covers 0.9 to 1.0 and the second 0 to 0.2.
    while (m_Playing && used < seconds) {
        const float from = m_Time;
        const float to = std::min(from + (seconds - used), pass);
        const float span = to - from;
        // Births at step offset `at` (seconds into the step) are aged by what is left of it.
        auto born = [&](float passTime) {
            const float at = used + (passTime - from);
            // In that example a burst at 0.05 of the second pass falls 0.15 into the step, so its
            // particles are born 0.15 old and halfway along the path.
            spawn(seconds - at, at / seconds);
        };
        for (const Burst& b : bursts) {
            // The end is excluded, so a burst lying exactly between two steps fires in the second
            // one only.
            if (b.time >= from && b.time < to) {
                for (int i = 0; i < b.count; ++i) {
                    born(b.time);
                }
            }
        }
        if (rateOverTime > 0.0f) {
            // The carry keeps the fraction of a particle still owed. At rate 10, a span of 0.25
            // gives 2.5: births at 0.1 and 0.2, with 0.5 carried. The next birth comes 0.05 into
            // the following span, keeping the gap of 0.1.
            const float total = m_EmitCarry + rateOverTime * span;
            const int count = static_cast<int>(std::floor(total));
            for (int j = 1; j <= count; ++j) {
                born(from + (static_cast<float>(j) - m_EmitCarry) / rateOverTime);
            }
            m_EmitCarry = total - static_cast<float>(count);
        }
        // A step too small to move the pass clock (late in a long pass) ends the loop here.
        used = span > 0.0f ? used + span : seconds;
        m_Time = to;
        if (to >= pass) {
            if (looping) {
                m_Time = 0.0f;
            } else {
                m_Playing = false;
            }
        }
    }
    m_LastOrigin = m_Origin;
}

void ParticleSystem::Update() {
    simulate(Time::deltaTime());
}

void ParticleSystem::OnEnable() {
    // Forgets the old position, since the object may have moved while disabled.
    m_HaveLastOrigin = false;
    if (playOnEnable) {
        play();
    }
}

void ParticleSystem::OnDisable() {
    stop(true);
}

Vector3 ParticleSystem::worldPosition(const Particle& p) const {
    if (space == Space::World || gameObject() == nullptr) {
        return p.position;
    }
    return transform()->transformPoint(p.position);
}

float ParticleSystem::sizeOf(const Particle& p) const {
    // Spawning and ageing drop particles that have reached their lifetime, so the ratio stays
    // below 1. The size is in world units and is not affected by the object's scale.
    return p.startSize * sizeOverLife.evaluate(p.age / p.lifetime);
}

Color ParticleSystem::colorOf(const Particle& p) const {
    return startColor * colorOverLife.evaluate(p.age / p.lifetime);
}

Bounds ParticleSystem::worldBounds() const {
    Bounds b;
    for (const Particle& p : m_Particles) {
        // A camera-facing square reaches half its diagonal from its centre, whatever the view.
        const float reach = std::fabs(sizeOf(p)) * 0.7072f;
        const Vector3 c = worldPosition(p);
        b.encapsulate(c - Vector3{reach, reach, reach});
        b.encapsulate(c + Vector3{reach, reach, reach});
    }
    return b;
}

void ParticleSystem::collect(WorldBatch& batch) {
    if (m_Particles.empty()) {
        return;
    }
    const Texture* texture = nullptr;
    float u0 = 0.0f, v0 = 0.0f, u1 = 1.0f, v1 = 1.0f;
    if (sprite != nullptr && sprite->texture != nullptr && sprite->texture->width() > 0 &&
        sprite->texture->height() > 0) {
        texture = sprite->texture.get();
        const auto w = static_cast<float>(texture->width());
        const auto h = static_cast<float>(texture->height());
        // Turns the sprite's pixel rectangle into texture fractions: x 64 and width 64 in a
        // texture 256 wide give 0.25 to 0.5. Without a usable texture the full 0 to 1 range stays.
        u0 = static_cast<float>(sprite->x) / w;
        u1 = static_cast<float>(sprite->x + sprite->width) / w;
        v0 = static_cast<float>(sprite->y) / h;
        v1 = static_cast<float>(sprite->y + sprite->height) / h;
    }
    WorldObjectStyle style;
    style.sortingOrder = sortingOrder;
    style.sortTriangles = true;
    style.twoSided = false;
    batch.beginObject(texture, worldBounds().center(), style);
    const WorldView& view = batch.view();
    for (const Particle& p : m_Particles) {
        const float half = sizeOf(p) * 0.5f;
        const Vector3 c = worldPosition(p);
        // Built from the camera's right and up, so each square faces the view whatever the
        // object's rotation.
        const Vector3 r = view.right * half;
        const Vector3 up = view.up * half;
        const Color color = colorOf(p);
        // Clockwise as the camera sees it: bottom left, top left, top right, bottom right.
        batch.addQuad({c - r - up, color, {u0, v1}}, {c - r + up, color, {u0, v0}},
                      {c + r + up, color, {u1, v0}}, {c + r - up, color, {u1, v1}});
    }
}

} // namespace roadlet::engine
