// The grammar of an art source: statements of words, each with its steps and the rows of its grid.
#pragma once

#include "bake/SourceError.h"

#include <string>
#include <string_view>
#include <vector>

/// A command and its arguments. Reading an argument that is absent or malformed throws.
struct Phrase {
    SourceLocation where;
    std::string command;
    std::vector<std::string> arguments;

    int count() const { return static_cast<int>(arguments.size()); }
    const std::string& word(int pIndex) const;
    float number(int pIndex) const;
    int integer(int pIndex) const;
    /// A whole number above zero, and small enough to be the side of a picture.
    int size(int pIndex) const;

    [[noreturn]] void fail(std::string_view pMessage) const { throw SourceError(where, pMessage); }
};

struct GridRow {
    SourceLocation where;
    std::vector<std::string> frames;
};

struct ArtStatement {
    Phrase head;
    std::vector<Phrase> steps;
    std::vector<GridRow> rows;
};

std::vector<ArtStatement> parseArt(const std::string& pFile, std::string_view pText);

/// Every word that the braces of "walk_{0..3}" or "{oak,elm}" stand for.
std::vector<std::string> expandBraces(const std::string& pWord, const SourceLocation& pWhere);

std::string replaceAll(std::string pText, char pPlaceholder, std::string_view pReplacement);
