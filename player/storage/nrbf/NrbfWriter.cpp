/*
 * Serialises a graph breadth first, starting from the root. The first reference to an object gives
 * it an id and queues it, and the main loop writes queued objects until none are left, so
 * references often point forward in the stream. Strings and value types are written where they
 * occur, and class metadata and library names go out once, ahead of or with their first use. The
 * id tables are sized from the graph at construction, so the graph must not change during the
 * writing.
 */
#include "player/storage/nrbf/NrbfWriter.h"

#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace ravenmark::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers are written in place");

// Types without a fixed size are refused, because Bits can only write a known number of bytes out
// of a 64-bit value.
size_t InlineSize(PrimitiveType type) {
    const size_t size = PrimitiveSize(type);
    if (size == 0) throw std::logic_error("primitive type cannot be written inline");
    return size;
}

class Writer {
  public:
    explicit Writer(const WriteGraph& graph)
        : graph_(graph), ids_(graph.objectCount(), 0), metadata_(graph.layoutCount(), 0) {}

    std::vector<uint8_t> Write(const WriteValue& root) {
        // Most values take a few bytes; strings are added as they come.
        out_.reserve(4096 + graph_.valueCount() * 6);
        queue_.reserve(graph_.objectCount());
        // The root is the first object seen, so it gets id 1 and heads the queue.
        const int32_t rootId = IdOf(root.object);
        Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        // The header holds the root's id, a header id of -1 and the format version 1.0, the one
        // version the reader accepts.
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        // Writing an object can append to the queue, so the loop goes by index and looks at the
        // size afresh each time. Range iteration would break if the vector moved. Objects that the
        // root does not lead to are never queued and so are not written.
        for (size_t next = 0; next < queue_.size(); ++next)
            WriteObjectRecord(graph_.Object(WriteValueOf(queue_[next])), ids_[queue_[next]]);
        Byte(static_cast<uint8_t>(RecordType::MessageEnd));
        return std::move(out_);
    }

  private:
    // The graph looks objects up by value and uses only the index in it, so the other fields can
    // keep their defaults.
    static WriteValue WriteValueOf(uint32_t object) {
        WriteValue value;
        value.object = object;
        return value;
    }

    void Put(const void* data, size_t size) {
        const size_t at = out_.size();
        out_.resize(at + size);
        std::memcpy(out_.data() + at, data, size);
    }
    void Byte(uint8_t b) { out_.push_back(b); }
    // Writes the low bytes of the number, which relies on little-endian order; the size must be at
    // most 8.
    void Bits(uint64_t bits, size_t size) { Put(&bits, size); }
    void Int32(int32_t v) { Put(&v, 4); }
    void String(std::string_view text) {
        uint8_t prefix[5];
        size_t used = 0;
        auto length = static_cast<uint32_t>(text.size());
        // Seven bits go into each byte, lowest first, and the high bit marks that more follow: 300
        // becomes 0xAC 0x02. The body runs at least once, so an empty text still gets its length
        // byte 0. Five bytes are enough for 32 bits.
        do {
            uint8_t part = length & 0x7F;
            length >>= 7;
            if (length) part |= 0x80;
            prefix[used++] = part;
        } while (length);
        Put(prefix, used);
        Put(text.data(), text.size());
    }

    // A referenced object's id, assigned (and the object queued) on first sight.
    int32_t IdOf(uint32_t object) {
        int32_t& id = ids_[object];
        // Zero means not seen yet, which works because ids start at 1. Since an object is queued
        // only on this first sight, cycles and shared objects end after one record each.
        if (!id) {
            id = nextId_++;
            queue_.push_back(object);
        }
        return id;
    }

    int32_t Library(const std::string& name) {
        // The next id is offered but used up only if the name is new. Libraries draw on the same
        // counter as objects and strings.
        auto [it, added] = libraries_.try_emplace(name, nextId_);
        if (added) {
            ++nextId_;
            Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
            Int32(it->second);
            String(name);
        }
        return it->second;
    }

