// What the music knows of the world: a count, taken every second, of what the camera shows.
#pragma once

#include <array>
#include <cstddef>

class Building;

enum class MusicRace { Orc, Elf, Human, Dwarf };
enum class MusicBiome { Forest, Grassland, Tropical, Desert, Snow, Mountain };

struct MusicRaceContainer {
    /// Buildings in view.
    int buildings = 0;
    /// The highest upgrade level among them.
    int advancements = 0;
    bool kingdom_exists = false;
};

struct MusicCounters {
    /// What a building stands on.
    struct Ground {
        bool frozen = false;
        bool trees = false;
        bool grass = false;
        bool sand = false;
    };

    /// The view is zoomed out.
    bool godView = false;
    /// The number of civilised kingdoms.
    int world_size = 0;
    std::array<MusicRaceContainer, 4> races{};
    /// Buildings in view, by the biome under them.
    std::array<int, 6> biomes{};

    MusicRaceContainer& of(MusicRace pRace) { return races[static_cast<size_t>(pRace)]; }
    const MusicRaceContainer& of(MusicRace pRace) const { return races[static_cast<size_t>(pRace)]; }
    int& of(MusicBiome pBiome) { return biomes[static_cast<size_t>(pBiome)]; }
    int of(MusicBiome pBiome) const { return biomes[static_cast<size_t>(pBiome)]; }

    /// The view and the kingdoms as they are now, and no building yet.
    static MusicCounters ofWorld();
    /// For each living building in view.
    void count(const Building& pBuilding);

    /// For a building in view that belongs to nature or to a civilised kingdom.
    void countGround(const Ground& pGround);
    /// For a building in view that belongs to a civilised kingdom.
    void countBuilding(MusicRace pRace, int pUpgradeLevel);

    /// The biome with the most buildings; of equals, the first.
    MusicBiome leadingBiome() const;
};
