// Steps that change colours, paint shapes and roughen or soften a picture.
#include "bake/pictures/Step.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace {

/// Fainter pixels are shadows and glows, which get no outline.
constexpr int SOLID_ALPHA = 128;
constexpr int NOISE_OCTAVES = 3;

// Clear pixels are passed over, so no change of colour can make them visible.
void changeColors(Drawing& pDrawing, const std::function<Color32(Color32)>& pChange) {
    for (Color32& pixel : pDrawing.image.pixels) {
        if (pixel.a > 0) pixel = pChange(pixel);
    }
}

// Multiplies the two opacities, so soft edges stay soft: 128 on 128 gives 64.
Color32 withOpacityOf(Color32 pColor, Color32 pOther) {
    pColor.a = static_cast<uint8_t>(pColor.a * pOther.a / 255);
    return pColor;
}

void recolor(Drawing& pDrawing, const Step& pStep) {
    std::vector<std::pair<Color32, Color32>> swaps;
    for (const std::string& pair : pStep.arguments) {
        const size_t arrow = pair.find('>');
        if (arrow == std::string::npos) pStep.fail(fmt::format("'{}' is not of the form FROM>TO", pair));
        const Palette::Ramp from = pStep.palette->shades(pair.substr(0, arrow), pStep.where);
        const Palette::Ramp to = pStep.palette->shades(pair.substr(arrow + 1), pStep.where);
        // Takes the shade at the middle of each step's share of the other ramp. From 3 shades to 5
        // the indices are 0, 2 and 4, and a single colour takes the middle of 3. The index stays
        // below the size of the target ramp.
        for (size_t i = 0; i < from.size(); ++i)
            swaps.emplace_back(from[i], to[(2 * i + 1) * to.size() / (2 * from.size())]);
    }
    changeColors(pDrawing, [&](Color32 pPixel) {
        // The first match ends the search and its result isn't looked up again, so A>B together
        // with B>A exchanges two colours. Opacity plays no part in the match.
        for (const auto& [from, to] : swaps) {
            if (sameRgb(from, pPixel)) return withOpacityOf(to, pPixel);
        }
        return pPixel;
    });
}

void tint(Drawing& pDrawing, const Step& pStep) {
    // Fading multiplies by white with a lower alpha, which leaves the colour itself alone.
    const Color factor =
        pStep.command == "fade" ? Color::WHITE.withAlpha(pStep.number(0) / 100) : Color(pStep.color(0));
    changeColors(pDrawing, [&](Color32 pPixel) { return roundToBytes(Color(pPixel) * factor); });
}

void silhouette(Drawing& pDrawing, const Step& pStep) {
    const Color32 color = pStep.color(0);
    changeColors(pDrawing, [&](Color32 pPixel) { return withOpacityOf(color, pPixel); });
}

// Replaces faint or clear pixels that touch a solid one. Since repaint reads the old image
// throughout, a fresh edge pixel doesn't count as solid and the line stays one pixel wide. Where
// several neighbours are solid, the first in the order below, above, left, right picks the colour.
void edge(Drawing& pDrawing, const Step& pStep) {
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) {
        const Color32 own = pDrawing.pixel(pX, pY);
        if (own.a >= SOLID_ALPHA) return own;
        for (Vec2i side : {Vec2i(0, -1), Vec2i(0, 1), Vec2i(-1, 0), Vec2i(1, 0)}) {
            const Color32 neighbour = pDrawing.pixel(pX + side.x, pY + side.y);
            if (neighbour.a >= SOLID_ALPHA)
                return pStep.count() ? pStep.color(0) : pStep.palette->outlineFor(neighbour);
        }
        return own;
    });
}

void outline(Drawing& pDrawing, const Step& pStep) {
    // Makes room for the line around a sprite that reaches the edge of its canvas. The points move
    // along by one pixel.
    pDrawing.reframe({-1, -1, pDrawing.image.width + 2, pDrawing.image.height + 2});
    edge(pDrawing, pStep);
}

void canvas(Drawing& pDrawing, const Step& pStep) {
    // Only the image is replaced; pivot, markers and border stay as they were.
    pDrawing.image = Image(pStep.size(0), pStep.size(1), pStep.count() == 3 ? pStep.color(2) : Color32{});
}

/// Paints the step's colour on every pixel that the shape holds.
void fill(Drawing& pDrawing, const Step& pStep, const std::function<bool(Vec2)>& pHolds) {
    // The colour replaces the pixel, opacity included, and isn't blended. Painting with a clear
    // colour therefore cuts a hole.
    const Color32 color = pStep.color(0);
    pDrawing.repaint(pDrawing.size(),
                     [&](int pX, int pY) { return pHolds(Vec2(pX, pY)) ? color : pDrawing.pixel(pX, pY); });
}

