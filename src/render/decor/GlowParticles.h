// Sparks or smoke that rise from tiles. They are only seen: nothing in the world depends on them.
#pragma once

#include "platform/core/Color.h"
#include "platform/core/Math.h"

#include <vector>

class SpriteBatch;
struct Camera;

class GlowParticles {
public:
    /// Each pair is a particle's value at its birth and at its end.
    struct Style {
        Color colors[2];
        float sizes[2];
        float seconds;
        Vec2 velocity;
        /// How far a particle's velocity strays from that, each way.
        float scatter;
    };
    static const Style FIRE;
    static const Style SMOKE;

    /// Nothing is emitted while the player's option, which outlives the emitter, is off.
    GlowParticles(const Style& pStyle, const bool& pOption) : style(pStyle), enabled(pOption) {}

    /// From the middle of that tile. Only one call in four emits, unless `pRemoveCooldown` is set.
    void spawn(float pX, float pY, bool pRemoveCooldown = false);
    void spawn(const Vec3& pPosition) { spawn(pPosition.x, pPosition.y); }

    void update(float pElapsed);
    void draw(SpriteBatch& pBatch) const;
    void clear() { particles.clear(); }
    /// For the rest of the run, whatever the player's option says: the automatic tester wants none.
    void switchOff() {
        switchedOff = true;
        clear();
    }
    int count() const { return countOf(particles); }

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        /// From 0 to 1.
        float age;
    };

    void drawParticles(const Camera& pCamera) const;

    const Style& style;
    const bool& enabled;
    std::vector<Particle> particles;
    int cooldown = 0;
    bool switchedOff = false;
};
