/*
 * Collects the recipes of all sprites while files are read, and draws them on demand when bake
 * runs. The shared palette must be read before the files that build on it, since read copies it as
 * it stands. At bake time recipesOf joins the sections of a sheet into one list, and draw works
 * through a recipe, coming back through find for any sprite it starts from. Lists and drawings are
 * kept once made, so all reading must be finished before the first bake. Two flags, beingGathered
 * and beingDrawn, turn circular sources into errors instead of endless recursion.
 */
#include "bake/pictures/ArtLibrary.h"

#include <algorithm>

namespace {

// A bare name belongs to the given sheet: "oak" in sheet "trees" becomes "trees/oak". A name with
// a slash is taken as a full path.
std::string pathFrom(const std::string& pSheet, const std::string& pName) {
    return pName.find('/') == std::string::npos ? pSheet + "/" + pName : pName;
}

Drawing readGrid(const std::vector<GridRow>& pRows, size_t pFrame, size_t pFrameCount, const Palette& pPalette) {
    Drawing drawing;
    // Rows arrive from the top while y counts from the bottom: of three rows the first lands at y
    // 2 and the last at y 0. With no rows the drawing stays empty, which draw accepts if a source
    // or a step supplies the pixels.
    int y = countOf(pRows);
    for (const GridRow& row : pRows) {
        if (row.frames.size() != pFrameCount) {
            throw SourceError(row.where, fmt::format("{} frames for {} names", row.frames.size(), pFrameCount));
        }
        const std::string& letters = row.frames[pFrame];
        // True for the first row alone, as y has not been lowered yet. That row sets the width
        // that the others must match.
        if (y == countOf(pRows)) drawing.image = Image(countOf(letters), y);
        if (countOf(letters) != drawing.image.width) {
            throw SourceError(row.where, fmt::format("ragged row: '{}' is {} wide, the first row {}", letters,
                                                     letters.size(), drawing.image.width));
        }
        --y;
        for (int x = 0; x < drawing.image.width; ++x) {
            const Palette::Symbol& symbol = pPalette.symbol(letters[x], row.where);
            drawing.image.at(x, y) = symbol.color;
            if (!symbol.marker.empty()) drawing.mark(symbol.marker, Vec2(x, y));
        }
    }
    return drawing;
}

/// A list holds one value for all frames, or one for each.
const std::string& valueFor(size_t pFrame, size_t pFrameCount, const std::vector<std::string>& pValues,
                            const SourceLocation& pWhere) {
    // Any other count is an error, none included: four names take one value or four, but not two.
    // The result refers into pValues, so it must be copied before a temporary list is gone.
    if (pValues.size() == 1) return pValues.front();
    if (pValues.size() == pFrameCount) return pValues[pFrame];
    throw SourceError(pWhere, fmt::format("{} values for {} names", pValues.size(), pFrameCount));
}

} // namespace

void ArtLibrary::readPalette(const std::string& pFile, std::string_view pText) {
    for (const ArtStatement& statement : parseArt(pFile, pText)) {
        if (!sharedPalette.define(statement.head)) statement.head.fail("the palette holds only colours");
    }
}

void ArtLibrary::read(const std::string& pFile, std::string_view pText) {
    // The file gets its own copy of the shared palette, so its colours don't reach other files.
    // Steps keep a pointer to this copy, and a deque leaves its elements in place when it grows at
    // the end; a vector would not.
    Scope scope{filePalettes.emplace_back(sharedPalette)};
    for (const ArtStatement& statement : parseArt(pFile, pText)) {
        const Phrase& head = statement.head;
        // The order of the branches matters: beyond sprites and parts no statement may have rows,
        // and beyond sheets and finishes none may have steps.
        if (head.command == "sprite" || head.command == "part") {
            addSprites(statement, scope);
        } else if (!statement.rows.empty()) {
            throw SourceError(statement.rows.front().where, "this row belongs to no sprite");
        } else if (head.command == "sheet" || head.command == "pictures") {
            startSheet(statement, scope);
        } else if (head.command == "finish") {
            setFinish(statement, scope);
        } else if (!statement.steps.empty()) {
            head.fail(fmt::format("'{}' takes no steps", head.command));
        } else if (head.command == "pivot") {
            scope.pivot = parsePivot(head);
        } else if (!scope.palette.define(head)) {
            head.fail(fmt::format("unknown statement '{}'", head.command));
        }
    }
}