/// 0 in the middle of the ellipse that fills the box, 1 on its rim.
float ellipseDistance(Vec2 pPixel, RectInt pBox, float pInset = 0) {
    const Vec2 half = Vec2(pBox.size()) / 2.0f;
    // Measures from the middle of the pixel, hence the half: in a box 4 wide at 0, pixel 0 lies at
    // -0.75. The lower limit prevents a division by zero when the box is empty or the inset takes
    // up the whole half.
    return glm::length((pPixel + 0.5f - Vec2(pBox.position()) - half) / glm::max(half - pInset, 0.001f));
}

void rect(Drawing& pDrawing, const Step& pStep) {
    const RectInt box = pStep.box(1);
    fill(pDrawing, pStep, [&](Vec2 pPixel) { return box.contains(pPixel); });
}

void ellipse(Drawing& pDrawing, const Step& pStep) {
    const RectInt box = pStep.box(1);
    fill(pDrawing, pStep, [&](Vec2 pPixel) { return ellipseDistance(pPixel, box) <= 1; });
}

void ring(Drawing& pDrawing, const Step& pStep) {
    const RectInt box = pStep.box(1);
    const float thickness = pStep.number(5);
    // Inside the full ellipse but outside the one that is smaller by the thickness on every side.
    fill(pDrawing, pStep,
         [&](Vec2 pPixel) { return ellipseDistance(pPixel, box) <= 1 && ellipseDistance(pPixel, box, thickness) > 1; });
}

// The center is a pixel here and not a box, so no half is added: a radius of 0 paints that one
// pixel, and 1 adds its four neighbours.
void disc(Drawing& pDrawing, const Step& pStep) {
    const Vec2 center = pStep.point(1);
    const float radius = pStep.number(3);
    fill(pDrawing, pStep, [&](Vec2 pPixel) { return glm::distance(pPixel, center) <= radius; });
}

void diamond(Drawing& pDrawing, const Step& pStep) {
    const Vec2 center = pStep.point(1);
    const float radius = pStep.number(3);
    fill(pDrawing, pStep,
         [&](Vec2 pPixel) { return std::abs(pPixel.x - center.x) + std::abs(pPixel.y - center.y) <= radius; });
}

std::vector<Vec2> pointsFrom(const Step& pStep, int pFirstArgument) {
    std::vector<Vec2> points{pStep.point(pFirstArgument)};
    for (int i = pFirstArgument + 2; i < pStep.count(); i += 2) points.push_back(pStep.point(i));
    return points;
}

bool isNearPath(Vec2 pPixel, const std::vector<Vec2>& pPath, float pDistance) {
    for (size_t i = 0; i < pPath.size(); ++i) {
        // The last point is paired with itself, so a path of one point still makes a dot. The
        // limit below keeps this segment of length zero from dividing by zero.
        const Vec2 along = pPath[std::min(i + 1, pPath.size() - 1)] - pPath[i];
        const Vec2 offset = pPixel - pPath[i];
        // Clamping to the segment gives round ends. For a segment from 0 to 4 and a pixel at (5,
        // 1), 20 / 16 becomes 1, so the distance is taken from the end point.
        const float fraction = clamp01(glm::dot(offset, along) / std::max(glm::dot(along, along), 0.001f));
        if (glm::distance(offset, along * fraction) <= pDistance) return true;
    }
    return false;
}

void line(Drawing& pDrawing, const Step& pStep) {
    const std::vector<Vec2> path = pointsFrom(pStep, 2);
    const float reach = pStep.number(1) / 2;
    fill(pDrawing, pStep, [&](Vec2 pPixel) { return isNearPath(pPixel, path, reach); });
}

void polygon(Drawing& pDrawing, const Step& pStep) {
    std::vector<Vec2> path = pointsFrom(pStep, 1);
    // Closes the shape, so that the last corner has an edge back to the first.
    path.push_back(path.front());
    fill(pDrawing, pStep, [&](Vec2 pPixel) {
        bool inside = false;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            const Vec2 from = path[i] - pPixel;
            const Vec2 to = path[i + 1] - pPixel;
            // Counts the edges crossed on the way to the right; an odd number means inside. The
            // test of the signs comes first and also rules out level edges, for which the division
            // would be by zero.
            if ((from.y > 0) != (to.y > 0) && from.x - from.y * (to.x - from.x) / (to.y - from.y) > 0) inside = !inside;
        }
        // Pixels exactly on the outline could fall on either side of the crossing test, so they
        // are let in separately.
        return inside || isNearPath(pPixel, path, 0.01f);
    });
}

void glow(Drawing& pDrawing, const Step& pStep) {
    const Color color = pStep.color(0);
    const RectInt box = pStep.box(1);
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) {
        // Full strength in the middle, half at a distance of 0.5 and nothing from the rim
        // outwards. Unlike fill, this blends over what is there.
        const float strength = 1 - glm::smoothstep(0.0f, 1.0f, ellipseDistance(Vec2(pX, pY), box));
        return blend(roundToBytes(color.withAlpha(color.a * strength)), pDrawing.pixel(pX, pY));
    });
}

