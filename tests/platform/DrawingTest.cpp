/*
 * Draws small scenes, reads the screen back as letters and compares them with pictures written out
 * in the tests, so a wrong turn, order or clip shows as a changed letter. In the fixture, begin
 * clears the screen and opens the batch, the test adds its sprites, and finish draws the batch
 * before reading the pixels. Where a picture cannot tell, the Renderer's counts of quads, draw
 * calls and uploads are checked too. The camera tests at the end draw nothing and compare numbers.
 */
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteBatch.h"

#include <gtest/gtest.h>

namespace {

constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 GREEN{0, 255, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};

/// The screen as letters, top row first, from the middle of each square of `pCell` pixels.
std::string screenAsText(int pCell = 1) {
    const Image image = Renderer::readPixels();
    std::string text;
    // Row 0 of the image is the bottom one, so the rows are walked downwards. With 32 pixels and
    // cells of 8, y takes 27, 19, 11 and 3, and x takes 4, 12, 20 and 28.
    for (int y = image.height - 1 - pCell / 2; y >= 0; y -= pCell) {
        if (!text.empty()) text += ' ';
        for (int x = pCell / 2; x < image.width; x += pCell) {
            const Color32 pixel = image.at(x, y);
            // Red counts 1, green 2 and blue 4, so red with blue gives index 5, the M, and black
            // gives the dot.
            text += ".RGYBMCW"[(pixel.r > 127) + 2 * (pixel.g > 127) + 4 * (pixel.b > 127)];
        }
    }
    return text;
}

struct Drawing : testing::Test {
    static constexpr int CELL = 8;

    /// Red and green side by side, with blue over the red, in an atlas that is otherwise white.
    Drawing() {
        atlas.image.at(3, 1) = RED;
        atlas.image.at(4, 1) = GREEN;
        atlas.image.at(3, 2) = BLUE;
        atlas.image.at(4, 2) = {};
        Screen::setSize(4 * CELL, 4 * CELL);
    }

    void begin() {
        Renderer::beginFrame(Color::BLACK);
        // The size is half the view's height, so the view spans -2 to 2 and one world unit fills
        // one cell, which is one letter.
        batch.begin({.orthographicSize = 2});
    }

    std::string finish() {
        batch.draw();
        return screenAsText(CELL);
    }

    // The white around the sprite's area would show as a W if drawing took in texels beyond it.
    Texture atlas{Image(7, 5, {255, 255, 255, 255})};
    Sprite corner{.texture = &atlas, .area = {3, 1, 2, 2}};
    Sprite dot{.texture = &atlas, .area = {0, 0, 1, 1}};
    SpriteBatch batch;
};

} // namespace

TEST_F(Drawing, SpritesTurnFlipAndFlashAboutTheirPivot) {
    // Unturned, the sprite's lower left corner lies on the origin, in the middle of the picture.
    // Flipping comes before turning: with both, red goes from (0.5, 0.5) to (-0.5, 0.5) and then,
    // a quarter turn counterclockwise, to (-0.5, -0.5), the second letter of the third row.
    const std::pair<SpriteRenderer, std::string> cases[] = {
        {{}, "..B. ..RG .... ...."},
        {{.flipX = true}, ".B.. GR.. .... ...."},
        {{.scale = {1, -1}}, ".... .... ..RG ..B."},
        {{.rotation = 90}, ".G.. BR.. .... ...."},
        {{.rotation = 90, .flipX = true}, ".... .... BR.. .G.."},
        {{.position = {-2, -2, 0}, .scale = {2, 2}}, "BB.. BB.. RRGG RRGG"},
        {{.position = {-3, 1, 0}}, "G... .... .... ...."},
        {{.color = GREEN}, ".... ...G .... ...."},
        {{.flash = Flash::White}, "..W. ..WW .... ...."},
        {{.flash = Flash::Red}, "..R. ..RR .... ...."},
        {{.enabled = false}, ".... .... .... ...."},
    };
    // Taken by value, since the table is const and the sprite is filled in here.
    for (auto [renderer, picture] : cases) {
        renderer.sprite = &corner;
        begin();
        batch.add(renderer);
        EXPECT_EQ(finish(), picture);
    }
}

TEST_F(Drawing, SpritesSortByLayerThenOrderThenDepth) {
    const SpriteRenderer backToFront[] = {
        {.position = {0, 0, -9}, .sortingLayer = -1, .sortingOrder = 9},
        {.position = {0, 0, -9}, .sortingOrder = -1},
        {.position = {0, 0, 20}},
        {.position = {0, 0, 0.5f}},
        {.position = {0, 0, -0.5f}},
        {.position = {0, 0, -20}},
        {.position = {0, 0, 9}, .sortingOrder = 1},
        {.position = {0, 0, 9}, .sortingLayer = 1, .sortingOrder = -9},
    };
    for (size_t i = 1; i < std::size(backToFront); ++i) {
        begin();
        // The nearer sprite is added first, so keeping the order of adding would leave red on top.
        // The depths 0.5 and -0.5 would tie if they were cut to whole numbers, and red would show
        // there too.
        batch.add({.sprite = &dot, .color = GREEN}, backToFront[i]);
        batch.add({.sprite = &dot, .color = RED}, backToFront[i - 1]);
        EXPECT_EQ(finish(), ".... ..G. .... ....") << i;
    }
}

