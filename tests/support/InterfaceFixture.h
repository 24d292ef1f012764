// The whole game for a test of its interface: started on a tiny world, stepped frame by frame, and clicked as a
// player clicks.
#pragma once

#include "app/Game.h"
#include "platform/core/Handle.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

class Actor;
class City;

class InterfaceFixture : public testing::Test {
protected:
    struct Village {
        Handle<City> city;
        Handle<Actor> citizen;
        /// The second citizen.
        Handle<Actor> leader;
    };

    /// Longer than any window's slide.
    static constexpr int SLIDE_FRAMES = 30;

    /// Every generator seeded, so that a test meets the same world each time. In a world, it waits until the bar has
    /// settled.
    void start(Game::Start pStart = Game::Start::InWorld, uint64_t pSeed = 1);
    void frames(int pCount);
    /// Presses and lets go over the visible widget of that name, then lets what it started run its course.
    void click(std::string_view pName, int pFramesAfter = SLIDE_FRAMES);
    /// A human village with its own kingdom on the first free ground, its citizens named in order; none when there is
    /// no room.
    static City* newVillage(std::string_view pName, const std::vector<std::string_view>& pCitizens);
    /// "Oakham", with "Alda" and its leader "Bors".
    Village foundVillage();

    std::optional<Game> game;
};
