/*
 * Turns the events of nlohmann's SAX parser into assignments to the fields of a record. For each
 * value the reader asks the innermost open object or list for a slot, which either takes the
 * scalar or becomes the parent of what follows, until its end event. A refusal travels one way: an
 * event answers false, the parser stops and `parse` returns false. Fields filled before that stay
 * filled.
 */
#include "platform/storage/JsonReader.h"

#include <nlohmann/json.hpp>

namespace Json {
namespace {

/// Receives the parser's events. Answering false stops it.
class Reader final : public nlohmann::json::json_sax_t {
public:
    Reader(Kind pRootKind, Slot pRoot, Misfits pMisfits) : rootKind(pRootKind), root(pRoot), misfits(pMisfits) {}

    bool null() override { return scalar(Kind::Null, {}); }
    bool boolean(bool pValue) override { return scalar(Kind::Bool, {.number = pValue ? 1.0L : 0.0L}); }
    bool number_integer(int64_t pValue) override {
        return scalar(Kind::Number, {.number = static_cast<long double>(pValue), .isInteger = true, .integer = pValue});
    }
    bool number_unsigned(uint64_t pValue) override {
        // Above 9223372036854775807 the value does not fit `integer`, so it goes on as a long
        // double alone.
        if (pValue > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return number(pValue);
        return number_integer(static_cast<int64_t>(pValue));
    }
    bool number_float(double pValue, const std::string&) override { return number(pValue); }
    bool string(std::string& pValue) override { return scalar(Kind::Text, {.text = pValue}); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return enter(Kind::Record); }
    bool end_object() override { return leave(); }
    bool start_array(size_t) override { return enter(Kind::List); }
    bool end_array() override { return leave(); }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception&) override { return false; }

    bool key(std::string& pKey) override {
        lastKey = pKey;
        return true;
    }

private:
    /// Nothing when the whole text is to be refused.
    std::optional<Slot> nextSlot(Kind pKind) {
        // The outermost value has no parent; if its kind is not the root's, the whole text is
        // refused.
        if (parents.empty()) return pKind == rootKind ? std::optional(root) : std::nullopt;
        const Slot& parent = parents.back().slot;
        // Within a discarded object or list every slot is empty as well, so its content is parsed
        // but stored nowhere.
        if (!parent.child) return Slot{};
        // A record's elementSize is 0, so only list elements count. The sum runs over the whole
        // text and is checked before `child` can grow the list: at 256 bytes each, 1,048,576
        // elements pass and the next one is refused.
        listBytes += parent.elementSize;
        if (listBytes > MAX_LIST_BYTES) return std::nullopt;
        const Slot slot = parent.child(parent.field, lastKey, pKind);
        if (slot.misfit && refusesMisfits()) return std::nullopt;
        return slot;
    }

    /// In the root's own fields, and in the elements of the lists among them.
    bool refusesMisfits() const {
        if (misfits != Misfits::RefusedAtTop) return false;
        // One parent is the root itself; two with a list on top are the root and a list in it. In
        // {"a":[1,null]} the null refuses the text, in {"a":[{"b":null}]} it is dropped.
        return parents.size() == 1 || (parents.size() == 2 && parents.back().kind == Kind::List);
    }

    bool number(long double pValue) { return scalar(Kind::Number, {.number = pValue}); }

    bool scalar(Kind pKind, const Scalar& pValue) {
        const auto slot = nextSlot(pKind);
        if (slot && slot->assign) slot->assign(slot->field, pValue);
        return slot.has_value();
    }

    bool enter(Kind pKind) {
        const auto slot = nextSlot(pKind);
        // Discarded values count towards the depth too: with 32 open, the next object or list ends
        // the reading.
        if (!slot || parents.size() == MAX_DEPTH) return false;
        parents.push_back({*slot, pKind});
        return true;
    }

    bool leave() {
        parents.pop_back();
        return true;
    }

    struct Parent {
        Slot slot;
        Kind kind;
    };

    Kind rootKind;
    Slot root;
    Misfits misfits;
    std::vector<Parent> parents;
    std::string lastKey;
    size_t listBytes = 0;
};

} // namespace

bool parse(std::string_view pText, Kind pRootKind, Slot pRoot, Misfits pMisfits) {
    Reader reader(pRootKind, pRoot, pMisfits);
    return nlohmann::json::sax_parse(pText, &reader);
}

} // namespace Json
