// Pictures turned into lists of tiles to work on: what the printers build, and the cracks of earthquakes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Image;

/// An offset from the picture's centre.
struct PrintStep {
    int x = 0;
    int y = 0;
};

struct PrintTemplate {
    /// White pixels and the outermost ones are left out; grey ones are worked twice, and black ones three times.
    PrintTemplate(std::string pName, const Image& pPicture);

    std::string name;
    /// In a random order, the same in every run.
    std::vector<PrintStep> steps;
    int stepsPerTick = 1;
};

class PrintLibrary {
public:
    PrintLibrary();

    /// An absent name gives nothing.
    const PrintTemplate* get(std::string_view pName) const;

    /// Every quake picture, and its turned copies.
    std::vector<PrintTemplate> listQuakes;

private:
    std::vector<PrintTemplate> list;
};
