// A fault in a resource's source. It fails the build, and reads like a compiler's message so that editors jump to it.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

struct SourceLocation {
    std::string file;
    int line = 0;
};

class SourceError : public std::runtime_error {
public:
    SourceError(const SourceLocation& pWhere, std::string_view pMessage)
        : std::runtime_error(fmt::format("{}:{}: error: {}", pWhere.file, pWhere.line, pMessage)) {}
    SourceError(const std::string& pFile, int pLine, std::string_view pMessage)
        : SourceError(SourceLocation{pFile, pLine}, pMessage) {}
};
