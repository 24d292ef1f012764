// Every sprite that the sources describe. Sprites are drawn only once all files are read, so any can build on any
// other.
#pragma once

#include "bake/pictures/Step.h"

#include <deque>
#include <optional>

struct BakedSprite {
    std::string sheet;
    std::string name;
    std::string sourceFile;
    /// Read by the game, never drawn, and so kept out of the atlas.
    bool isPicture = false;
    Drawing drawing;

    std::string path() const { return sheet + "/" + name; }
};

class ArtLibrary {
public:
    /// The ramps and legend that every later file starts with.
    void readPalette(const std::string& pFile, std::string_view pText);
    void read(const std::string& pFile, std::string_view pText);

    /// Sheet by sheet, each in the order of its sources.
    std::vector<BakedSprite> bake();

private:
    struct Recipe {
        SourceLocation where;
        std::string name;
        bool hidden = false;
        bool copiedWithSheet = false;
        Drawing grid;
        /// The path of the sprite to start from, in place of the grid.
        std::string source;
        std::vector<Step> steps;
        std::optional<Pivot> defaultPivot;
        std::vector<Step> finish;

        std::optional<Drawing> drawn;
        bool beingDrawn = false;
    };

    /// What one `sheet` statement and the lines below it add to a sheet.
    struct Section {
        SourceLocation where;
        std::string copiedSheet;
        std::vector<Step> copySteps;
        std::vector<Recipe> recipes;
    };

    struct Sheet {
        bool holdsPictures = false;
        std::vector<Section> sections;
        std::optional<std::vector<Recipe>> recipes;
        bool beingGathered = false;
    };

    /// What the statements so far have set for those that follow.
    struct Scope {
        Palette& palette;
        std::string sheet;
        Pivot pivot;
        std::vector<Step> finish;
    };

    void startSheet(const ArtStatement& pStatement, Scope& pScope);
    void setFinish(const ArtStatement& pStatement, Scope& pScope);
    void addSprites(const ArtStatement& pStatement, const Scope& pScope);
    std::vector<Step> bind(const std::vector<Phrase>& pSteps, const Scope& pScope);

    std::vector<Recipe>& recipesOf(const std::string& pSheet, const SourceLocation& pWhere);
    std::vector<Recipe> copyRecipes(const Section& pSection);
    const Drawing& find(const std::string& pPath, const SourceLocation& pWhere);
    const Drawing& draw(Recipe& pRecipe);

    Palette sharedPalette;
    std::deque<Palette> filePalettes;
    std::map<std::string, Sheet> sheets;
};
