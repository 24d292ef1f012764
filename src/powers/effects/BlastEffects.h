// The effects that show a big blast and set it off themselves while they grow: the white ring of an explosion, the
// flashes of the napalm and nuclear bombs and the void of the antimatter bomb. Each ends itself, also while the world
// is paused.
#pragma once

#include "powers/effects/BaseEffect.h"

#include <string>

struct GodPower;

/// A ring that widens and fades.
class ExplosionFlash : public BaseEffect {
public:
    /// The radius leaves the ring as it is.
    void startFlash(const WorldTile& pTile, int pRadius);
    void startFlash(Vec3 pPosition, int pRadius, float pSpeed);
    void update(float pElapsed) override;

private:
    float speed = 1;
};

/// Swells to its blast, and then shrinks away. The napalm and nuclear flashes differ in their pace and blast.
class BombFlash : public BaseEffect {
public:
    /// `pBomb` names the power that dropped the bomb.
    void spawnFlash(WorldTile& pTile, std::string_view pBomb);
    void update(float pElapsed) override;

protected:
    struct Pace {
        float growth;
        float shrinking;
        /// The size at which the blast goes off.
        float blastAt;
        /// The size at which the flash stops growing.
        float largest;
    };

    virtual Pace pace() const = 0;
    virtual void blast() = 0;

    std::string bomb;
    /// The power that dropped the bomb, if a power did.
    const GodPower* godPower = nullptr;

private:
    bool killing = false;
    bool bombSpawned = false;
};

/// Sets the land under it on fire.
class NapalmFlash : public BombFlash {
private:
    Pace pace() const override;
    void blast() override;
};

/// Tears the land open, the wider the bigger the bomb.
class NukeFlash : public BombFlash {
private:
    Pace pace() const override;
    void blast() override;
};

/// Shakes the view while it draws itself together, and then leaves a pit of deep ocean.
class AntimatterBombEffect : public BaseEffect {
public:
    void spawn(WorldTile& pTile);
    void update(float pElapsed) override;

private:
    bool used = false;
    const GodPower* godPower = nullptr;
};
