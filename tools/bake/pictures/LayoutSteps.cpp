// Steps that move pixels and points about: layers, turns and changes of the canvas.
#include "bake/pictures/Step.h"

namespace {

// The remainder of a negative number is negative in C++, so the length is added once more: -1 in a
// length of 4 gives -1, then 3, then 3. The length must not be zero.
int wrap(int pValue, int pLength) {
    return (pValue % pLength + pLength) % pLength;
}

/// One number for all four edges, or left, bottom, right and top.
Sprite::Border edgesOf(const Step& pStep) {
    if (pStep.count() == 1) return {pStep.integer(0), pStep.integer(0), pStep.integer(0), pStep.integer(0)};
    return {pStep.integer(0), pStep.integer(1), pStep.integer(2), pStep.integer(3)};
}

// Steps that would make a larger canvas out of an empty one call this first. For tile it also
// keeps wrap from dividing by a width or height of zero.
void requirePixels(const Drawing& pDrawing, const Step& pStep) {
    if (pDrawing.image.pixels.empty()) pStep.fail(fmt::format("there is nothing to {}", pStep.command));
}

/// Where the lower left corner of the step's other drawing goes.
Vec2i layerCorner(const Drawing& pBase, const Step& pStep) {
    // One argument puts the layer in the corner, three give an offset, and two name either the
    // center or a marker of the base.
    if (pStep.count() == 1) return {0, 0};
    if (pStep.count() == 3) return pStep.offset(1);
    const Drawing& layer = pStep.drawing(0);
    if (pStep.word(1) == "center") return (pBase.size() - layer.size()) / 2;
    const Sprite::Marker* marker = pBase.marker(pStep.word(1));
    if (!marker) pStep.fail(fmt::format("unknown marker '{}'", pStep.word(1)));
    // Puts the layer's pivot on the marker. Adding a half before the floor rounds to the nearest
    // pixel: a marker at 10 and a pivot at 3.5 give 7.
    return glm::floor(marker->offset - layer.pivotInPixels() + 0.5f);
}

// The canvas grows to hold both pictures. For a base 10 wide and a layer 4 wide at -2, low is -2,
// the size is 12 and the layer's corner becomes 0. The corner is worked out before reframe,
// because that moves the marker it may depend on.
void addLayer(Drawing& pDrawing, const Step& pStep) {
    const Drawing& layer = pStep.drawing(0);
    const Vec2i wanted = layerCorner(pDrawing, pStep);
    const Vec2i low = glm::min(wanted, Vec2i(0));
    const Vec2i size = glm::max(wanted + layer.size(), pDrawing.size()) - low;
    pDrawing.reframe({low.x, low.y, size.x, size.y});

    const Vec2i corner = wanted - low;
    const bool onTop = pStep.command == "over";
    pDrawing.repaint(size, [&](int pX, int pY) {
        const Color32 own = pDrawing.pixel(pX, pY);
        const Color32 other = layer.pixel(pX - corner.x, pY - corner.y);
        return onTop ? blend(other, own) : blend(own, other);
    });
    // A marker that the base already has wins over the layer's. The others come along, moved by
    // the layer's corner.
    for (const Sprite::Marker& marker : layer.markers) {
        if (!pDrawing.marker(marker.name)) pDrawing.mark(marker.name, marker.offset + Vec2(corner));
    }
}

// The stencil only decides which pixels stay: mask keeps the covered ones, erase the rest. Even
// the faintest stencil pixel covers fully, and neither canvas nor points change.
void cutOut(Drawing& pDrawing, const Step& pStep) {
    const Drawing& stencil = pStep.drawing(0);
    const Vec2i corner = layerCorner(pDrawing, pStep);
    const bool keepsCovered = pStep.command == "mask";
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) {
        const bool covered = stencil.pixel(pX - corner.x, pY - corner.y).a > 0;
        return covered == keepsCovered ? pDrawing.pixel(pX, pY) : Color32{};
    });
}

void mirror(Drawing& pDrawing, const Step&) {
    const int width = pDrawing.image.width;
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) { return pDrawing.pixel(width - 1 - pX, pY); });
    // Pixels are counted by column, but points lie on the lines between them, hence no -1 here. In
    // a width of 8, pixel 0 goes to 7 and point 0 to 8.
    pDrawing.movePoints([&](Vec2 pPoint) { return Vec2(width - pPoint.x, pPoint.y); });
    std::swap(pDrawing.border.left, pDrawing.border.right);
}

void flip(Drawing& pDrawing, const Step&) {
    const int height = pDrawing.image.height;
    pDrawing.repaint(pDrawing.size(), [&](int pX, int pY) { return pDrawing.pixel(pX, height - 1 - pY); });
    pDrawing.movePoints([&](Vec2 pPoint) { return Vec2(pPoint.x, height - pPoint.y); });
    std::swap(pDrawing.border.bottom, pDrawing.border.top);
}

void rotate(Drawing& pDrawing, const Step& pStep) {
    if (pStep.integer(0) % 90 != 0) pStep.fail("only quarter turns keep the pixels crisp");
    // Each pass is one clockwise quarter turn that swaps width and height, so the size is read
    // anew. An angle of -90 becomes three passes.
    for (int turns = wrap(pStep.integer(0) / 90, 4); turns > 0; --turns) {
        const Vec2i old = pDrawing.size();
        pDrawing.repaint({old.y, old.x}, [&](int pX, int pY) { return pDrawing.pixel(old.x - 1 - pY, pX); });
        pDrawing.movePoints([&](Vec2 pPoint) { return Vec2(pPoint.y, old.x - pPoint.x); });
        const Sprite::Border border = pDrawing.border;
        // In the order left, bottom, right, top: after a clockwise turn the old bottom edge is on
        // the left and the old right edge at the bottom.
        pDrawing.border = {border.bottom, border.right, border.top, border.left};
    }
}