TEST_F(Drawing, ABatchCullsKeepsTiesInOrderAndInterleavesCustomDrawing) {
    begin();
    for (int i = 0; i < 100; ++i) batch.add({.sprite = &dot, .color = i == 99 ? GREEN : RED});
    batch.add({.sprite = &dot, .position = {50, 0, 0}});
    batch.addCustom(0, 0, [](const Camera& pCamera) {
        Renderer::fillRect(pCamera.worldToScreen({-1, 0, 2, 1}), BLUE);
    });
    // The last of the equal dots lies on top, and the custom rectangle lies beneath them though it
    // was added later. The 101 quads are 100 dots and the rectangle; the sprite at x = 50 is
    // outside the view and adds none.
    EXPECT_EQ(finish(), ".... .BG. .... ....");
    EXPECT_EQ(Renderer::statistics().quads, 101);
    EXPECT_EQ(Renderer::statistics().drawCalls, 2);
}

TEST_F(Drawing, ATextureIsUploadedOnlyWhenChangedAndDrawn) {
    Screen::setSize(3, 1);
    Texture texture(Image(1, 1, RED));
    Renderer::beginFrame(Color::BLACK);
    Renderer::draw(texture, {0, 0, 1, 1});
    Renderer::draw(texture, {1, 0, 1, 1});
    texture.image.at(0, 0) = GREEN;
    texture.apply();
    texture.apply();
    Renderer::draw(texture, {2, 0, 1, 1});
    // The texture is gone before the pixels are read, yet what was drawn with it must stay, the
    // first two squares still red.
    texture = {};
    EXPECT_EQ(screenAsText(), "RRG");
    EXPECT_EQ(Renderer::statistics().uploads, 2);
}

TEST_F(Drawing, ClipsNestAndDoNotReachIntoTargets) {
    Screen::setSize(4, 3);
    RenderTarget target(2, 2);
    Renderer::beginFrame(Color::BLACK);
    Renderer::pushClip({1, 0, 3, 2});
    Renderer::pushTarget(target);
    Renderer::draw(corner, {0, 0, 2, 2});
    Renderer::popTarget();
    // Cut by the outer clip, this leaves only columns 1 to 3 of the middle row.
    Renderer::pushClip({0, 1, 9, 9});
    Renderer::fillRect(Screen::rect(), Color::WHITE);
    Renderer::popClip();
    // Shares no pixel with the outer clip, so nothing may be filled; an empty overlap must not
    // count as no clip.
    Renderer::pushClip({0, 2, 1, 1});
    Renderer::fillRect(Screen::rect(), RED);
    Renderer::popClip();
    Renderer::popClip();
    // The target's empty upper right square lets the white beneath show through.
    Renderer::draw(target, {0, 0, 2, 2});
    EXPECT_EQ(screenAsText(), ".... BWWW RG..");
}

TEST_F(Drawing, ACameraWithATargetDrawsIntoItAndABlitCoversTheScreen) {
    RenderTarget half(2 * CELL, 2 * CELL);
    Renderer::beginFrame(Color::BLACK);
    batch.begin({.orthographicSize = 2, .target = &half});
    batch.add({.sprite = &corner});
    batch.draw();
    EXPECT_EQ(screenAsText(CELL), ".... .... .... ....");

    // A second frame into the same target starts afresh.
    batch.begin({.orthographicSize = 2, .target = &half});
    batch.add({.sprite = &corner, .flipX = true});
    batch.draw();
    Renderer::blit(half);
    EXPECT_EQ(screenAsText(CELL), ".B.. GR.. .... ....");
}

TEST(Camera, ARayThroughTheViewMeetsPlanesInFrontOfIt) {
    // The fixture leaves a small screen behind, and the view's width follows the screen's shape.
    Screen::setSize(Screen::DEFAULT_SIZE.x, Screen::DEFAULT_SIZE.y);
    const Camera camera{.position = {100, 50}, .orthographicSize = 36};
    const Ray middle = camera.viewportPointToRay({0.5f, 0.5f});
    EXPECT_EQ(middle.origin, Vec3(100, 50, -10));
    // The ray starts at z = -10, so the plane at z = 5 is 15 away.
    EXPECT_EQ(Plane::through({0, 0, 5}, {0, 0, -1}).raycast(middle), 15.0f);
    EXPECT_EQ(Plane::through({0, 0, -20}, {0, 0, -1}).raycast(middle), std::nullopt) << "behind the camera";
    EXPECT_EQ(Plane::through({100, 50, 0}, {1, 0, 0}).raycast(middle), std::nullopt) << "along the ray";

    // A slope on which y - z stays 50: the top edge of the view, y = 86, meets it at z = 36.
    const Ray top = camera.viewportPointToRay({0.5f, 1});
    const std::optional<float> along = Plane::through({100, 50, 0}, {0, 1, -1}).raycast(top);
    ASSERT_TRUE(along);
    const Vec3 hit = top.pointAt(*along);
    EXPECT_NEAR(hit.y, 86, 1e-4f);
    EXPECT_NEAR(hit.z, 36, 1e-4f);
}

TEST(Camera, ConvertsBetweenWorldAndScreen) {
    const Camera camera{.position = {100, 50}, .orthographicSize = 36};
    EXPECT_EQ(camera.visibleRect(), (Rect{36, 14, 128, 72}));
    // The view is 72 units high on 720 pixels, so a unit is 10 pixels: (101 - 36) * 10 = 650 and
    // (86 - 14) * 10 = 720.
    EXPECT_EQ(camera.worldToScreen(Vec2{101, 86}), Vec2(650, 720));
    EXPECT_EQ(camera.screenToWorld({0, 0}), Vec2(36, 14));
    EXPECT_EQ(camera.viewportToWorld({1, 0.5f}), Vec2(164, 50));
}