// Mixing needs colours weighted by opacity, or the hidden colour of a clear pixel would stain its
// neighbours. Every sum of weighted colours goes back through unweighted, which returns clear
// where there is no alpha to divide by.
Color weighted(Color pColor) {
    return (pColor * pColor.a).withAlpha(pColor.a);
}

Color32 unweighted(Color pColor) {
    return pColor.a > 0 ? roundToBytes((pColor * (1 / pColor.a)).withAlpha(pColor.a)) : Color32{};
}

void gradient(Drawing& pDrawing, const Step& pStep) {
    const Color bottom = weighted(pStep.color(0));
    const Color top = weighted(pStep.color(1));
    // Row 0 gets the bottom colour and the last row exactly the top one. The minimum of 1 keeps a
    // canvas one pixel high from dividing by zero.
    const float span = std::max(pDrawing.image.height - 1, 1);
    pDrawing.repaint(pDrawing.size(), [&](int, int pY) { return unweighted(lerpClamped(bottom, top, pY / span)); });
}

/// Past the canvas, its edge goes on.
Color32 nearestPixel(const Drawing& pDrawing, Vec2i pAt) {
    const Vec2i inside = glm::clamp(pAt, Vec2i(0), pDrawing.size() - 1);
    return pDrawing.pixel(inside.x, inside.y);
}

void blur(Drawing& pDrawing, const Step& pStep) {
    const int radius = pStep.size(0);
    // The weights rise to the middle and fall again: for a radius of 2 they are 1, 2, 3, 2, 1,
    // which add up to 9, the square of 3. So an even area keeps its colour.
    const float totalWeight = (radius + 1) * (radius + 1);
    // Blurs along rows, then blurs that result along columns. This gives the same square spread as
    // one pass over both axes with far fewer reads, apart from rounding between the passes.
    for (Vec2i axis : {Vec2i(1, 0), Vec2i(0, 1)}) {
        pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) {
            Color sum;
            for (int i = -radius; i <= radius; ++i) {
                const float weight = (radius + 1 - std::abs(i)) / totalWeight;
                sum = sum + weighted(nearestPixel(pDrawing, Vec2i(pX, pY) + axis * i)) * weight;
            }
            return unweighted(sum);
        });
    }
}

/// From about -1 to 1.
float fractalNoise(Vec2 pAt, float pSeed) {
    float sum = 0;
    for (int octave = 0; octave < NOISE_OCTAVES; ++octave) {
        const float frequency = 1 << octave;
        // Each octave is twice as fine and half as strong as the one before. The shift by seed and
        // octave makes each read a different part of the noise.
        sum += glm::perlin(pAt * frequency + Vec2(17.31f, 5.77f) * (pSeed + octave)) / frequency;
    }
    return sum;
}

void warp(Drawing& pDrawing, const Step& pStep) {
    const float reach = pStep.number(0);
    const float featureSize = pStep.size(1);
    const float seed = pStep.number(2);
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) {
        const Vec2 at(pX, pY);
        // The two directions need different noise, or every pixel would be pushed along one
        // diagonal. With a seed of 0 the shifts are 0, 1, 2 for x and -3, -2, -1 for y.
        const Vec2 push(fractalNoise(at / featureSize, seed), fractalNoise(at / featureSize, -seed - NOISE_OCTAVES));
        return nearestPixel(pDrawing, glm::round(at + push * reach));
    });
}

void noise(Drawing& pDrawing, const Step& pStep) {
    const float strength = pStep.number(0) / 100;
    const float featureSize = pStep.size(1);
    const float seed = pStep.number(2);
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) {
        const Color color = pDrawing.pixel(pX, pY);
        // A strength of 20 percent and noise of 0.5 give a brightness of 1.1. The opacity is put
        // back afterwards, since the factor multiplies it too.
        const float brightness = 1 + strength * fractalNoise(Vec2(pX, pY) / featureSize, seed);
        return roundToBytes((color * brightness).withAlpha(color.a));
    });
}

} // namespace

const std::vector<StepKind>& paintSteps() {
    constexpr int ANY = StepKind::ANY_NUMBER;
    static const std::vector<StepKind> KINDS = {
        {"recolor", ANY, recolor}, {"tint", 1, tint},         {"fade", 1, tint},     {"silhouette", 1, silhouette},
        {"edge", 1, edge},         {"outline", 1, outline},   {"canvas", 3, canvas}, {"rect", 5, rect},
        {"ellipse", 5, ellipse},   {"ring", 6, ring},         {"disc", 4, disc},     {"diamond", 4, diamond},
        {"line", ANY, line},       {"polygon", ANY, polygon}, {"glow", 5, glow},     {"gradient", 2, gradient},
        {"blur", 1, blur},         {"warp", 3, warp},         {"noise", 3, noise}};
    return KINDS;
}