void unfold(Drawing& pDrawing, const Step& pStep) {
    if (pStep.count() == 1 && pStep.word(0) != "odd") pStep.fail("'unfold' takes 'odd' or nothing");
    // The count is 0 or 1 here, so 'odd' takes away one column. A half 5 wide unfolds to 10, or to
    // 9 with the middle column shared. The original stays on the left, so its points remain right.
    const int width = pDrawing.image.width * 2 - pStep.count();
    requirePixels(pDrawing, pStep);
    pDrawing.repaint({width, pDrawing.image.height},
                     [&](int pX, int pY) { return pDrawing.pixel(std::min(pX, width - 1 - pX), pY); });
}

void shift(Drawing& pDrawing, const Step& pStep) {
    // Starting the area at the negative offset moves the content by the positive one. The size
    // stays, so what crosses an edge is lost.
    pDrawing.reframe({-pStep.integer(0), -pStep.integer(1), pDrawing.image.width, pDrawing.image.height});
}

// Each new pixel looks back by the offset and wraps round the old size: rolled by 1, column 0 of 4
// reads column 3. Only pixels move, not the points.
void repeat(Drawing& pDrawing, Vec2i pSize, Vec2i pOffset) {
    const Vec2i old = pDrawing.size();
    pDrawing.repaint(pSize, [&](int pX, int pY) {
        return pDrawing.pixel(wrap(pX - pOffset.x, old.x), wrap(pY - pOffset.y, old.y));
    });
}

void roll(Drawing& pDrawing, const Step& pStep) {
    repeat(pDrawing, pDrawing.size(), pStep.offset(0));
}

void tile(Drawing& pDrawing, const Step& pStep) {
    requirePixels(pDrawing, pStep);
    repeat(pDrawing, pStep.extent(0), {0, 0});
}

void crop(Drawing& pDrawing, const Step& pStep) {
    pDrawing.reframe(pStep.box(0));
}

void trim(Drawing& pDrawing, const Step& pStep) {
    // Low starts at its largest and high at its smallest, so the first visible pixel sets both.
    // High lies one past the last pixel, so it stays 0 only if none was found.
    Vec2i low = pDrawing.size();
    Vec2i high{0, 0};
    for (int y = 0; y < pDrawing.image.height; ++y) {
        for (int x = 0; x < pDrawing.image.width; ++x) {
            if (pDrawing.pixel(x, y).a == 0) continue;
            low = glm::min(low, Vec2i(x, y));
            high = glm::max(high, Vec2i(x + 1, y + 1));
        }
    }
    if (high.x == 0) pStep.fail("nothing is left after trimming");
    pDrawing.reframe({low.x, low.y, high.x - low.x, high.y - low.y});
}

void pad(Drawing& pDrawing, const Step& pStep) {
    const Sprite::Border edges = edgesOf(pStep);
    // Negative edges cut instead of adding, so the size is checked before the canvas changes.
    const Vec2i size = pDrawing.size() + Vec2i(edges.left + edges.right, edges.bottom + edges.top);
    if (size.x < 1 || size.y < 1) pStep.fail("nothing is left after padding");
    pDrawing.reframe({-edges.left, -edges.bottom, size.x, size.y});
}

void fit(Drawing& pDrawing, const Step& pStep) {
    const Vec2i size = pStep.extent(0);
    // Fitting 10 columns into 16 gives a corner of -3, so three clear columns appear on each side;
    // a smaller size crops the sides instead.
    const Vec2i corner = (pDrawing.size() - size) / 2;
    pDrawing.reframe({corner.x, corner.y, size.x, size.y});
}

void scale(Drawing& pDrawing, const Step& pStep) {
    const int factor = pStep.size(0);
    // Integer division makes blocks: with a factor of 3, columns 0 to 2 all read old column 0.
    pDrawing.repaint(pDrawing.size() * factor,
                     [&](int pX, int pY) { return pDrawing.pixel(pX / factor, pY / factor); });
    pDrawing.movePoints([&](Vec2 pPoint) { return pPoint * static_cast<float>(factor); });
    Sprite::Border& border = pDrawing.border;
    for (int* edge : {&border.left, &border.bottom, &border.right, &border.top}) *edge *= factor;
}

void setPivot(Drawing& pDrawing, const Step& pStep) {
    pDrawing.pivot = parsePivot(pStep);
    pDrawing.ownsPivot = true;
}

void setMarker(Drawing& pDrawing, const Step& pStep) {
    pDrawing.mark(pStep.word(0), pStep.point(1));
}

void setBorder(Drawing& pDrawing, const Step& pStep) {
    pDrawing.border = edgesOf(pStep);
}

} // namespace

// The number beside a name isn't always the exact count: border, over and unfold also work with
// fewer arguments and look at count(). Functions listed under two names tell them apart by the
// command.
const std::vector<StepKind>& layoutSteps() {
    static const std::vector<StepKind> KINDS = {
        {"pivot", 2, setPivot}, {"mark", 3, setMarker}, {"border", 4, setBorder}, {"over", 3, addLayer},
        {"under", 3, addLayer}, {"erase", 3, cutOut},   {"mask", 3, cutOut},      {"mirror", 0, mirror},
        {"flip", 0, flip},      {"rotate", 1, rotate},  {"unfold", 1, unfold},    {"shift", 2, shift},
        {"roll", 2, roll},      {"tile", 2, tile},      {"crop", 4, crop},        {"trim", 0, trim},
        {"pad", 4, pad},        {"fit", 2, fit},        {"scale", 1, scale}};
    return KINDS;
}
