/*
 * Keeps the play limits of the sounds in one constant table and hands it out as a read-only span.
 * A SoundController holds a reference to its rule and takes from it the number of voices, the
 * length of the repeat block, the spread of the pitch and the path of the clips. Fields that an
 * entry leaves out fall back to the defaults in SoundRule: no entry sets originVolume, so they all
 * play at 1, and only the last group, the life of the world, turns ambientSound on and so follows
 * the zoom.
 */
#include "render/sound/SoundRules.h"

namespace {

// The name is also the clip's file name, spaces included, so renaming an entry means renaming its
// files and the requests for it. The limits work together: "explosion medium" has 5 copies and so
// six voices, and with 0.16 s between starts the sixth can join after 0.8 s at the earliest.
// "wolf" has no copies, so a howl that outlasts its 7 s block still keeps the next one out. Blocks
// run down once per update, so at 60 frames a second the 0.03 s of "click" end with the second
// one. Initialisers must keep the order of the fields in SoundRule.
constexpr SoundRule RULES[] = {
    // The interface.
    {.name = "click", .timeoutInterval = 0.03f, .copies = 3, .randomizePitch = 0.03f},

    // Powers held down over the map, which ask for every pixel of the brush.
    {.name = "force", .timeoutInterval = 0.2f, .copies = 3, .randomizePitch = 0.1f},
    {.name = "vortex", .timeoutInterval = 0.5f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "temperatureU", .timeoutInterval = 0.4f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "temperatureD", .timeoutInterval = 0.4f, .copies = 2, .randomizePitch = 0.04f},
    {.name = "heatray", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.02f},
    {.name = "conway", .timeoutInterval = 0.14f, .copies = 3, .randomizePitch = 0.06f},
    {.name = "goo1", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.2f},
    {.name = "bowlingBall", .timeoutInterval = 0.35f, .copies = 2, .randomizePitch = 0.1f},

    // Disasters and weather.
    {.name = "lightning", .timeoutInterval = 0.15f, .copies = 5, .randomizePitch = 0.15f},
    {.name = "earthquake", .timeoutInterval = 1, .copies = 2, .randomizePitch = 0.08f},
    {.name = "tornado", .timeoutInterval = 1, .copies = 2, .randomizePitch = 0.12f},
    {.name = "meteorite fall", .timeoutInterval = 0.3f, .copies = 3, .randomizePitch = 0.1f},
    {.name = "antimatterBomb", .timeoutInterval = 0.4f, .copies = 3, .randomizePitch = 0.04f},
    {.name = "fireworks", .timeoutInterval = 0.2f, .copies = 5, .randomizePitch = 0.15f},
    {.name = "cloudRain", .timeoutInterval = 0.6f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "cloudAcid", .timeoutInterval = 0.6f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "cloudLava", .timeoutInterval = 0.6f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "cloudSnow", .timeoutInterval = 0.6f, .copies = 2, .randomizePitch = 0.03f},
    {.name = "spawnVolcano", .timeoutInterval = 0.6f, .copies = 2, .randomizePitch = 0.08f},
    {.name = "geyser", .timeoutInterval = 0.5f, .copies = 2, .randomizePitch = 0.08f},
    {.name = "geyserAcid", .timeoutInterval = 0.5f, .copies = 2, .randomizePitch = 0.08f},
    {.name = "spawnTumor", .timeoutInterval = 0.4f, .copies = 2, .randomizePitch = 0.1f},

    // Explosions.
    {.name = "explosion small", .timeoutInterval = 0.1f, .copies = 4, .randomizePitch = 0.18f},
    {.name = "explosion medium", .timeoutInterval = 0.16f, .copies = 5, .randomizePitch = 0.15f},
    {.name = "explosion big", .timeoutInterval = 0.35f, .copies = 4, .randomizePitch = 0.08f},
    {.name = "explosion meteorite", .timeoutInterval = 0.2f, .copies = 4, .randomizePitch = 0.1f},

    // Pixels that fall and land.
    {.name = "fallingFire", .timeoutInterval = 0.25f, .copies = 2, .randomizePitch = 0.15f},
    {.name = "bomb fall", .timeoutInterval = 0.4f, .copies = 2, .randomizePitch = 0.08f},
    {.name = "fallingSand", .timeoutInterval = 0.09f, .copies = 2, .randomizePitch = 0.2f},
    {.name = "fallingWater", .timeoutInterval = 0.1f, .copies = 3, .randomizePitch = 0.2f},
    {.name = "acid", .timeoutInterval = 0.18f, .copies = 2, .randomizePitch = 0.15f},
    {.name = "lava", .timeoutInterval = 0.22f, .copies = 2, .randomizePitch = 0.18f},
    {.name = "snow", .timeoutInterval = 0.14f, .copies = 2, .randomizePitch = 0.15f},

    // Creatures arriving.
    {.name = "spawn", .timeoutInterval = 0.07f, .copies = 3, .randomizePitch = 0.1f},
    {.name = "spawnHuman", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnOrc", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnElf", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnDwarf", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnColdOne", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnDemon", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnBandit", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnZombie", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "sheep spawn", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "rabbit spawn", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "cat spawn", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "chicken spawn", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "spawnPiranha", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "spawnWorm", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "spawnAnt", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f},
    {.name = "spawnWolf", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnBear", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnSanta", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnGodFinger", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnUFO", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.06f},
    {.name = "spawnDragon", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.06f},

    // Plants and ores arriving.
    {.name = "spawn_tree", .timeoutInterval = 0.12f, .copies = 3, .randomizePitch = 0.12f},
    {.name = "spawn_bush", .timeoutInterval = 0.12f, .copies = 3, .randomizePitch = 0.12f},
    {.name = "spawn_stone", .timeoutInterval = 0.12f, .copies = 3, .randomizePitch = 0.12f},
    {.name = "spawn_ore_deposit", .timeoutInterval = 0.12f, .copies = 5, .randomizePitch = 0.12f},
    {.name = "spawn_gold", .timeoutInterval = 0.12f, .copies = 5, .randomizePitch = 0.12f},

    // Monsters.
    {.name = "dragonAttack", .timeoutInterval = 0.7f, .copies = 2, .randomizePitch = 0.08f},
    {.name = "dragonSwoop", .timeoutInterval = 0.6f, .copies = 1, .randomizePitch = 0.1f},

    // The life of the world.
    {.name = "punch", .timeoutInterval = 0.11f, .copies = 3, .randomizePitch = 0.2f, .ambientSound = true},
    {.name = "hammer1", .timeoutInterval = 0.22f, .copies = 2, .randomizePitch = 0.1f, .ambientSound = true},
    {.name = "chopping", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.12f, .ambientSound = true},
    {.name = "mining", .timeoutInterval = 0.3f, .copies = 2, .randomizePitch = 0.1f, .ambientSound = true},
    {.name = "treeFall", .timeoutInterval = 0.8f, .copies = 1, .randomizePitch = 0.12f, .ambientSound = true},
    {.name = "constructing", .timeoutInterval = 0.8f, .copies = 1, .randomizePitch = 0.08f, .ambientSound = true},
    {.name = "buildingDestroyed", .timeoutInterval = 0.3f, .copies = 3, .randomizePitch = 0.15f, .ambientSound = true},
    {.name = "sheep", .timeoutInterval = 3, .copies = 1, .randomizePitch = 0.15f, .ambientSound = true},
    {.name = "wolf", .timeoutInterval = 7, .copies = 0, .randomizePitch = 0.1f, .ambientSound = true},
    {.name = "ufoAttack", .timeoutInterval = 0.5f, .copies = 2, .randomizePitch = 0.05f, .ambientSound = true},
    {.name = "print1", .timeoutInterval = 0.1f, .copies = 1, .randomizePitch = 0.06f, .ambientSound = true},
};

} // namespace

// The span points straight at the table and copies nothing. The table is a compile-time constant
// with static storage, so references to its entries stay valid for the whole run, which
// SoundController relies on as it keeps one instead of a copy. The length comes from the array
// itself, so a new row needs no change here. RULES is local to this file, which makes this
// function the only way to reach it by name.
std::span<const SoundRule> soundRules() {
    return RULES;
}
