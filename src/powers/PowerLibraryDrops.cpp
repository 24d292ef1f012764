// The powers that act by dropping coloured pixels on the map.
#include "powers/PowerLibrary.h"

#include "world/Toolbox.h"

void PowerLibrary::addExplosiveTiles() {
    define("_falling_pixels", [](GodPower& p) {
        p.actionType = PowerActionType::Draw;
        p.holdAction = true;
        p.flashPixel = true;
        p.showToolSizes = true;
        p.unselectWhenWindow = true;
        p.fallingPixel = true;
        p.fallingSpeed = 1;
        p.fallingChance = 0.05f;
    });
    define("tnt", "_falling_pixels", [](GodPower& p) {
        p.name = "TNT";
        p.landingEffect = LandingEffect::Tnt;
        p.fallingPixelColor = Toolbox::makeColor("#A30000");
        p.fallingSpeed = 3;
        p.tileType = "tnt";
    });
    define("tnt_timed", "tnt", [](GodPower& p) {
        p.name = "Timed TNT";
        p.tileType = "tnt_timed";
    });
    define("water_bomb", "tnt", [](GodPower& p) {
        p.name = "Water Bomb";
        p.landingEffect = LandingEffect::WaterBomb;
        p.fallingPixelColor = Toolbox::makeColor("#7A00DE");
        p.tileType = "water_bomb";
    });
    define("landmine", "tnt", [](GodPower& p) {
        p.name = "Landmine";
        p.landingEffect = LandingEffect::Landmine;
        p.fallingPixelColor = Toolbox::makeColor("#656565");
        p.tileType = "landmine";
    });
    define("fireworks", "tnt", [](GodPower& p) {
        p.name = "Fireworks";
        p.landingEffect = LandingEffect::Fireworks;
        p.fallingPixelColor = Toolbox::makeColor("#B43DCC");
        p.tileType = "fireworks";
    });
}

void PowerLibrary::addSpells() {
    define("inspiration", "_falling_pixels", [](GodPower& p) {
        p.name = "Inspiration";
        p.landingEffect = LandingEffect::Inspiration;
        p.fallingPixelColor = Toolbox::makeColor("#EC6911");
        p.fallingSpeed = 3;
        p.fallingChance = 0.01f;
    });
    define("friendship", "inspiration", [](GodPower& p) {
        p.name = "Friendship";
        p.landingEffect = LandingEffect::Friendship;
        p.fallingPixelColor = Toolbox::makeColor("#EA75E4");
    });
    define("spite", "inspiration", [](GodPower& p) {
        p.name = "Spite";
        p.landingEffect = LandingEffect::Spite;
        p.fallingPixelColor = Toolbox::makeColor("#E83C42");
    });
    define("madness", "inspiration", [](GodPower& p) {
        p.name = "Madness";
        p.landingEffect = LandingEffect::Madness;
        p.fallingPixelColor = Toolbox::makeColor("#EC6911");
    });
    define("blessing", "inspiration", [](GodPower& p) {
        p.name = "Blessing";
        p.landingEffect = LandingEffect::Blessing;
        p.fallingPixelColor = Toolbox::makeColor("#FFFFFF");
    });
    define("curse", "inspiration", [](GodPower& p) {
        p.name = "Curse";
        p.landingEffect = LandingEffect::Curse;
        p.fallingPixelColor = Toolbox::makeColor("#000000");
    });
    define("zombieInfection", "inspiration", [](GodPower& p) {
        p.name = "Zombie Infection";
        p.landingEffect = LandingEffect::ZombieInfection;
        p.fallingPixelColor = Toolbox::makeColor("#00FF00");
    });
    define("plague", "inspiration", [](GodPower& p) {
        p.name = "Plague";
        p.landingEffect = LandingEffect::Plague;
        p.fallingPixelColor = Toolbox::makeColor("#48B040");
    });
    define("livingPlants", "inspiration", [](GodPower& p) {
        p.name = "Living Plants";
        p.landingEffect = LandingEffect::LivingPlants;
        p.fallingPixelColor = Toolbox::makeColor("#48B040");
    });
    define("livingHouse", "inspiration", [](GodPower& p) {
        p.name = "Living Houses";
        p.landingEffect = LandingEffect::LivingHouse;
        p.fallingPixelColor = Toolbox::makeColor("#48B040");
    });
}

