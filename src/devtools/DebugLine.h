// A line of a page of the developers' info panel, as the systems that describe themselves write it.
#pragma once

#include <string>

/// One with no label is a separator.
struct DebugLine {
    std::string label;
    std::string value;
};
