// The steps that derive one drawing from another. docs/art.md lists them all.
#pragma once

#include "bake/pictures/Drawing.h"
#include "bake/pictures/Palette.h"

/// A step as it stands in its source, with what its names mean there.
struct Step : Phrase {
    const Palette* palette = nullptr;
    std::function<const Drawing&(const std::string&, const SourceLocation&)> findDrawing;

    Color32 color(int pIndex) const { return palette->color(word(pIndex), where); }
    const Drawing& drawing(int pIndex) const { return findDrawing(word(pIndex), where); }
    Vec2 point(int pIndex) const { return {number(pIndex), number(pIndex + 1)}; }
    Vec2i offset(int pIndex) const { return {integer(pIndex), integer(pIndex + 1)}; }
    Vec2i extent(int pIndex) const { return {size(pIndex), size(pIndex + 1)}; }
    RectInt box(int pIndex) const { return {integer(pIndex), integer(pIndex + 1), size(pIndex + 2), size(pIndex + 3)}; }

    void applyTo(Drawing& pDrawing) const;
};

struct StepKind {
    static constexpr int ANY_NUMBER = 1 << 20;

    std::string_view name;
    int mostArguments = 0;
    void (*apply)(Drawing&, const Step&) = nullptr;
};

/// Steps that move pixels and points about.
const std::vector<StepKind>& layoutSteps();
/// Steps that change colours and paint shapes.
const std::vector<StepKind>& paintSteps();

Pivot parsePivot(const Phrase& pPhrase);
