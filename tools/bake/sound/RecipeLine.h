// A line of a sound or music source: words, `key=value` settings, and notes after a colon.
#pragma once

#include "bake/SourceError.h"

#include <filesystem>
#include <map>
#include <vector>

/// A value that glides through its points, evenly spaced over a sound's length: `900>200>100`.
struct Curve {
    std::vector<float> points;

    bool empty() const { return points.empty(); }
    /// Glides by ratio, as pitch and loudness are heard.
    float at(float pFraction) const;
};

class RecipeLine {
public:
    static std::vector<RecipeLine> readFile(const std::filesystem::path& pFile);

    [[noreturn]] void fail(std::string_view pMessage) const { throw SourceError(where, pMessage); }

    const std::string& word(size_t pIndex) const;
    float parseNumber(std::string_view pText) const;
    Curve parseCurve(std::string_view pText) const;

    // Reading a setting takes it, so that `finish` can object to those that nobody knew.
    float number(const std::string& pKey, float pDefault, float pMin = 0, float pMax = 100);
    int integer(const std::string& pKey, int pDefault, int pMin, int pMax);
    std::vector<float> numbers(const std::string& pKey);
    /// Two numbers, or zeros when the setting is absent.
    std::pair<float, float> pair(const std::string& pKey);
    Curve curve(const std::string& pKey);
    std::vector<Curve> curves(const std::string& pKey);
    void finish(size_t pWordCount) const;

    SourceLocation where;
    /// An indented line belongs to the last one that is not.
    bool indented = false;
    std::vector<std::string> words;
    std::vector<std::string> notes;

private:
    void parse(const std::string& pLine);
    std::vector<std::string> takeList(const std::string& pKey);

    std::map<std::string, std::string> settings;
};

std::vector<std::string> splitAt(std::string_view pText, char pSeparator);
