// The developers' info panel: a small floating window of live values, labels on the left and values on the right,
// rebuilt from nothing in every frame. A selector at its top picks one of its pages; any number may be open at once,
// each can be duplicated, closed, and dragged by its handle.
#pragma once

#include "devtools/DebugLine.h"
#include "platform/widgets/ImageView.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

class Dropdown;
class Label;

class DebugTool : public ImageView {
public:
    static constexpr std::array<std::string_view, 22> PAGES{
        "Tile Info",  "Building Info", "Game Info", "Kingdoms",     "Behaviours",     "Cities",
        "City Tasks", "City Jobs",     "City Info", "City Storage", "City Buildings", "City Professions",
        "Races",      "Unit Info",     "Zone Info", "Map Chunk",    "Island Info",    "Camera",
        "Music",      "Region",        "Boat",      "Taxi"};

    /// On its default page, the first, when `pPage` is none of them.
    explicit DebugTool(std::string_view pPage);

    /// A value is written as text; a flag as "True" or "False".
    template <class Value>
    void setText(std::string_view pLabel, const Value& pValue) {
        if constexpr (std::is_same_v<Value, bool>) {
            addLine(pLabel, pValue ? "True" : "False");
        } else {
            addLine(pLabel, fmt::to_string(pValue));
        }
    }
    /// An empty line in both columns.
    void setSeparator();
    void setLines(std::span<const DebugLine> pLines);
    void clearTexts();

    void clickClose();
    void clickDuplicate();

    /// The page that the selector names.
    const std::string& page() const;
    const Dropdown& selector() const { return dropdown; }
    const std::string& labels() const { return string1; }
    const std::string& values() const { return string2; }
    int textCount = 0;

protected:
    void update(float pElapsed) override;

private:
    void addLine(std::string_view pLabel, std::string_view pValue);

    Dropdown& dropdown;
    Label& text1;
    Label& text2;
    std::string string1;
    std::string string2;
    /// The first frame only finds the world.
    bool bound = false;
};

namespace DebugPages {

/// Writes the page's entries into the panel. False when the page keeps what it showed in the last frame.
bool build(DebugTool& pTool, std::string_view pPage);

} // namespace DebugPages
