// What a save holds of a creature.
#pragma once

#include "assets/creatures/ActorGender.h"
#include "creatures/items/ItemData.h"
#include "world/objects/BaseObjectData.h"

#include <string>
#include <string_view>
#include <vector>

enum class UnitProfession { Null, Baby, Unit, King, Leader, Warrior, Archer, Settler };

constexpr UnitProfession lastValue(UnitProfession) {
    return UnitProfession::Settler;
}

struct ActorStatus : BaseObjectData {
    static constexpr int HIGHEST_LEVEL = 10;

    std::string actorID;
    std::string firstName = "firstName";
    /// The `actorID` of the boat that carries the creature.
    std::string transportID;
    ActorGender gender = ActorGender::Unknown;
    /// Which of its race's heads it wears; -1 until chosen.
    int head = -1;
    std::string homeBuildingID;
    std::string statsID = "?";
    UnitProfession profession = UnitProfession::Null;
    int kills = 0;
    int age = 1;
    int bornTime = 0;
    int children = 0;
    /// How well fed it is: 0 is starving.
    int hunger = 0;
    int level = 1;
    int experience = 0;
    bool favorite = false;
    std::vector<std::string> traits;

    template <class Fields>
    void describe(Fields& pFields) {
        BaseObjectData::describe(pFields);
        pFields("actorID", actorID);
        pFields("firstName", firstName);
        pFields("transportID", transportID);
        pFields("gender", gender);
        pFields("head", head);
        pFields("homeBuildingID", homeBuildingID);
        pFields("statsID", statsID);
        pFields("profession", profession);
        pFields("kills", kills);
        pFields("age", age);
        pFields("bornTime", bornTime);
        pFields("children", children);
        pFields("hunger", hunger);
        pFields("level", level);
        pFields("experience", experience);
        pFields("favorite", favorite);
        pFields("traits", traits);
    }
};

/// The one resource that a creature carries.
struct ActorBag {
    std::string resource;
    int amount = 0;

    /// Another resource takes over what is in the bag.
    void add(std::string_view pResource, int pAmount) {
        resource = pResource;
        amount += pAmount;
    }
    void empty() { *this = {}; }
    int getResource(std::string_view pResource) const { return resource == pResource ? amount : 0; }

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("resource", resource);
        pFields("amount", amount);
    }
};

struct ActorData {
    /// Always empty: the creature's name is in its status.
    std::string name;
    std::vector<ItemData> items;
    ActorBag inventory;
    ActorStatus status;
    std::string cityID;
    int x = 0;
    int y = 0;
    /// For a living plant or house, the name of the building sprite that it shows.
    std::string special;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("name", name);
        pFields("items", items);
        pFields("inventory", inventory);
        pFields("status", status);
        pFields("cityID", cityID);
        pFields("x", x);
        pFields("y", y);
        pFields("special", special);
    }
};