void ArtLibrary::startSheet(const ArtStatement& pStatement, Scope& pScope) {
    const Phrase& head = pStatement.head;
    // The command is not counted, so "sheet a = b" has the three arguments "a", "=" and "b".
    const bool isCopy = head.count() == 3 && head.word(1) == "=";
    if (!isCopy && (head.count() != 1 || !pStatement.steps.empty()))
        head.fail("expected PATH, or PATH = OTHER : STEPS");
    // Pivot and finish end with the sheet they were set in, while colours last to the end of the
    // file. The scope must change before bind is called below, because bare names in the copy's
    // steps are looked up in the new sheet.
    pScope.sheet = head.word(0);
    pScope.pivot = {};
    pScope.finish.clear();

    // Naming a sheet again, even in another file, adds a section to it. The kind is compared only
    // once a section exists, since a new sheet has none yet.
    Sheet& sheet = sheets[pScope.sheet];
    const bool holdsPictures = head.command == "pictures";
    if (!sheet.sections.empty() && sheet.holdsPictures != holdsPictures) head.fail("a sheet cannot also hold pictures");
    sheet.holdsPictures = holdsPictures;
    sheet.sections.push_back({head.where, isCopy ? head.word(2) : "", bind(pStatement.steps, pScope)});
}

void ArtLibrary::setFinish(const ArtStatement& pStatement, Scope& pScope) {
    const Phrase& head = pStatement.head;
    // The first step stands on the same phrase as the command, so "finish a 1, b 2" parses as a
    // head with the arguments "a" and "1". They are rebuilt into a step and put in front of "b 2".
    // A bare "finish" leaves no steps and so clears the finish.
    std::vector<Phrase> steps = pStatement.steps;
    if (head.count() > 0) {
        steps.insert(steps.begin(), {head.where, head.word(0), {head.arguments.begin() + 1, head.arguments.end()}});
    }
    pScope.finish = bind(steps, pScope);
}

void ArtLibrary::addSprites(const ArtStatement& pStatement, const Scope& pScope) {
    const Phrase& head = pStatement.head;
    if (pScope.sheet.empty()) head.fail("a sprite needs a sheet above it");
    std::vector<std::string> names;
    std::vector<std::string> sources;
    bool isCopy = false;
    // Words before "=" are names and words after it are sources. Both may hold braces, so a single
    // word can stand for many frames.
    for (const std::string& word : head.arguments) {
        if (word == "=") {
            isCopy = true;
            continue;
        }
        for (const std::string& name : expandBraces(word, head.where)) (isCopy ? sources : names).push_back(name);
    }
    if (names.empty()) head.fail("a sprite needs a name");
    if (isCopy && !pStatement.rows.empty()) head.fail("a copy has no grid of its own");

    for (size_t frame = 0; frame < names.size(); ++frame) {
        // The steps are bound anew for each frame, because their arguments are narrowed to that
        // frame below.
        Recipe recipe{.where = head.where,
                      .name = names[frame],
                      .hidden = head.command == "part",
                      .grid = readGrid(pStatement.rows, frame, names.size(), pScope.palette),
                      .steps = bind(pStatement.steps, pScope),
                      .defaultPivot = pScope.pivot,
                      .finish = pScope.finish};
        if (recipe.name.find('/') != std::string::npos) head.fail("a name holds no slash; start another sheet");
        if (isCopy) recipe.source = pathFrom(pScope.sheet, valueFor(frame, names.size(), sources, head.where));
        // Braces in an argument spread over the frames: with four names, "{1..4}" gives "1" to the
        // first and "3" to the third. An argument without braces expands to one value, which all
        // frames share.
        for (Step& step : recipe.steps) {
            for (std::string& argument : step.arguments) {
                argument = valueFor(frame, names.size(), expandBraces(argument, step.where), step.where);
            }
        }
        sheets[pScope.sheet].sections.back().recipes.push_back(std::move(recipe));
    }
}

std::vector<Step> ArtLibrary::bind(const std::vector<Phrase>& pSteps, const Scope& pScope) {
    // The sheet's name is captured by value, because the scope moves on to other sheets and is
    // gone when the steps run. The library itself is captured by address, so it must stay where it
    // is once steps are bound.
    const auto findDrawing = [this, sheet = pScope.sheet](const std::string& pName,
                                                          const SourceLocation& pWhere) -> const Drawing& {
        return find(pathFrom(sheet, pName), pWhere);
    };
    std::vector<Step> steps;
    steps.reserve(pSteps.size());
    for (const Phrase& phrase : pSteps) steps.push_back({phrase, &pScope.palette, findDrawing});
    return steps;
}

