/*
 * Looks up baked sprites, sheets and pictures by path, and checks their order, their orientation
 * and the list of missing resources that failed lookups leave behind.
 */
#include "platform/storage/Resources.h"

#include "platform/graphics/Sprite.h"

#include <gmock/gmock.h>

TEST(Resources, BakedSpritesAndPicturesArriveUprightAndInOrder) {
    const SpriteList emblems = Resources::sheet("banners/humans/icon");
    ASSERT_EQ(emblems.size(), 8u);
    EXPECT_EQ(emblems[1], Resources::sprite("banners/humans/icon/tower"));
    EXPECT_EQ(emblems[1]->pivot, Vec2(10, 13));

    const Sprite* cliff = Resources::sprite("tilemap/border_water_0");
    ASSERT_TRUE(cliff);
    // Row 0 is the bottom one. A picture loaded upside down would fail here, as it would with the
    // Down and Up rims below.
    EXPECT_EQ(cliff->pixel(0, 3).a, 255);
    EXPECT_EQ(cliff->pixel(0, 0).a, 0);

    const std::pair<std::string, Vec2i> rims[] = {
        {"Left", {0, 32}}, {"Right", {63, 32}}, {"Down", {32, 0}}, {"Up", {32, 63}}};
    for (const auto& [side, rim] : rims) {
        const Image* edge = Resources::image("edges/edge100x" + side);
        ASSERT_TRUE(edge) << side;
        EXPECT_EQ(edge->at(rim.x, rim.y).a, 255) << side;
    }
    EXPECT_THAT(Resources::missing(), testing::IsEmpty());
}

TEST(Resources, WhatIsNeededAndAbsentIsNotedOnce) {
    // Asking whether something exists is not needing it, so this name stays off the list.
    EXPECT_FALSE(Resources::exists("only/asked"));
    EXPECT_FALSE(Resources::sprite("no/sprite"));
    EXPECT_FALSE(Resources::sprite("no/sprite"));
    EXPECT_FALSE(Resources::text("../index"));
    EXPECT_FALSE(Resources::soundFile("no/sound"));
    // Names stand in the order in which they were first needed, and the sprite asked for twice
    // appears once.
    EXPECT_THAT(Resources::missing(), testing::ElementsAre("no/sprite", "../index", "no/sound"));
}
