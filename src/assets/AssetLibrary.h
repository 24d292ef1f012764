// The frame of every definition table: records keyed by id, filled in code once at start-up and then only read.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/StringMap.h"

#include <cassert>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

struct Asset {
    /// Saves hold ids, so an id never changes.
    std::string id = "ASSET_ID";
};

class BaseAssetLibrary {
public:
    virtual ~BaseAssetLibrary() = default;

    /// Fills the table.
    virtual void init() = 0;

    /// The registry's name for the library, given once it is filled.
    std::string id = "ASSET_LIBRARY";
};

template <class T>
class AssetLibrary : public BaseAssetLibrary {
public:
    /// The records in the order in which they were added. Their addresses hold for the whole run.
    std::vector<T*> list;

    /// An absent id is logged and gives nothing.
    T* get(std::string_view pId) const {
        T* record = find(pId);
        if (!record) Log::info("NO ASSET WITH ID {} IN [{}", pId, id);
        return record;
    }

    /// For ids that may well be absent: logs nothing.
    T* find(std::string_view pId) const {
        const auto found = dict.find(pId);
        return found == dict.end() ? nullptr : found->second;
    }

    /// A record whose id is taken replaces the old one, at the end of the list.
    virtual T& add(T pRecord) {
        if (T* old = find(pRecord.id)) {
            std::erase(list, old);
            Log::info("[{}] found new asset to replace... {}", id, pRecord.id);
        }
        T& record = records.emplace_back(std::move(pRecord));
        list.push_back(&record);
        dict[record.id] = &record;
        return record;
    }

    /// Adds a copy of a record as it stands now, through `add`, so that a library's own rules apply to it too.
    /// A copy has its own stats, lists and colours. Links to other rows and tables, sprites, live lists and counters
    /// are filled in only once all of a table's rows are made, so a copy made while filling carries none of them.
    T& clone(std::string_view pNew, std::string_view pFrom) {
        const T* source = find(pFrom);
        assert(source && "a row is cloned from one above it");
        T copy = *source;
        copy.id = pNew;
        return add(std::move(copy));
    }

    /// One row of a table: a new record, set up by `pFill`.
    T& define(std::string_view pId, void (*pFill)(T&)) {
        T record;
        record.id = pId;
        pFill(record);
        return add(std::move(record));
    }

    /// One row of a table: a clone of an earlier row, changed by `pFill`.
    T& define(std::string_view pId, std::string_view pFrom, void (*pFill)(T&)) {
        T& record = clone(pId, pFrom);
        pFill(record);
        return record;
    }

private:
    std::deque<T> records;
    StringMap<T*> dict;
};