std::vector<ArtLibrary::Recipe>& ArtLibrary::recipesOf(const std::string& pSheet, const SourceLocation& pWhere) {
    const auto found = sheets.find(pSheet);
    if (found == sheets.end()) throw SourceError(pWhere, fmt::format("unknown sheet '{}'", pSheet));
    Sheet& sheet = found->second;
    // The kept list must be tested before the flag, which stays set after a successful gathering.
    // Reaching the flag without a list means that a chain of copied sheets has led back here.
    if (sheet.recipes) return *sheet.recipes;
    if (sheet.beingGathered) throw SourceError(pWhere, fmt::format("'{}' is a copy of itself", pSheet));
    sheet.beingGathered = true;

    std::vector<Recipe> recipes;
    const auto add = [&](const Recipe& pRecipe) {
        const auto twin = std::find_if(recipes.begin(), recipes.end(),
                                       [&](const Recipe& pOther) { return pOther.name == pRecipe.name; });
        if (twin == recipes.end()) return recipes.push_back(pRecipe);
        // A sprite written out replaces one that came along with a copied sheet. Two of the same
        // kind are an error, and so is a copy that arrives after the written sprite, so the order
        // of sections counts.
        if (!twin->copiedWithSheet || pRecipe.copiedWithSheet) {
            throw SourceError(pRecipe.where, fmt::format("duplicate sprite '{}/{}', first at {}:{}", pSheet,
                                                         pRecipe.name, twin->where.file, twin->where.line));
        }
        *twin = pRecipe;
    };
    for (const Section& section : sheet.sections) {
        // Copies go in before the section's own sprites, so that those can replace them.
        for (const Recipe& recipe : copyRecipes(section)) add(recipe);
        for (const Recipe& recipe : section.recipes) add(recipe);
    }
    return sheet.recipes.emplace(std::move(recipes));
}

std::vector<ArtLibrary::Recipe> ArtLibrary::copyRecipes(const Section& pSection) {
    std::vector<Recipe> copies;
    if (pSection.copiedSheet.empty()) return copies;
    for (const Recipe& original : recipesOf(pSection.copiedSheet, pSection.where)) {
        // A copy starts from the path of the original, so the original's own steps are already in
        // the drawing. Its finish is carried over separately, since draw leaves it out. No default
        // pivot is set, which keeps the original's pivot.
        copies.push_back({.where = pSection.where,
                          .name = original.name,
                          .hidden = original.hidden,
                          .copiedWithSheet = true,
                          .source = pSection.copiedSheet + "/" + original.name,
                          .steps = pSection.copySteps,
                          .finish = original.finish});
        for (Step& step : copies.back().steps) {
            for (std::string& argument : step.arguments) argument = replaceAll(argument, '*', original.name);
        }
    }
    return copies;
}

const Drawing& ArtLibrary::find(const std::string& pPath, const SourceLocation& pWhere) {
    // Sheets may have slashes in their paths but sprites may not in their names, so the last slash
    // divides them: "a/b/oak" is "oak" in "a/b".
    const size_t slash = pPath.rfind('/');
    const std::string name = pPath.substr(slash + 1);
    for (Recipe& recipe : recipesOf(pPath.substr(0, slash), pWhere)) {
        if (recipe.name == name) return draw(recipe);
    }
    throw SourceError(pWhere, fmt::format("unknown sprite '{}'", pPath));
}

const Drawing& ArtLibrary::draw(Recipe& pRecipe) {
    // The finished drawing is tested first, because beingDrawn is not reset. The reference
    // returned stays valid, as the gathered list no longer grows.
    if (pRecipe.drawn) return *pRecipe.drawn;
    if (pRecipe.beingDrawn) throw SourceError(pRecipe.where, fmt::format("'{}' is made from itself", pRecipe.name));
    pRecipe.beingDrawn = true;

    // This takes a copy, so the steps leave the source's drawing as it was. The finish is not
    // applied here: a sprite built on this one would otherwise receive it twice.
    Drawing drawing = pRecipe.source.empty() ? pRecipe.grid : find(pRecipe.source, pRecipe.where);
    for (const Step& step : pRecipe.steps) step.applyTo(drawing);
    if (drawing.image.pixels.empty()) throw SourceError(pRecipe.where, fmt::format("'{}' has no pixels", pRecipe.name));
    if (!drawing.ownsPivot && pRecipe.defaultPivot) drawing.pivot = *pRecipe.defaultPivot;
    return pRecipe.drawn.emplace(std::move(drawing));
}

std::vector<BakedSprite> ArtLibrary::bake() {
    std::vector<BakedSprite> sprites;
    for (auto& [path, sheet] : sheets) {
        // The location can be empty, because the sheet comes from the map itself and a circular
        // copy is reported at its section.
        for (Recipe& recipe : recipesOf(path, {})) {
            // The steps of a copied sheet are meant for its sprites, and need not suit parts that nothing uses.
            if (recipe.hidden && recipe.copiedWithSheet) continue;
            // Copied again, so that the finish does not alter the drawing others build on. A
            // hidden part written by hand is drawn before it is skipped, so that its mistakes fail
            // the build even if nothing uses it.
            Drawing drawing = draw(recipe);
            if (recipe.hidden) continue;
            for (const Step& step : recipe.finish) step.applyTo(drawing);
            sprites.push_back({path, recipe.name, recipe.where.file, sheet.holdsPictures, std::move(drawing)});
        }
    }
    return sprites;
}
