/*
 * Turns a byte stream into a Document in one forward pass, recursing wherever a record stands
 * inside another. A cursor moves over the document's own copy of the bytes, and each record that
 * defines an object gets an entry in the object list plus a run in the shared value list. Parents
 * hold nested records as references by id, the same form as references to objects elsewhere.
 * Libraries and class metadata must be read before the records that name them, while the root is
 * looked up only at the end. Malformed input leaves through Fail, which throws.
 */
#include "player/storage/nrbf/NrbfReader.h"

#include <bit>
#include <cstring>
#include <unordered_map>

#include "player/storage/StoredDataError.h"

namespace ravenmark::nrbf {
namespace {

static_assert(std::endian::native == std::endian::little, "the stream's numbers are read in place");

// Each lead byte tells how many continuation bytes must follow, and each of those must have the
// form 10xxxxxx. Empty text is valid.
bool ValidUtf8(std::string_view text) {
    size_t i = 0;
    // Texts are mostly ASCII: eight bytes at a time while no byte has its high bit set.
    for (uint64_t word; i + 8 <= text.size(); i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        // The index still stands at the start of this group, so the loop below checks its eight
        // bytes again one by one. The same loop takes a tail shorter than eight bytes.
        if (word & 0x8080808080808080ull) break;
    }
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        // For example, 0xE2 masked with 0xF0 gives 0xE0, so two bytes must follow and the index
        // then moves on by three. A continuation byte in the lead position matches none of the
        // patterns and is refused.
        size_t extra = 0;
        if ((c & 0xE0) == 0xC0)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0)
            extra = 3;
        else
            return false;
        // The index is below the size here, so the subtraction cannot wrap. It keeps a sequence
        // cut off at the end from being read past the text.
        if (extra > text.size() - i - 1) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// One pass over the bytes. Every read checks the remaining length first. Objects and values are
// appended to the document as they are met; an object's values are placed before its members are
// read, since a member may be an inline record whose own values follow.
class Reader {
  public:
    Reader(std::vector<uint8_t> bytes, const ReadLimits& limits) : limits_(limits) {
        // The bytes are moved into the document before the pointer is taken, so the cursor and the
        // stored offsets refer to the buffer that is handed out with the result.
        document_.bytes = std::move(bytes);
        data_ = document_.bytes.data();
        size_ = document_.bytes.size();
    }

    Document Read() {
        if (size_ > limits_.maxBytes) Fail("stream of " + std::to_string(size_) + " bytes exceeds the limit");
        if (ReadRecordType() != RecordType::SerializedStreamHeader)
            Fail("stream does not start with a header");
        // The id is only noted here, because the root's record has not been read yet. The lookup
        // after the loop settles whether it exists.
        document_.rootId = ReadInt32();
        ReadInt32();  // header id
        const int32_t major = ReadInt32();
        const int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        // The databases' streams hold about one object per 30 bytes and one value per 12.
        document_.objects.reserve(size_ / 24);
        document_.values.reserve(size_ / 10);
        for (;;) {
            // The type byte is read once to look for the end record, then the position is put back
            // because ReadValueRecord reads that byte itself. Passing no null counter makes a null
            // run at top level an error.
            const size_t at = pos_;
            if (ReadRecordType() == RecordType::MessageEnd) break;
            pos_ = at;
            ReadValueRecord(0, nullptr);
        }
        if (!document_.Find(document_.rootId))
            Fail("root object " + std::to_string(document_.rootId) + " is missing");
        // This empties the reader's document, so a Reader serves for one call of Read.
        return std::move(document_);
    }

  private:
    // The offset is the position reached when the fault was noticed, which is usually just after
    // the field that caused it.
    [[noreturn]] void Fail(const std::string& what) const {
        throw StoredDataError("stream: " + what + " (at byte " + std::to_string(pos_) + ")");
    }

