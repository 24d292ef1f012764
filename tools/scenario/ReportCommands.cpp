// Printing the report, and testing its values.
#include "scenario/Tables.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace {

/// Fields in this order come first, so that a report reads the same whichever file defines each of them.
constexpr std::array REPORT_ORDER{"frame",    "year",    "month",      "width",    "height",    "creatures", "cities",
                                  "kingdoms", "wars",    "burning",    "species",  "buildings", "tiles",     "windows",
                                  "errors",   "missing", "violations", "checksum", "frame_ms",  "last_ms"};

// The position in REPORT_ORDER, from 0 for "frame" to 19 for "last_ms". A name that is not listed
// gets 20, the length of the list, and so sorts behind all the listed ones.
size_t rankOf(std::string_view pField) {
    return std::find(REPORT_ORDER.begin(), REPORT_ORDER.end(), pField) - REPORT_ORDER.begin();
}

// An indent of -1 keeps the value on one line. Bytes that are not valid UTF-8 are replaced, where
// the default handler would throw and lose the whole report.
std::string toLine(const ReportValue& pValue) {
    return pValue.dump(-1, ' ', false, ReportValue::error_handler_t::replace);
}

// The reference points into the shared vector of rows, so it holds only as long as no further
// table is added.
const ReportField& fieldNamed(const std::string& pName) {
    const ReportField* field = Table<ReportField>::find(pName);
    if (!field) throw ScriptError(fmt::format("the report has no \"{}\"", pName));
    return *field;
}

/// `report [FIELD...]`: the usual fields, then those named, which only `expect` would otherwise ask for.
void report(Scenario& pScenario, Arguments& pArguments) {
    std::vector<const ReportField*> ordered;
    for (const ReportField& field : Table<ReportField>::all()) {
        if (field.reported) ordered.push_back(&field);
    }
    // Fields without a rank compare as equal. The stable sort keeps them in the order in which
    // their tables were added.
    std::stable_sort(ordered.begin(), ordered.end(), [](const ReportField* pFirst, const ReportField* pSecond) {
        return rankOf(pFirst->name) < rankOf(pSecond->name);
    });
    while (pArguments.hasMore()) ordered.push_back(&fieldNamed(pArguments.word()));
    // The object keeps the order of insertion, which is what carries the sorted order into the
    // printed line. A field that is named although it is already there is read again, but keeps
    // its first place and appears once.
    ReportValue fields = ReportValue::object();
    for (const ReportField* field : ordered) fields[std::string(field->name)] = field->read(pScenario);
    fmt::print("{}\n", toLine(fields));
    std::fflush(stdout);
    // The measurements start afresh only after every field has been read, so "frame_ms" and
    // "memory" still cover the stretch that this report closes. `expect` resets neither.
    pScenario.frameMilliseconds.clear();
    pScenario.residentAtLastReport = memoryUse().residentMegabytes;
}

/// "species.sheep" is a member of a field, and "windows.settings" how often a list names it.
ReportValue lookUp(Scenario& pScenario, const std::string& pKey) {
    // Only the first dot splits the key, so a member's name may hold dots itself. Without a dot,
    // substr takes the whole key as the field's name.
    const size_t dot = pKey.find('.');
    ReportValue value = fieldNamed(pKey.substr(0, dot)).read(pScenario);
    if (dot == std::string::npos) return value;

    const std::string member = pKey.substr(dot + 1);
    if (value.is_array()) return std::count(value.begin(), value.end(), member);
    if (!value.is_object() && !value.is_null()) throw ScriptError(fmt::format("the report has no \"{}\"", pKey));
    // An absent member reads as 0 rather than as an error, so `expect species.sheep == 0` holds
    // when no sheep is left. The field before the dot must exist all the same.
    return value.contains(member) ? value[member] : ReportValue(0);
}

/// A list or a table counts as its length.
double toNumber(const ReportValue& pValue) {
    // Null has size 0. Strings and booleans are neither numbers nor structured, so they end in the
    // error.
    if (pValue.is_number()) return pValue.get<double>();
    if (pValue.is_structured() || pValue.is_null()) return static_cast<double>(pValue.size());
    throw ScriptError(fmt::format("{} is not a number", toLine(pValue)));
}

// Compares exactly, without tolerance, which suits counts better than fractions.
bool holds(double pLeft, std::string_view pOperator, double pRight) {
    if (pOperator == "==" || pOperator == "=") return pLeft == pRight;
    if (pOperator == "!=") return pLeft != pRight;
    if (pOperator == "<") return pLeft < pRight;
    if (pOperator == "<=") return pLeft <= pRight;
    if (pOperator == ">") return pLeft > pRight;
    if (pOperator == ">=") return pLeft >= pRight;
    throw ScriptError(fmt::format("\"{}\" is not a comparison", pOperator));
}

// Reads just the one field that the key names. On failure the message shows the value itself and
// not the number compared: a list of three windows is printed with its names, not as 3.
void expect(Scenario& pScenario, Arguments& pArguments) {
    const std::string& key = pArguments.word();
    const std::string& comparison = pArguments.word();
    const double wanted = pArguments.number();
    const ReportValue value = lookUp(pScenario, key);
    if (!holds(toNumber(value), comparison, wanted)) throw ScriptError(fmt::format("{} is {}", key, toLine(value)));
}

const Table<Command> COMMANDS{
    {"report", "[FIELD...]", report},
    {"expect", "KEY ==|!=|<|<=|>|>= NUMBER", expect},
};

} // namespace
