// Records as compact JSON. A record names its stored fields once, in their order, and includes nothing for it:
//
//     template <class Fields>
//     void describe(Fields& pFields) {
//         pFields("name", name);
//         pFields("amount", amount);
//     }
//
// A record built on another names its base's fields first, by calling the base's `describe`.
// A field is a bool, a number, a std::string, an enumeration, a record, or a std::vector or std::optional of these.
// Enumerations are stored as integers. One that runs from zero states its range with a function beside it:
//
//     constexpr ActorGender lastValue(ActorGender) { return ActorGender::Female; }
#pragma once

#include "platform/storage/JsonReader.h"
#include "platform/storage/JsonWriter.h"

namespace Json {

/// An empty optional is written as its type's default, NaN as 0, an infinity as the largest number, and a byte that is
/// not UTF-8 as the replacement character: what is written can always be read.
template <class Record>
std::string write(const Record& pRecord) {
    Writer writer;
    writer.write(pRecord);
    return writer.takeText();
}

/// Nothing unless the text is well-formed JSON of the record's shape, within the bounds on nesting and size.
/// Unknown keys are ignored. A field keeps its default when its key is absent, when its value is null or of another
/// type as `pMisfits` allows, or when it is outside its enumeration; a list drops such elements as well. Numbers are
/// clamped to their field's type.
template <class Record>
std::optional<Record> read(std::string_view pText, Misfits pMisfits = Misfits::Dropped) {
    std::optional<Record> record(std::in_place);
    if (!parse(pText, kindOf<Record>(), slotFor(*record, kindOf<Record>()), pMisfits)) record.reset();
    return record;
}

} // namespace Json
