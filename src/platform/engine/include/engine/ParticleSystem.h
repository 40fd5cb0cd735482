#pragma once
// Particles: small camera-facing quads (a sprite or plain colour) thrown out by an emitter, each
// living a while, moved by its start velocity and gravity, sized and coloured over its life.
//
//   - Emission: `rateOverTime` particles a second while playing, plus `bursts` (a count at a time
//     into each pass of `duration` seconds). A looping system starts a new pass when one ends; a
//     system that does not loop stops emitting at the end of its only pass. Particles born during
//     a frame are spread over it: they start aged by the part of the frame after their birth and,
//     in world space, where the emitter stood at that moment (a moving emitter leaves an even
//     stream, not clumps at each frame's end).
//   - Start values: lifetime, speed and size drawn from their ranges; direction inside a cone of
//     `coneAngle` degrees about the emitter's forward (z) axis, or any direction (sphere); starting
//     `shapeRadius` out along that direction.
//   - Over life (age / lifetime, 0..1): size = start size x `sizeOverLife`, colour = `startColor` x
//     `colorOverLife` (alpha included). A particle is gone once its age reaches its lifetime.
//   - Space: Local particles live in the emitter's space and move with it; World particles stay
//     where they were thrown when the emitter moves on. Gravity is a world acceleration either way.
//     Sizes are in world units and ignore the emitter's scale.
//   - Capacity: storage for `capacity` particles is made up front; emission beyond it is dropped.
//     Simulating and drawing allocate nothing.
//   - Randomness comes from the system's own generator, seeded by `setSeed`, so the same seed and
//     the same steps give the same particles.
//   - Time: scaled game time, in Update. Enabling starts it when `playOnEnable` is set; disabling
//     stops it and clears its particles.
//   - Drawing: one batch object per system, unlit, two triangles a particle facing the camera,
//     corners clockwise as seen by it; farthest first, so soft edges blend over what lies behind.

#include "engine/Curve.h"
#include "engine/Gradient.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/WorldDrawable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace roadlet::engine {

class ParticleSystem : public WorldDrawable {
public:
    enum class Shape { Cone, Sphere };
    enum class Space { Local, World };
    // A value drawn uniformly between min and max for every particle.
    struct Range {
        float min = 0.0f;
        float max = 0.0f;
    };
    struct Burst {
        float time = 0.0f; // seconds into the pass
        int count = 0;
    };
    // One living particle, in the system's simulation space.
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float startSize = 1.0f;
    };

    explicit ParticleSystem(int capacity = 100);

    // ---- settings (read every frame; change them at any time)
    float duration = 5.0f;
    bool looping = true;
    bool playOnEnable = true;
    float rateOverTime = 10.0f;
    std::vector<Burst> bursts;
    Range startLifetime{1.0f, 1.0f};
    Range startSpeed{5.0f, 5.0f};
    Range startSize{1.0f, 1.0f};
    Color startColor = Color::white();
    Shape shape = Shape::Cone;
    float coneAngle = 25.0f; // half the cone's opening, degrees
    float shapeRadius = 0.0f;
    Vector3 gravity;
    Space space = Space::Local;
    Curve sizeOverLife;
    Gradient colorOverLife;
    std::shared_ptr<const Sprite> sprite;
    int sortingOrder = 0;

    // A white disc that fades out towards its rim, for soft particles (smoke, dust, sparks) without
    // a picture of their own: `sprite = ParticleSystem::softDot()`. Made once and kept by Resources.
    static std::shared_ptr<const Sprite> softDot();

    // Storage for this many particles (the living ones are dropped).
    void setCapacity(int capacity);
    int capacity() const { return static_cast<int>(m_Particles.capacity()); }
    void setSeed(std::uint32_t seed);

    // Starts emitting from the start of a pass; a system already playing goes on as it is.
    void play();
    // Stops emitting; the living particles live out their lives unless `clearParticles`.
    void stop(bool clearParticles = false);
    // Removes every living particle (emission goes on if playing).
    void clear();
    // Emitting: played, not stopped, and (when not looping) within its pass.
    bool isPlaying() const { return m_Playing; }
    // Playing, or particles still alive.
    bool isAlive() const { return m_Playing || !m_Particles.empty(); }
    // Seconds into the current pass.
    float time() const { return m_Time; }
    // Emits `count` particles now (within capacity), whether playing or not.
    void emit(int count);

    // Advances by `seconds` of game time: ages, moves and removes particles, then emits.
    void simulate(float seconds);

    int particleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& particles() const { return m_Particles; }
    // A particle's world position, size and colour now.
    Vector3 worldPosition(const Particle& p) const;
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    Bounds worldBounds() const override;
    void collect(WorldBatch& batch) override;

private:
    // One particle born `sinceBirth` seconds ago, `along` (0..1) through the step that moved the
    // emitter from the last origin to where it stands now.
    void spawn(float sinceBirth, float along);
    // Gravity in the simulation space.
    Vector3 spaceGravity() const;

    std::vector<Particle> m_Particles;
    Random m_Random;
    std::uint32_t m_Seed = 1;
    bool m_Playing = false;
    float m_Time = 0.0f;
    float m_EmitCarry = 0.0f;
    // Where the emitter stood at the end of the last step (world), for births spread over a step.
    bool m_HaveLastOrigin = false;
    Vector3 m_LastOrigin;
    Vector3 m_Origin;
};

} // namespace roadlet::engine