    void Need(size_t count) const {
        // The position never exceeds the size, so the subtraction cannot wrap, whereas adding a
        // large count to the position could. Callers must come through here before they move the
        // position.
        if (count > size_ - pos_) Fail("unexpected end of stream");
    }
    uint8_t ReadByte() {
        Need(1);
        return data_[pos_++];
    }
    // The size must be at most 8. Bytes not read stay zero, so a four-byte -1 gives 0xFFFFFFFF and
    // not a sign-extended value; ReadInt32 restores the sign by its casts.
    uint64_t ReadBits(size_t size) {
        Need(size);
        uint64_t bits = 0;
        std::memcpy(&bits, data_ + pos_, size);
        pos_ += size;
        return bits;
    }
    int32_t ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadBits(4))); }
    // Counts are signed in the stream. Refusing negatives here is what lets callers cast the
    // result to size_t without getting a huge number.
    int32_t ReadCount(const char* what) {
        const int32_t count = ReadInt32();
        if (count < 0) Fail(std::string("negative ") + what);
        return count;
    }
    RecordType ReadRecordType() {
        const uint8_t type = ReadByte();
        // Only the upper bound is checked here. A type within the range that cannot stand where it
        // was found is caught by the default case in ReadValueRecord.
        if (type > static_cast<uint8_t>(RecordType::ArraySingleString))
            Fail("unknown record type " + std::to_string(type));
        return static_cast<RecordType>(type);
    }

    // A length-prefixed UTF-8 string, as a view into the stream.
    std::string_view ReadStringView() {
        uint32_t length = 0;
        // The length comes in groups of seven bits, lowest first, with the high bit set while more
        // follow. The bytes 0x96 0x01 give 22 + (1 << 7) = 150. A shift of 28 belongs to the fifth
        // byte, so a sixth is refused.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length is too long");
            const uint8_t part = ReadByte();
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
        }
        Need(length);
        const std::string_view text(reinterpret_cast<const char*>(data_ + pos_), length);
        pos_ += length;
        if (!ValidUtf8(text)) Fail("string is not valid UTF-8");
        return text;
    }
    std::string ReadString() { return std::string(ReadStringView()); }

    // This accepts types that can be named but have no inline form, such as String; ReadPrimitive
    // refuses those when a value is due.
    PrimitiveType ReadPrimitiveType() {
        const uint8_t type = ReadByte();
        if (type == 0 || type == 4 || type > static_cast<uint8_t>(PrimitiveType::String))
            Fail("unknown primitive type " + std::to_string(type));
        return static_cast<PrimitiveType>(type);
    }

    Value ReadPrimitive(PrimitiveType type) {
        Value value;
        value.kind = Value::Kind::Primitive;
        value.primitive = type;
        // Types with a fixed size keep their raw bits in the value. The two text forms below have
        // no fixed size, so they keep the place of their bytes instead.
        if (const size_t size = PrimitiveSize(type)) {
            value.bits = ReadBits(size);
        } else if (type == PrimitiveType::Decimal) {
            const std::string_view text = ReadStringView();
            // The upper half holds the offset in the stream and the lower half the length: a text
            // of 4 bytes starting at byte 100 becomes 100 << 32 | 4.
            value.bits =
                static_cast<uint64_t>(text.data() - reinterpret_cast<const char*>(data_)) << 32 | text.size();
        } else if (type == PrimitiveType::Char) {
            const size_t at = pos_;
            const uint8_t first = ReadByte();
            // A char has no length prefix, so its first byte gives the size: below 0x80 it stands
            // alone, 110 at the top means one more byte, 1110 two more, and otherwise three more.
            // The value is packed like a decimal's, with the offset of the first byte and the
            // total length.
            const size_t extra = first < 0x80 ? 0 : (first >> 5) == 0x6 ? 1 : (first >> 4) == 0xE ? 2 : 3;
            Need(extra);
            pos_ += extra;
            value.bits = static_cast<uint64_t>(at) << 32 | (extra + 1);
        } else {
            Fail("primitive type " + std::to_string(static_cast<int>(type)) + " cannot be inline");
        }
        return value;
    }

    // Reads what follows a type byte for the kinds that need more. The default case must consume
    // nothing, or every later field would be read from the wrong place.
    MemberType ReadAdditionalInfo(BinaryType binaryType) {
        MemberType type;
        type.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = ReadStringView();
                break;
            case BinaryType::Class:
                type.className = ReadStringView();
                type.libraryId = ReadInt32();
                break;
            default:
                break;
        }
        return type;
    }

    BinaryType ReadBinaryType() {
        const uint8_t type = ReadByte();
        if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown member type " + std::to_string(type));
        return static_cast<BinaryType>(type);
    }

    // A new object with room for `valueCount` values; returns its index.
    uint32_t NewObject(int32_t id, Object::Kind kind, RecordType record, size_t valueCount) {
        if (document_.objects.size() >= limits_.maxObjects) Fail("too many objects");
        // Each growth of the value list passes this check, so its size stays within the limit and
        // the subtraction cannot wrap.
        if (valueCount > limits_.maxValues - document_.values.size()) Fail("too many members and elements");
        const auto index = static_cast<uint32_t>(document_.objects.size());
        // The id is registered before the object's contents are read. A record nested inside it
        // can therefore already use it as metadata, and cannot take the same id again.
        if (!document_.AddId(id, index)) Fail("object id " + std::to_string(id) + " is used twice");
        Object& object = document_.objects.emplace_back();
        object.id = id;
        object.kind = kind;
        object.record = record;
        object.firstValue = static_cast<uint32_t>(document_.values.size());
        object.valueCount = static_cast<uint32_t>(valueCount);
        // The whole run is reserved at once, so values added by nested records land behind it and
        // the run stays contiguous. Appending may reallocate both lists, so callers keep indexes
        // across nested reads and not references.
        document_.values.resize(document_.values.size() + valueCount);
        return index;
    }

    // A library has to be declared earlier in the stream than the class that uses it.
    const std::string& LibraryName(int32_t libraryId) const {
        auto it = libraries_.find(libraryId);
        if (it == libraries_.end())
            Fail("class names library " + std::to_string(libraryId) + " that was not declared");
        return it->second;
    }

    const ClassLayout* ReadLayout(RecordType type, int32_t& id) {
        if (type == RecordType::ClassWithId) {
            id = ReadInt32();
            // A record of this type carries only two ids and then its member values, so names and
            // types must come from the earlier record. That one may still be in the middle of its
            // members, as when a class contains a value of its own type.
            const int32_t metadataId = ReadInt32();
            // The metadata is that of the class record of that id, read earlier.
            const Object* known = document_.Find(metadataId);
            if (!known || known->kind != Object::Kind::Class)
                Fail("class record refers to unknown metadata " + std::to_string(metadataId));
            return known->layout;
        }
        // The layout is allocated on its own because objects keep a plain pointer to it, which
        // must survive growth of the layout list.
        auto layout = std::make_unique<ClassLayout>();
        id = ReadInt32();
        layout->name = ReadString();
        const int32_t memberCount = ReadCount("member count");
        Need(static_cast<size_t>(memberCount));  // every name takes at least one byte
        layout->memberNames.reserve(static_cast<size_t>(memberCount));
        for (int32_t i = 0; i < memberCount; ++i)
            layout->memberNames.push_back(ReadString());
        if (type == RecordType::ClassWithMembersAndTypes ||
            type == RecordType::SystemClassWithMembersAndTypes) {
            Need(static_cast<size_t>(memberCount));
            // The type bytes of all members come first and their additional information follows in
            // a second run, so the kinds have to be held until the first run is finished.
            std::vector<BinaryType> kinds;
            kinds.reserve(static_cast<size_t>(memberCount));
            for (int32_t i = 0; i < memberCount; ++i)
                kinds.push_back(ReadBinaryType());
            layout->memberTypes.reserve(kinds.size());
            for (BinaryType kind : kinds)
                layout->memberTypes.push_back(ReadAdditionalInfo(kind));
        }
        // The library id comes last in the record, after the member types if there are any. Both
        // system forms have none, and their library name stays empty.
        if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
            layout->library = LibraryName(ReadInt32());
        document_.layouts.push_back(std::move(layout));
        return document_.layouts.back().get();
    }

    // A class record of any of the five kinds, with its member values.
    int32_t ReadClass(RecordType type, int depth) {
        if (depth > limits_.maxDepth) Fail("records nested too deeply");
        int32_t id = 0;
        const ClassLayout* layout = ReadLayout(type, id);
        const size_t count = layout->memberNames.size();
        const uint32_t index = NewObject(id, Object::Kind::Class, type, count);
        document_.objects[index].layout = layout;
        // The start is copied out because a nested record can move the object list while the
        // members are read.
        const uint32_t first = document_.objects[index].firstValue;
        // Records without type information leave the type list empty, and then each member is read
        // as a full record. A class with no members also counts as untyped, which makes no
        // difference because the loop does not run.
        const bool typed = !layout->memberTypes.empty();
        for (size_t i = 0; i < count; ++i) {
            // A member declared primitive is stored as bare bytes without a record type, so the
            // declaration alone decides how to read it.
            if (typed && layout->memberTypes[i].binaryType == BinaryType::Primitive) {
                document_.values[first + i] = ReadPrimitive(layout->memberTypes[i].primitive);
            } else {
                int32_t nulls = 0;
                // The value is held in a local first, since reading it may grow the value list and
                // move the slot it belongs in.
                const Value value = ReadValueRecord(depth + 1, &nulls);
                // Each member has its own record, so even a run of one null is refused here. The
                // counter is passed only so that the refusal can name the class record.
                if (nulls > 0) Fail("null run inside a class record");
                document_.values[first + i] = value;
            }
        }
        return id;
    }

    void ReadElements(uint32_t index, const MemberType& elementType, int depth) {
        const uint32_t first = document_.objects[index].firstValue;
        const size_t count = document_.objects[index].valueCount;
        if (elementType.binaryType == BinaryType::Primitive) {
            const size_t size = PrimitiveSize(elementType.primitive);
            // Checking the whole block at once makes a short stream fail before any element is
            // read. Types with size 0, such as Char, are checked element by element instead.
            if (size) Need(count * size);
            for (size_t i = 0; i < count; ++i)
                document_.values[first + i] = ReadPrimitive(elementType.primitive);
            return;
        }
        // The index moves by one for a value and by the run's length for nulls. With five elements
        // stored as a reference, a run of three nulls and a reference, it goes 0, 1, 4, 5.
        for (size_t i = 0; i < count;) {
            int32_t nulls = 0;
            const Value value = ReadValueRecord(depth + 1, &nulls);
            if (nulls > 0) {
                if (static_cast<size_t>(nulls) > count - i) Fail("null run past the array's end");
                i += static_cast<size_t>(nulls);  // the values are null already
            } else {
                document_.values[first + i++] = value;
            }
        }
    }

    int32_t ReadArray(RecordType type, int depth) {
        if (depth > limits_.maxDepth) Fail("records nested too deeply");
        const int32_t id = ReadInt32();
        MemberType elementType;
        uint8_t arrayType = 0;
        int32_t rank = 1;
        size_t count = 1;
        // Dividing the limit tests the product without computing it, so it cannot overflow. With a
        // limit of 4194304, lengths 2048 and 4096 fail because 2048 is more than 4194304 / 4096 =
        // 1024. A length of zero makes the count zero, and it stays so whatever lengths follow.
        const auto multiply = [&](int32_t length) {
            if (length != 0 && count > limits_.maxValues / static_cast<size_t>(length))
                Fail("array is too large");
            count *= static_cast<size_t>(length);
        };
        if (type == RecordType::BinaryArray) {
            arrayType = ReadByte();
            if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
                Fail("unknown array kind");
            rank = ReadCount("array rank");
            // The rank drives the loops over lengths and lower bounds, so it is bounded before
            // either runs. Elements of all dimensions end up in one flat run; lengths 3 and 4 give
            // 12 values.
            if (rank < 1 || rank > 32) Fail("array rank out of range");
            for (int32_t i = 0; i < rank; ++i)
                multiply(ReadCount("array length"));
            if (arrayType >= static_cast<uint8_t>(BinaryArrayType::SingleOffset))
                for (int32_t i = 0; i < rank; ++i)
                    ReadInt32();  // lower bounds; the elements are the same whatever they are
            elementType = ReadAdditionalInfo(ReadBinaryType());
        } else {
            multiply(ReadCount("array length"));
            if (type == RecordType::ArraySinglePrimitive) {
                elementType.binaryType = BinaryType::Primitive;
                elementType.primitive = ReadPrimitiveType();
                // Char and Decimal have no fixed size but can still be inline, so they are let
                // through. Testing here also refuses a bad type when the array is empty and no
                // element would ever be read.
                if (PrimitiveSize(elementType.primitive) == 0 &&
                    elementType.primitive != PrimitiveType::Char &&
                    elementType.primitive != PrimitiveType::Decimal)
                    Fail("array of a primitive that cannot be inline");
            } else {
                // These two records carry no element type, so it follows from the record type.
                elementType.binaryType =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        const uint32_t index = NewObject(id, Object::Kind::Array, type, count);
        Object& array = document_.objects[index];
        array.rank = rank;
        array.arrayType = static_cast<BinaryArrayType>(arrayType);
        array.elementType = elementType;
        ReadElements(index, elementType, depth);  // may move the objects: `array` is not used after
        return id;
    }

    // One record where a value stands: a member, an element or a top-level object. A run of nulls
    // is reported through `nulls` where the caller allows it.
    Value ReadValueRecord(int depth, int32_t* nulls) {
        Value value;
        // Library declarations may stand before any value and are not values themselves, so the
        // loop goes on until a real record is found. After a declaration one must follow: an end
        // record there is an error.
        for (;;) {
            const RecordType type = ReadRecordType();
            switch (type) {
                case RecordType::BinaryLibrary: {
                    const int32_t id = ReadInt32();
                    if (libraries_.count(id)) Fail("library id " + std::to_string(id) + " is declared twice");
                    libraries_[id] = ReadString();
                    continue;
                }
                case RecordType::ObjectNull:
                    return value;
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!nulls) Fail("null run outside an array");
                    *nulls = type == RecordType::ObjectNullMultiple256 ? ReadByte() : ReadCount("null count");
                    // A run of zero would leave the caller's index where it was, and callers take
                    // a zero counter to mean that a value was returned.
                    if (*nulls == 0) Fail("empty null run");
                    return value;
                }
                case RecordType::MemberReference:
                    value.kind = Value::Kind::Reference;
                    // The id is stored without looking it up, because the object it names may come
                    // later in the stream.
                    value.ref = ReadInt32();
                    return value;
                case RecordType::MemberPrimitiveTyped:
                    return ReadPrimitive(ReadPrimitiveType());
                case RecordType::BinaryObjectString: {
                    const int32_t id = ReadInt32();
                    const std::string_view text = ReadStringView();
                    // A string becomes an object without values, and the place where it stood gets
                    // a reference to its id, so later references can share it.
                    document_.objects[NewObject(id, Object::Kind::String, type, 0)].text = text;
                    value.kind = Value::Kind::Reference;
                    value.ref = id;
                    return value;
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    value.kind = Value::Kind::Reference;
                    // The nested record is complete when this returns, and its parent keeps only
                    // the id. The depth is passed on unchanged because callers have already added
                    // one for the nesting.
                    value.ref = ReadClass(type, depth);
                    return value;
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    value.kind = Value::Kind::Reference;
                    value.ref = ReadArray(type, depth);
                    return value;
                default:
                    Fail("unexpected record type " + std::to_string(static_cast<int>(type)));
            }
        }
    }

    ReadLimits limits_;
    Document document_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    // Offset of the next unread byte, never above the size.
    size_t pos_ = 0;
    // Library names by id, needed only while reading, since layouts take a copy of the name.
    std::unordered_map<int32_t, std::string> libraries_;
};

}  // namespace

Document ReadDocument(std::vector<uint8_t> bytes, const ReadLimits& limits) {
    return Reader(std::move(bytes), limits).Read();
}

}  // namespace ravenmark::nrbf