void PowerLibrary::addBombs() {
    define("bomb", "_falling_pixels", [](GodPower& p) {
        p.name = "Bomb";
        p.landingEffect = LandingEffect::Bomb;
        p.fallingPixelColor = Toolbox::makeColor("#000000");
        p.fallingSpeed = 2.5f;
        p.fallingChance = 0.01f;
        p.fallingHeight = {60, 70};
    });
    define("grenade", "bomb", [](GodPower& p) {
        p.name = "Grenade";
        p.landingEffect = LandingEffect::Grenade;
        p.fallingPixelColor = Toolbox::makeColor("#27910A");
        p.fallingHeight = {20, 40};
    });
    define("napalmBomb", "bomb", [](GodPower& p) {
        p.name = "Napalm Bomb";
        p.landingEffect = LandingEffect::NapalmBomb;
    });
    define("atomicBomb", "bomb", [](GodPower& p) {
        p.name = "Atomic Bomb";
        p.landingEffect = LandingEffect::AtomicBomb;
        p.fallingPixelColor = Toolbox::makeColor("#FFEF00");
        p.fallingSpeed = 3;
    });
    define("antimatterBomb", "bomb", [](GodPower& p) {
        p.name = "Antimatter Bomb";
        p.landingEffect = LandingEffect::AntimatterBomb;
        p.fallingPixelColor = Toolbox::makeColor("#00EAFF");
    });
    define("czarBomba", "atomicBomb", [](GodPower& p) {
        p.name = "Tsar Bomba";
        p.landingEffect = LandingEffect::CzarBomba;
    });
}

void PowerLibrary::addWeatherAndSeeds() {
    define("rain", "_falling_pixels", [](GodPower& p) {
        p.name = "Rain";
        p.landingEffect = LandingEffect::Rain;
        p.fallingPixelColor = Toolbox::makeColor("#0198FF");
        p.fallingSpeed = 4;
        p.fallingChance = 0.02f;
        p.fallingHeight = {30, 45};
    });
    define("bloodRain", "rain", [](GodPower& p) {
        p.name = "Blood Rain";
        p.landingEffect = LandingEffect::BloodRain;
        p.fallingPixelColor = Toolbox::makeColor("#D62F2F");
    });
    define("fire", "_falling_pixels", [](GodPower& p) {
        p.name = "Fire";
        p.landingEffect = LandingEffect::Fire;
        p.fallingPixelColor = Toolbox::makeColor("#EC6911");
        p.fallingSpeed = 1.6f;
        p.fallingChance = 0.01f;
        p.fallingHeight = {30, 45};
        p.fallingRandomXMove = true;
    });
    define("snow", "fire", [](GodPower& p) {
        p.name = "Snow";
        p.landingEffect = LandingEffect::Snow;
        p.fallingPixelColor = Toolbox::makeColor("#FFFFFF");
        p.fallingChance = 0.03f;
    });
    define("acid", "rain", [](GodPower& p) {
        p.name = "Acid";
        p.landingEffect = LandingEffect::Acid;
        p.fallingPixelColor = Toolbox::makeColor("#00FF1E");
    });
    define("lava", "_falling_pixels", [](GodPower& p) {
        p.name = "Lava";
        p.landingEffect = LandingEffect::Lava;
        p.fallingPixelColor = Toolbox::makeColor("#FFA300");
        p.fallingSpeed = 3;
        p.fallingChance = 0.03f;
        p.fallingHeight = {30, 45};
    });
    define("seeds", "_falling_pixels", [](GodPower& p) {
        p.name = "Seeds";
        p.landingEffect = LandingEffect::Seeds;
        p.fallingPixelColor = Toolbox::makeColor("#48B040");
        p.fallingSpeed = 3;
        p.fallingChance = 0.03f;
        p.fallingHeight = {30, 45};
    });
    define("fruitBush", "seeds", [](GodPower& p) {
        p.name = "Fruit Bush";
        p.landingEffect = LandingEffect::FruitBush;
    });
    define("stone", "seeds", [](GodPower& p) {
        p.name = "Stone";
        p.landingEffect = LandingEffect::Deposit;
        p.fallingPixelColor = Toolbox::makeColor("#A8A8A8");
    });
    define("ore_deposit", "seeds", [](GodPower& p) {
        p.name = "Ore Deposit";
        p.landingEffect = LandingEffect::Deposit;
        p.fallingPixelColor = Toolbox::makeColor("#CFCFCF");
    });
    define("gold", "seeds", [](GodPower& p) {
        p.name = "Gold";
        p.landingEffect = LandingEffect::Deposit;
        p.fallingPixelColor = Toolbox::makeColor("#EDF118");
    });
}
