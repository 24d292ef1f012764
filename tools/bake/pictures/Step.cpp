/*
 * Runs a drawing step by looking its command up by name, first among the layout steps and then
 * among the paint steps, and applies the first match. It also reads pivots.
 */
#include "bake/pictures/Step.h"

void Step::applyTo(Drawing& pDrawing) const {
    for (const auto* kinds : {&layoutSteps(), &paintSteps()}) {
        for (const StepKind& kind : *kinds) {
            if (kind.name != command) continue;
            if (count() > kind.mostArguments) fail(fmt::format("too many arguments for '{}'", command));
            return kind.apply(pDrawing, *this);
        }
    }
    fail(fmt::format("unknown step '{}'", command));
}

Pivot parsePivot(const Phrase& pPhrase) {
    // The flag tells a named anchor from two plain numbers. Anchors are fractions with y upwards,
    // so 'top' gives {0.5, 1}.
    if (pPhrase.count() == 2) return {{pPhrase.number(0), pPhrase.number(1)}, false};
    static const std::map<std::string, Vec2> ANCHORS = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}}};
    const auto anchor = ANCHORS.find(pPhrase.word(0));
    if (anchor == ANCHORS.end()) pPhrase.fail(fmt::format("unknown anchor '{}'", pPhrase.word(0)));
    return {anchor->second, true};
}
