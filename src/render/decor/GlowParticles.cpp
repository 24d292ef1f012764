/*
 * Emits, moves and draws short-lived coloured squares. spawn adds a particle unless the option,
 * the cooldown or the cap forbids it, update moves and ages them all, and draw queues a callback
 * that fills a square for each one in view. Age is the share of a life already spent, so it blends
 * the style's pairs of sizes and colours directly.
 */
#include "render/decor/GlowParticles.h"

#include "platform/graphics/SpriteBatch.h"
#include "render/SortingLayer.h"
#include "world/Toolbox.h"

namespace {

constexpr int SKIPPED_CALLS = 3;
constexpr int MAX_PARTICLES = 1500;

} // namespace

const GlowParticles::Style GlowParticles::FIRE{.colors = {{1, 0.95f, 0.45f, 1}, {1, 0.25f, 0.05f, 0.3f}},
                                               .sizes = {0.8f, 0.2f},
                                               .seconds = 0.9f,
                                               .velocity = {-0.3f, 3.2f},
                                               .scatter = 0.9f};

const GlowParticles::Style GlowParticles::SMOKE{.colors = {{0.42f, 0.41f, 0.43f, 0.65f}, {0.8f, 0.8f, 0.83f, 0}},
                                                .sizes = {0.5f, 1.7f},
                                                .seconds = 2.6f,
                                                .velocity = {-0.6f, 2},
                                                .scatter = 0.45f};

void GlowParticles::spawn(float pX, float pY, bool pRemoveCooldown) {
    if (!enabled || switchedOff) return;
    // The cooldown counts calls, not time, and all tiles that use this emitter share it.
    if (!pRemoveCooldown && cooldown > 0) {
        --cooldown;
        return;
    }
    // Set before the cap is tested and by forced calls too, so either way the next three ordinary
    // calls emit nothing.
    cooldown = SKIPPED_CALLS;
    if (count() >= MAX_PARTICLES) return;

    Vec2 velocity = style.velocity;
    velocity.x += Toolbox::cosmeticRandom.range(-style.scatter, style.scatter);
    velocity.y += Toolbox::cosmeticRandom.range(-style.scatter, style.scatter);
    particles.push_back({{pX + 0.5f, pY + 0.5f}, velocity, 0});
}

void GlowParticles::update(float pElapsed) {
    for (Particle& particle : particles) {
        particle.position += particle.velocity * pElapsed;
        // With FIRE's 0.9 seconds, a step of 0.09 adds 0.1 to the age.
        particle.age += pElapsed / style.seconds;
    }
    // Removal follows ageing, so no particle that has reached its end is left to draw.
    std::erase_if(particles, [](const Particle& pParticle) { return pParticle.age >= 1; });
}

void GlowParticles::draw(SpriteBatch& pBatch) const {
    if (particles.empty()) return;
    pBatch.addCustom(SortingLayer::Effects, 0, [this](const Camera& pCamera) { drawParticles(pCamera); });
}

void GlowParticles::drawParticles(const Camera& pCamera) const {
    const Rect view = pCamera.visibleRect();
    for (const Particle& particle : particles) {
        const float size = lerpClamped(style.sizes[0], style.sizes[1], particle.age);
        const Rect square{particle.position.x - size / 2, particle.position.y - size / 2, size, size};
        if (!square.overlaps(view)) continue;
        Renderer::fillRect(pCamera.worldToScreen(square), lerpClamped(style.colors[0], style.colors[1], particle.age));
    }
}
