// A race: the kin to which a species belongs. The four civilised ones also shape their cities and kingdoms.
#pragma once

#include "assets/AssetLibrary.h"
#include "platform/core/Color.h"

class Actor;

/// Saves hold these numbers.
enum class RaceID {
    Default,
    Human,
    Orc,
    Elf,
    Dwarf,
    Animal,
    Sheep,
    Wolf,
    Bear,
    Bandit,
    ColdOne,
    Demon,
    Dragon,
    Undead,
    Piranha,
    Nature,
    Special,
    UFO,
    Tumor,
    LivingPlants,
    LivingHouse,
    GoldenBrain,
    Fairy,
    Insect,
    Rat,
    Cat,
    Crab,
    CorruptedBrain,
    Snowman,
};

struct Race : Asset {
    /// The text key of its name.
    std::string nameLocale;
    RaceID raceID = RaceID::Default;
    /// Under "ui/Icons/".
    std::string icon;
    Color color = Color::BLACK;
    Color colorBorder = Color::BLACK;
    Color colorBorderOut = Color::BLACK;

    /// Its creatures get a gender, a name in the race's style and a personality.
    bool civilization = false;
    bool buildRoads = false;
    /// A city that is short of wood gains some by itself.
    bool autoProduceWood = false;
    /// A smith makes a random one of these, so repeats weigh the choice.
    std::vector<std::string> preferred_weapons;
    /// Race ids, separated by commas.
    std::string hateRaces;
    std::string bannerId;

    /// Its living creatures.
    std::vector<Actor*> units;

    bool hates(const Race& pOther) const { return hateRaces.find(pOther.id) != std::string::npos; }
    void addWeapon(std::string_view pId, int pAmount);
};

class RaceLibrary : public AssetLibrary<Race> {
public:
    void init() override;

    /// For a new world: nobody is alive.
    void clear();

private:
    void defineCivilisedRaces();
};
