#include "player/storage/nrbf/NrbfReader.h"

#include <unordered_map>

#include "player/storage/StoredDataError.h"

namespace ravenmark::nrbf {
namespace {

bool ValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<uint8_t>(text[i]);
        size_t extra = 0;
        if (c < 0x80)
            extra = 0;
        else if ((c & 0xE0) == 0xC0)
            extra = 1;
        else if ((c & 0xF0) == 0xE0)
            extra = 2;
        else if ((c & 0xF8) == 0xF0)
            extra = 3;
        else
            return false;
        if (extra > text.size() - i - 1) return false;
        for (size_t k = 1; k <= extra; ++k)
            if ((static_cast<uint8_t>(text[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// One pass over the bytes. Every read checks the remaining length first.
class Reader {
  public:
    Reader(const std::vector<uint8_t>& bytes, const ReadLimits& limits) : bytes_(bytes), limits_(limits) {}

    Document Read() {
        if (bytes_.size() > limits_.maxBytes)
            Fail("stream of " + std::to_string(bytes_.size()) + " bytes exceeds the limit");
        if (ReadRecordType() != RecordType::SerializedStreamHeader)
            Fail("stream does not start with a header");
        document_.rootId = ReadInt32();
        ReadInt32();  // header id
        const int32_t major = ReadInt32();
        const int32_t minor = ReadInt32();
        if (major != 1 || minor != 0) Fail("unsupported format version");
        for (;;) {
            const size_t at = pos_;
            const RecordType type = ReadRecordType();
            if (type == RecordType::MessageEnd) break;
            pos_ = at;
            Value value = ReadValueRecord(0, nullptr);
            (void)value;
        }
        if (!document_.objects.count(document_.rootId))
            Fail("root object " + std::to_string(document_.rootId) + " is missing");
        return std::move(document_);
    }

  private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw StoredDataError("stream: " + what + " (at byte " + std::to_string(pos_) + ")");
    }

    void Need(size_t count) const {
        if (count > bytes_.size() - pos_) Fail("unexpected end of stream");
    }
    uint8_t ReadByte() {
        Need(1);
        return bytes_[pos_++];
    }
    uint64_t ReadBits(size_t size) {
        Need(size);
        uint64_t bits = 0;
        for (size_t i = 0; i < size; ++i)
            bits |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
        pos_ += size;
        return bits;
    }
    int32_t ReadInt32() { return static_cast<int32_t>(static_cast<uint32_t>(ReadBits(4))); }
    int32_t ReadCount(const char* what) {
        const int32_t count = ReadInt32();
        if (count < 0) Fail(std::string("negative ") + what);
        return count;
    }
    RecordType ReadRecordType() {
        const uint8_t type = ReadByte();
        if (type > static_cast<uint8_t>(RecordType::ArraySingleString))
            Fail("unknown record type " + std::to_string(type));
        return static_cast<RecordType>(type);
    }

    std::string ReadString() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 28) Fail("string length is too long");
            const uint8_t part = ReadByte();
            length |= static_cast<uint32_t>(part & 0x7F) << shift;
            if (!(part & 0x80)) break;
        }
        Need(length);
        std::string text(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        if (!ValidUtf8(text)) Fail("string is not valid UTF-8");
        return text;
    }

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
        if (type == PrimitiveType::Decimal) {
            value.text = ReadString();
        } else if (type == PrimitiveType::Char) {
            const uint8_t first = ReadByte();
            const size_t extra = first < 0x80 ? 0 : (first >> 5) == 0x6 ? 1 : (first >> 4) == 0xE ? 2 : 3;
            Need(extra);
            value.text = std::string(1, static_cast<char>(first)) +
                         std::string(reinterpret_cast<const char*>(bytes_.data() + pos_), extra);
            pos_ += extra;
        } else if (const size_t size = PrimitiveSize(type)) {
            value.bits = ReadBits(size);
        } else {
            Fail("primitive type " + std::to_string(static_cast<int>(type)) + " cannot be inline");
        }
        return value;
    }

    MemberType ReadAdditionalInfo(BinaryType binaryType) {
        MemberType type;
        type.binaryType = binaryType;
        switch (binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = ReadPrimitiveType();
                break;
            case BinaryType::SystemClass:
                type.className = ReadString();
                break;
            case BinaryType::Class:
                type.className = ReadString();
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

    Object& NewObject(int32_t id, Object::Kind kind) {
        if (document_.objects.size() >= limits_.maxObjects) Fail("too many objects");
        auto [it, added] = document_.objects.try_emplace(id);
        if (!added) Fail("object id " + std::to_string(id) + " is used twice");
        it->second.id = id;
        it->second.kind = kind;
        return it->second;
    }

    void CountValues(size_t count) {
        if (count > limits_.maxValues - valueCount_) Fail("too many members and elements");
        valueCount_ += count;
    }

    std::string LibraryName(int32_t libraryId) const {
        auto it = libraries_.find(libraryId);
        if (it == libraries_.end())
            Fail("class names library " + std::to_string(libraryId) + " that was not declared");
        return it->second;
    }

    // A class record of any of the five kinds, with its member values.
    int32_t ReadClass(RecordType type, int depth) {
        if (depth > limits_.maxDepth) Fail("records nested too deeply");
        std::shared_ptr<const ClassLayout> layout;
        int32_t id = 0;
        if (type == RecordType::ClassWithId) {
            id = ReadInt32();
            const int32_t metadataId = ReadInt32();
            auto it = layouts_.find(metadataId);
            if (it == layouts_.end())
                Fail("class record refers to unknown metadata " + std::to_string(metadataId));
            layout = it->second;
        } else {
            auto fresh = std::make_shared<ClassLayout>();
            id = ReadInt32();
            fresh->name = ReadString();
            const int32_t memberCount = ReadCount("member count");
            Need(static_cast<size_t>(memberCount));  // every name takes at least one byte
            for (int32_t i = 0; i < memberCount; ++i)
                fresh->memberNames.push_back(ReadString());
            const bool typed = type == RecordType::ClassWithMembersAndTypes ||
                               type == RecordType::SystemClassWithMembersAndTypes;
            if (typed) {
                std::vector<BinaryType> kinds;
                for (int32_t i = 0; i < memberCount; ++i)
                    kinds.push_back(ReadBinaryType());
                for (BinaryType kind : kinds)
                    fresh->memberTypes.push_back(ReadAdditionalInfo(kind));
            }
            if (type == RecordType::ClassWithMembersAndTypes || type == RecordType::ClassWithMembers)
                fresh->library = LibraryName(ReadInt32());
            layout = fresh;
            layouts_[id] = layout;
        }
        Object& object = NewObject(id, Object::Kind::Class);
        object.layout = layout;
        object.record = type;
        CountValues(layout->memberNames.size());
        std::vector<Value> values;
        values.reserve(layout->memberNames.size());
        for (size_t i = 0; i < layout->memberNames.size(); ++i) {
            if (!layout->memberTypes.empty() && layout->memberTypes[i].binaryType == BinaryType::Primitive) {
                values.push_back(ReadPrimitive(layout->memberTypes[i].primitive));
            } else {
                int32_t nulls = 0;
                values.push_back(ReadValueRecord(depth + 1, &nulls));
                if (nulls > 0) Fail("null run inside a class record");
            }
        }
        // The map may have grown while members were read; look the object up again.
        document_.objects.at(id).values = std::move(values);
        return id;
    }

    void ReadElements(int32_t id, const MemberType& elementType, size_t count, int depth) {
        CountValues(count);
        std::vector<Value> values;
        if (elementType.binaryType == BinaryType::Primitive) {
            const size_t size = PrimitiveSize(elementType.primitive);
            if (size) Need(count * size);
            values.reserve(count);
            for (size_t i = 0; i < count; ++i)
                values.push_back(ReadPrimitive(elementType.primitive));
        } else {
            while (values.size() < count) {
                int32_t nulls = 0;
                Value value = ReadValueRecord(depth + 1, &nulls);
                if (nulls > 0) {
                    if (static_cast<size_t>(nulls) > count - values.size())
                        Fail("null run past the array's end");
                    values.resize(values.size() + nulls);
                } else {
                    values.push_back(std::move(value));
                }
            }
        }
        document_.objects.at(id).values = std::move(values);
    }

    int32_t ReadArray(RecordType type, int depth) {
        if (depth > limits_.maxDepth) Fail("records nested too deeply");
        const int32_t id = ReadInt32();
        MemberType elementType;
        std::vector<int32_t> lengths;
        uint8_t arrayType = 0;
        if (type == RecordType::BinaryArray) {
            arrayType = ReadByte();
            if (arrayType > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
                Fail("unknown array kind");
            const int32_t rank = ReadCount("array rank");
            if (rank < 1 || rank > 32) Fail("array rank out of range");
            for (int32_t i = 0; i < rank; ++i)
                lengths.push_back(ReadCount("array length"));
            if (arrayType >= static_cast<uint8_t>(BinaryArrayType::SingleOffset))
                for (int32_t i = 0; i < rank; ++i)
                    ReadInt32();  // lower bounds; the elements are the same whatever they are
            elementType = ReadAdditionalInfo(ReadBinaryType());
        } else {
            lengths.push_back(ReadCount("array length"));
            if (type == RecordType::ArraySinglePrimitive) {
                elementType.binaryType = BinaryType::Primitive;
                elementType.primitive = ReadPrimitiveType();
                if (PrimitiveSize(elementType.primitive) == 0 &&
                    elementType.primitive != PrimitiveType::Char &&
                    elementType.primitive != PrimitiveType::Decimal)
                    Fail("array of a primitive that cannot be inline");
            } else {
                elementType.binaryType =
                    type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
            }
        }
        size_t count = 1;
        for (int32_t length : lengths) {
            if (length != 0 && count > limits_.maxValues / static_cast<size_t>(length))
                Fail("array is too large");
            count *= static_cast<size_t>(length);
        }
        Object& object = NewObject(id, Object::Kind::Array);
        object.elementType = elementType;
        object.lengths = lengths;
        object.record = type;
        object.arrayType = static_cast<BinaryArrayType>(arrayType);
        ReadElements(id, elementType, count, depth);
        return id;
    }

    // One record where a value stands: a member, an element or a top-level object. A run of nulls
    // is reported through `nulls` where the caller allows it.
    Value ReadValueRecord(int depth, int32_t* nulls) {
        Value value;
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
                    if (*nulls == 0) Fail("empty null run");
                    return value;
                }
                case RecordType::MemberReference:
                    value.kind = Value::Kind::Reference;
                    value.ref = ReadInt32();
                    return value;
                case RecordType::MemberPrimitiveTyped: {
                    const PrimitiveType primitive = ReadPrimitiveType();
                    return ReadPrimitive(primitive);
                }
                case RecordType::BinaryObjectString: {
                    const int32_t id = ReadInt32();
                    std::string text = ReadString();
                    Object& string = NewObject(id, Object::Kind::String);
                    string.text = std::move(text);
                    string.record = type;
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

    const std::vector<uint8_t>& bytes_;
    ReadLimits limits_;
    size_t pos_ = 0;
    size_t valueCount_ = 0;
    Document document_;
    std::unordered_map<int32_t, std::string> libraries_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassLayout>> layouts_;
};

}  // namespace

Document ReadDocument(const std::vector<uint8_t>& bytes, const ReadLimits& limits) {
    return Reader(bytes, limits).Read();
}

}  // namespace ravenmark::nrbf
