/*
 * Stores the graph flat: an object's members or elements go as one run at the end of a shared
 * value list, and the object keeps only the run's start and length. Layouts and types must be
 * added first, since objects point at them.
 */
#include "player/storage/nrbf/NrbfGraph.h"

namespace ravenmark::nrbf {

const WriteLayout& WriteGraph::AddLayout(WriteLayout layout) {
    layout.index = static_cast<uint32_t>(layouts_.size());
    // A deque does not move its elements when it grows at the end, so the returned reference,
    // which objects keep as a pointer, stays valid.
    return layouts_.emplace_back(std::move(layout));
}

const WriteType& WriteGraph::AddType(WriteType type) {
    return types_.emplace_back(std::move(type));
}

WriteValue WriteGraph::Add(WriteObject object, std::span<const WriteValue> values, WriteValue::Kind kind) {
    object.firstValue = static_cast<uint32_t>(values_.size());
    object.valueCount = static_cast<uint32_t>(values.size());
    values_.insert(values_.end(), values.begin(), values.end());
    WriteValue value;
    value.kind = kind;
    // The index is taken before the push, so the first object gets 0.
    value.object = static_cast<uint32_t>(objects_.size());
    objects_.push_back(object);
    return value;
}

WriteValue WriteGraph::AddClass(const WriteLayout& layout, std::span<const WriteValue> members,
                                bool inlined) {
    WriteObject object;
    object.layout = &layout;
    return Add(object, members, inlined ? WriteValue::Kind::Inline : WriteValue::Kind::Object);
}

WriteValue WriteGraph::AddArray(WriteObject::Shape shape, BinaryArrayType arrayType,
                                const WriteType& elementType, std::span<const WriteValue> elements) {
    WriteObject object;
    object.shape = shape;
    object.arrayType = arrayType;
    object.elementType = &elementType;
    return Add(object, elements, WriteValue::Kind::Object);
}

}  // namespace ravenmark::nrbf
