// The powers that act by dropping coloured pixels on the map.
#include "powers/PowerLibrary.h"

#include "world/Toolbox.h"

namespace {

// A pair like this goes unchanged into fallingHeight, so editing one moves the start of each power
// that names it. LOW also serves as the template's own height.
constexpr Vec2 LOW{15, 20};
constexpr Vec2 MIDDLE{30, 45};
constexpr Vec2 HIGH{60, 70};

} // namespace

// The clone brings along whatever the template sets and the parameters do not cover, such as
// holdAction and flashPixel. The returned reference lets a caller set one more field in the same
// statement, as the tileType rows do.
GodPower& PowerLibrary::drop(const char* pId, const char* pName, LandingEffect pLanding, const char* pColour,
                             float pSpeed, float pChance, Vec2 pHeight) {
    GodPower& power = clone(pId, "_falling_pixels");
    power.name = pName;
    power.landingEffect = pLanding;
    power.fallingPixelColor = Toolbox::makeColor(pColour);
    power.fallingSpeed = pSpeed;
    power.fallingChance = pChance;
    power.fallingHeight = pHeight;
    return power;
}

// The template has to be defined before the first drop, here and in the other groups, because drop
// clones it by id. This group must therefore run before the spells, the bombs and the weather.
void PowerLibrary::addExplosiveTiles() {
    define("_falling_pixels", [](GodPower& p) {
        p.actionType = PowerActionType::Draw;
        p.holdAction = true;
        p.flashPixel = true;
        p.showToolSizes = true;
        p.unselectWhenWindow = true;
        p.fallingPixel = true;
        // drop overwrites speed, chance and height, so these three values reach only a power that
        // clones the template without going through drop.
        p.fallingSpeed = 1;
        p.fallingChance = 0.05f;
        p.fallingHeight = LOW;
    });
    // Each leaves the tile type of its own id where it lands.
    drop("tnt", "TNT", LandingEffect::Tnt, "#A30000", 3, 0.05f, LOW).tileType = "tnt";
    // Shares its landing effect, colour and fall with plain TNT; apart from id and name, only the
    // tile type sets the two apart.
    drop("tnt_timed", "Timed TNT", LandingEffect::Tnt, "#A30000", 3, 0.05f, LOW).tileType = "tnt_timed";
    drop("water_bomb", "Water Bomb", LandingEffect::WaterBomb, "#7A00DE", 3, 0.05f, LOW).tileType = "water_bomb";
    drop("landmine", "Landmine", LandingEffect::Landmine, "#656565", 3, 0.05f, LOW).tileType = "landmine";
    drop("fireworks", "Fireworks", LandingEffect::Fireworks, "#B43DCC", 3, 0.05f, LOW).tileType = "fireworks";
}

void PowerLibrary::addSpells() {
    // The spells differ in id, name, landing effect and colour alone. Colours repeat, as with
    // inspiration and madness, so a colour cannot identify a spell.
    drop("inspiration", "Inspiration", LandingEffect::Inspiration, "#EC6911", 3, 0.01f, LOW);
    drop("friendship", "Friendship", LandingEffect::Friendship, "#EA75E4", 3, 0.01f, LOW);
    drop("spite", "Spite", LandingEffect::Spite, "#E83C42", 3, 0.01f, LOW);
    drop("madness", "Madness", LandingEffect::Madness, "#EC6911", 3, 0.01f, LOW);
    drop("blessing", "Blessing", LandingEffect::Blessing, "#ffffff", 3, 0.01f, LOW);
    drop("curse", "Curse", LandingEffect::Curse, "#000000", 3, 0.01f, LOW);
    drop("zombieInfection", "Zombie Infection", LandingEffect::ZombieInfection, "#00ff00", 3, 0.01f, LOW);
    drop("plague", "Plague", LandingEffect::Plague, "#48B040", 3, 0.01f, LOW);
    drop("livingPlants", "Living Plants", LandingEffect::LivingPlants, "#48B040", 3, 0.01f, LOW);
    drop("livingHouse", "Living Houses", LandingEffect::LivingHouse, "#48B040", 3, 0.01f, LOW);
}

void PowerLibrary::addBombs() {
    drop("bomb", "Bomb", LandingEffect::Bomb, "#000000", 2.5f, 0.01f, HIGH);
    // Copies the finished bomb row, which must come first. Speed 2.5 and chance 0.01 are
    // inherited, so tuning the bomb also changes the grenade.
    define("grenade", "bomb", [](GodPower& p) {
        p.name = "Grenade";
        p.landingEffect = LandingEffect::Grenade;
        p.fallingPixelColor = Toolbox::makeColor("#27910A");
        p.fallingHeight = {20, 40};
    });
    // Keeps the bomb's black pixel, speed, chance and HIGH start; a change to any of them carries
    // over.
    define("napalmBomb", "bomb", [](GodPower& p) {
        p.name = "Napalm Bomb";
        p.landingEffect = LandingEffect::NapalmBomb;
    });
    drop("atomicBomb", "Atomic Bomb", LandingEffect::AtomicBomb, "#FFEF00", 3, 0.01f, HIGH);
    drop("antimatterBomb", "Antimatter Bomb", LandingEffect::AntimatterBomb, "#00EAFF", 2.5f, 0.01f, HIGH);
    drop("czarBomba", "Tsar Bomba", LandingEffect::CzarBomba, "#FFEF00", 3, 0.01f, HIGH);
}

void PowerLibrary::addWeatherAndSeeds() {
    drop("rain", "Rain", LandingEffect::Rain, "#0198FF", 4, 0.02f, MIDDLE);
    drop("bloodRain", "Blood Rain", LandingEffect::BloodRain, "#D62F2F", 4, 0.02f, MIDDLE);
    // Sideways movement has no parameter in drop, so it is switched on through the returned
    // reference.
    drop("fire", "Fire", LandingEffect::Fire, "#EC6911", 1.6f, 0.01f, MIDDLE).fallingRandomXMove = true;
    drop("snow", "Snow", LandingEffect::Snow, "#FFFFFF", 1.6f, 0.03f, MIDDLE).fallingRandomXMove = true;
    drop("acid", "Acid", LandingEffect::Acid, "#00FF1E", 4, 0.02f, MIDDLE);
    drop("lava", "Lava", LandingEffect::Lava, "#FFA300", 3, 0.03f, MIDDLE);
    drop("seeds", "Seeds", LandingEffect::Seeds, "#48B040", 3, 0.03f, MIDDLE);
    define("fruitBush", "seeds", [](GodPower& p) {
        p.name = "Fruit Bush";
        p.landingEffect = LandingEffect::FruitBush;
    });
    // Stone, ore and gold share one landing effect, so that value alone cannot tell which deposit
    // fell. Their fall is inherited from seeds: speed 3, chance 0.03, MIDDLE.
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
