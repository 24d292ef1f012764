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

/// The living creatures of a race, in the order in which they came to life. Each knows its place in the list, so that
/// it leaves without a search; the places left empty are closed up, in order, once they are as many as the living.
class RaceUnits {
public:
    class Iterator {
    public:
        using value_type = Actor*;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(Actor* const* pAt, Actor* const* pEnd) : at(pAt), end(pEnd) { skipEmpty(); }
        Actor* operator*() const { return *at; }
        Iterator& operator++() {
            ++at;
            skipEmpty();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& pOther) const { return at == pOther.at; }

    private:
        void skipEmpty() {
            while (at != end && !*at) ++at;
        }
        Actor* const* at = nullptr;
        Actor* const* end = nullptr;
    };

    void add(Actor& pActor);
    void remove(Actor& pActor);
    void clear();
    size_t size() const { return living; }
    bool empty() const { return living == 0; }
    Iterator begin() const { return {places.data(), places.data() + places.size()}; }
    Iterator end() const { return {places.data() + places.size(), places.data() + places.size()}; }

private:
    void closeUp();

    std::vector<Actor*> places;
    size_t living = 0;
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
    RaceUnits units;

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
