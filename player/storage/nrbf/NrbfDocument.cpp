/*
 * Finds objects in a loaded stream by id and turns references into objects. AddId and Find must
 * split ids among the two dense tables and the map in the same way, or a listed object could not
 * be found again. Root and Resolve build on Find and throw when it has no answer.
 */
#include "player/storage/nrbf/NrbfDocument.h"

#include "player/storage/StoredDataError.h"

namespace ravenmark::nrbf {

// The empty string is static because a reference is returned; strings and arrays, which have no
// layout, get it.
const std::string& Object::ClassName() const {
    static const std::string none;
    return layout ? layout->name : none;
}

bool Document::AddId(int32_t id, uint32_t index) {
    const auto dense = [&](std::vector<uint32_t>& table, uint32_t at) {
        // Grows to fit the id or to double, whichever is more: id 5 in an empty table gives 6
        // entries, then id 6 gives 12.
        if (at >= table.size()) table.resize(std::max<size_t>(at + 1, table.size() * 2), 0);
        if (table[at]) return false;
        table[at] = index + 1;
        return true;
    };
    if (id > 0 && static_cast<uint32_t>(id) < kDenseIds) return dense(positive_, static_cast<uint32_t>(id));
    // The range test comes before the negation, so the lowest int32, which has no positive
    // counterpart, goes to the map instead of overflowing. Id 0 goes there too.
    if (id < 0 && id > -static_cast<int32_t>(kDenseIds)) return dense(negative_, static_cast<uint32_t>(-id));
    return sparse_.try_emplace(id, index).second;
}

const Object* Document::Find(int32_t id) const {
    const auto dense = [&](const std::vector<uint32_t>& table, uint32_t at) -> const Object* {
        // Points into the objects vector, so the result is valid only until that vector grows.
        return at < table.size() && table[at] ? &objects[table[at] - 1] : nullptr;
    };
    if (id > 0 && static_cast<uint32_t>(id) < kDenseIds) return dense(positive_, static_cast<uint32_t>(id));
    if (id < 0 && id > -static_cast<int32_t>(kDenseIds)) return dense(negative_, static_cast<uint32_t>(-id));
    auto it = sparse_.find(id);
    return it == sparse_.end() ? nullptr : &objects[it->second];
}

const Object& Document::Resolve(const Value& value, const std::string& where) const {
    if (value.kind != Value::Kind::Reference) throw StoredDataError(where + ": expected an object");
    const Object* object = Find(value.ref);
    if (!object)
        throw StoredDataError(where + ": reference to object " + std::to_string(value.ref) +
                              " that the stream lacks");
    return *object;
}

const Object& Document::Root() const {
    Value root;
    root.kind = Value::Kind::Reference;
    root.ref = rootId;
    return Resolve(root, "root");
}

std::string_view Document::PrimitiveText(const Value& value) const {
    // The high half of bits is the offset and the low half the length: offset 40 and length 3 view
    // bytes 40 to 42.
    return std::string_view(reinterpret_cast<const char*>(bytes.data()) + (value.bits >> 32),
                            static_cast<uint32_t>(value.bits));
}

}  // namespace ravenmark::nrbf
