// The driver's commands and report fields. A file adds those of its topic by defining a table, and needs no mention
// anywhere else:
//
//     const Table<Command> COMMANDS{{"frames", "N", frames}};
#pragma once

#include "scenario/Arguments.h"
#include "scenario/Scenario.h"

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

struct Command {
    std::string_view name;
    /// The arguments, as an error message shows them.
    std::string_view usage;
    void (*run)(Scenario&, Arguments&);
};

using ReportValue = nlohmann::ordered_json;

struct ReportField {
    std::string_view name;
    /// Must change nothing in the world.
    ReportValue (*read)(Scenario&);
    /// False for a value that only `expect` asks for, which keeps the report's keys as other scripts know them.
    bool reported = true;
};

template <class Row>
struct Table {
    Table(std::initializer_list<Row> pRows) { all().insert(all().end(), pRows); }

    /// The rows of every file's table.
    static std::vector<Row>& all() {
        static std::vector<Row> rows;
        return rows;
    }

    static const Row* find(std::string_view pName) {
        for (const Row& row : all()) {
            if (row.name == pName) return &row;
        }
        return nullptr;
    }
};