    // This has to run before the record that names the type is begun, because a library
    // declaration is a record of its own and cannot stand inside another's header.
    void DeclareLibraryOf(const WriteType& type) {
        if (type.binaryType == BinaryType::Class) Library(type.library);
    }

    void TypeInfo(const WriteType& type) {
        switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(type.primitive));
                break;
            case BinaryType::SystemClass:
                String(type.className);
                break;
            case BinaryType::Class:
                String(type.className);
                // The lookup throws if the library was not declared beforehand, so a forgotten
                // declaration does not end in a wrong id.
                Int32(libraries_.at(type.library));
                break;
            default:
                break;
        }
    }

    void WriteObjectRecord(const WriteObject& object, int32_t id) {
        if (object.shape == WriteObject::Shape::Class)
            WriteClass(object, id);
        else
            WriteArray(object, id);
    }

    void WriteClass(const WriteObject& object, int32_t id) {
        const WriteLayout& layout = *object.layout;
        int32_t& metadata = metadata_[layout.index];
        // From the second record of a layout on, the id of the first one stands in for all names
        // and types.
        if (metadata) {
            Byte(static_cast<uint8_t>(RecordType::ClassWithId));
            Int32(id);
            Int32(metadata);
        } else {
            const bool system = layout.library.empty();
            // The library of the class and those of its member types are declared before the
            // record's type byte goes out.
            const int32_t library = system ? 0 : Library(layout.library);
            for (const WriteType& type : layout.memberTypes)
                DeclareLibraryOf(type);
            // The id is noted before the members are written, so a value type of the same layout
            // inside this record can already refer to it. It may be negative if the first record
            // was an inline one.
            metadata = id;
            Byte(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
            Int32(id);
            String(layout.className);
            Int32(static_cast<int32_t>(layout.memberNames.size()));
            for (const std::string& name : layout.memberNames)
                String(name);
            // All type bytes go first and the additional information follows in a second pass, the
            // order in which the reader takes them.
            for (const WriteType& type : layout.memberTypes)
                Byte(static_cast<uint8_t>(type.binaryType));
            for (const WriteType& type : layout.memberTypes)
                TypeInfo(type);
            if (!system) Int32(library);
        }
        const std::span<const WriteValue> values = graph_.Values(object);
        for (size_t i = 0; i < values.size(); ++i) {
            // The layout needs a type for each value. The declared type decides the form and the
            // width, not the value's own kind, so a null given for a primitive member is written
            // as zero bits.
            const WriteType& type = layout.memberTypes[i];
            if (type.binaryType == BinaryType::Primitive)
                Bits(values[i].bits, InlineSize(type.primitive));
            else
                WriteValueRecord(values[i]);
        }
    }

    void WriteArray(const WriteObject& array, int32_t id) {
        const std::span<const WriteValue> elements = graph_.Values(array);
        const WriteType& elementType = *array.elementType;
        const auto count = static_cast<int32_t>(elements.size());
        bool inlinePrimitives = false;
        switch (array.shape) {
            case WriteObject::Shape::SinglePrimitive:
                Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
                Int32(id);
                Int32(count);
                Byte(static_cast<uint8_t>(elementType.primitive));
                inlinePrimitives = true;
                break;
            case WriteObject::Shape::SingleString:
            case WriteObject::Shape::SingleObject:
                Byte(static_cast<uint8_t>(array.shape == WriteObject::Shape::SingleString
                                              ? RecordType::ArraySingleString
                                              : RecordType::ArraySingleObject));
                Int32(id);
                Int32(count);
                break;
            default:
                // Arrays of the general shape name their element type in full, so its library may
                // have to be declared first.
                DeclareLibraryOf(elementType);
                Byte(static_cast<uint8_t>(RecordType::BinaryArray));
                Int32(id);
                Byte(static_cast<uint8_t>(array.arrayType));
                // The rank is fixed at 1, so one length follows and there are no lower bounds to
                // write.
                Int32(1);
                Int32(count);
                Byte(static_cast<uint8_t>(elementType.binaryType));
                TypeInfo(elementType);
                inlinePrimitives = elementType.binaryType == BinaryType::Primitive;
                break;
        }
        if (inlinePrimitives) {
            // The width comes from the declared element type for all elements, and a type that
            // cannot be inline throws even when the array is empty.
            const size_t size = InlineSize(elementType.primitive);
            for (const WriteValue& element : elements)
                Bits(element.bits, size);
            return;
        }
        for (size_t i = 0; i < elements.size();) {
            size_t nulls = 0;
            // Neighbouring nulls are counted so that they can share a record. The elements A,
            // null, null, null, B become a record for A, one run of 3 and a record for B.
            while (i + nulls < elements.size() && elements[i + nulls].kind == WriteValue::Kind::Null)
                ++nulls;
            if (nulls == 0) {
                WriteValueRecord(elements[i++]);
            } else if (nulls == 1) {
                // A single null takes one byte this way, where a run would take two.
                Byte(static_cast<uint8_t>(RecordType::ObjectNull));
                ++i;
            } else {
                // A count up to 255 fits in one byte; from 256 on, the form with a four-byte count
                // is needed.
                if (nulls < 256) {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
                    Byte(static_cast<uint8_t>(nulls));
                } else {
                    Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
                    Int32(static_cast<int32_t>(nulls));
                }
                i += nulls;
            }
        }
    }

    void WriteValueRecord(const WriteValue& value) {
        switch (value.kind) {
            case WriteValue::Kind::Null:
                Byte(static_cast<uint8_t>(RecordType::ObjectNull));
                break;
            case WriteValue::Kind::Primitive:
                Byte(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
                // The declared type does not tell which primitive this is, so the record names it
                // before the bits.
                Byte(static_cast<uint8_t>(value.primitive));
                Bits(value.bits, InlineSize(value.primitive));
                break;
            case WriteValue::Kind::String: {
                // The id offered here is the one that is written and used up below if the text is
                // new. A text that gets id 7 the first time is written as a reference to 7
                // afterwards.
                auto [known, added] = strings_.try_emplace(value.text, nextId_);
                if (!added) {
                    Reference(known->second);
                } else {
                    Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
                    Int32(nextId_++);
                    String(value.text);
                }
                break;
            }
            case WriteValue::Kind::Object:
                // Only the reference is written here. The object's own record follows from the
                // queue, which keeps long chains of objects from deepening the recursion.
                Reference(IdOf(value.object));
                break;
            case WriteValue::Kind::Inline:
                // A value type is written in full on the spot and bypasses the queue and the id
                // table. The same value met twice is therefore written twice, each time under a
                // new id.
                WriteClass(graph_.Object(value), nextInlineId_--);
                break;
        }
    }

    void Reference(int32_t id) {
        Byte(static_cast<uint8_t>(RecordType::MemberReference));
        Int32(id);
    }

    const WriteGraph& graph_;
    std::vector<uint8_t> out_;
    // Shared by objects, strings and libraries, so that no two of them get the same id.
    int32_t nextId_ = 1;
    int32_t nextInlineId_ = -1;  // value types written inline take negative ids, as the other runtime's do
    std::vector<int32_t> ids_;   // per object: its id once seen, else 0
    std::vector<int32_t> metadata_;  // per layout: the id of the record that wrote its metadata, else 0
    // Objects by their place in the graph, in the order they were first seen; entries are not
    // removed once written.
    std::vector<uint32_t> queue_;
    // The keys are views of the callers' texts, which must stay in place until the writing is
    // done.
    std::unordered_map<std::string_view, int32_t> strings_;
    std::unordered_map<std::string, int32_t> libraries_;
};

}  // namespace

std::vector<uint8_t> WriteDocument(const WriteGraph& graph, const WriteValue& root) {
    return Writer(graph).Write(root);
}

}  // namespace ravenmark::nrbf
