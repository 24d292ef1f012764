// What a save holds of a city, its stock included.
#pragma once

#include "creatures/items/ActorEquipment.h"

#include <string>
#include <string_view>
#include <vector>

struct CityStorageSlot {
    std::string id;
    int amount = 0;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("id", id);
        pFields("amount", amount);
    }
};

struct CityStorage {
    /// Deliveries add nothing beyond this.
    static constexpr int FULL = 999;

    /// 0 for a resource that the city has never had.
    int get(std::string_view pID) const;
    void change(std::string_view pID, int pAmount);
    void set(std::string_view pID, int pAmount);

    /// From the live stock to the saved lists, and back.
    void save();
    void loadFromSave();

    std::vector<CityStorageSlot> resources;
    ActorEquipment itemStorage;
    /// Points towards the next zone.
    int culture = 0;

    std::vector<CityStorageSlot> savedResources;
    std::vector<ItemData> savedItems;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("savedResources", savedResources);
        pFields("savedItems", savedItems);
        pFields("culture", culture);
    }
};

struct ZoneData {
    int x = 0;
    int y = 0;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("x", x);
        pFields("y", y);
    }
};

struct CityData {
    static constexpr int HIGHEST_LEVEL = 10;

    std::string cityName = "NEW_CITY";
    CityStorage storage;
    std::string cityID;
    std::string kingdomID;
    std::string leaderID;
    /// Filled when the world is saved.
    std::vector<ZoneData> zones;
    std::string race = "null";
    int age = 0;
    int deaths = 0;
    int born = 0;
    int progress = 0;
    int level = 0;
    /// Population beyond the citizens. Only a save can bring any.
    int popPonts = 0;

    template <class Fields>
    void describe(Fields& pFields) {
        pFields("cityName", cityName);
        pFields("storage", storage);
        pFields("cityID", cityID);
        pFields("kingdomID", kingdomID);
        pFields("leaderID", leaderID);
        pFields("zones", zones);
        pFields("race", race);
        pFields("age", age);
        pFields("deaths", deaths);
        pFields("born", born);
        pFields("progress", progress);
        pFields("level", level);
        pFields("popPonts", popPonts);
    }
};
