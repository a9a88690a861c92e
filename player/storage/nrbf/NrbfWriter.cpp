#include "player/storage/nrbf/NrbfWriter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace ravenmark::nrbf {
namespace {

size_t InlineSize(PrimitiveType type) {
    const size_t size = PrimitiveSize(type);
    if (size == 0) throw std::logic_error("primitive type cannot be written inline");
    return size;
}

class Writer {
  public:
    std::vector<uint8_t> Write(const std::shared_ptr<const WriteObject>& root) {
        out_.reserve(4096);
        const int32_t rootId = IdOf(root.get());
        Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
        Int32(rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        while (!queue_.empty()) {
            const WriteObject* next = queue_.front();
            queue_.pop_front();
            WriteObjectRecord(*next, ids_.at(next));
        }
        Byte(static_cast<uint8_t>(RecordType::MessageEnd));
        return std::move(out_);
    }

  private:
    void Byte(uint8_t b) { out_.push_back(b); }
    void Bits(uint64_t bits, size_t size) {
        for (size_t i = 0; i < size; ++i)
            out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void Int32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
    void String(const std::string& text) {
        uint32_t length = static_cast<uint32_t>(text.size());
        do {
            uint8_t part = length & 0x7F;
            length >>= 7;
            if (length) part |= 0x80;
            Byte(part);
        } while (length);
        out_.insert(out_.end(), text.begin(), text.end());
    }

    // A referenced object's id, assigned (and the object queued) on first sight.
    int32_t IdOf(const WriteObject* object) {
        auto [it, added] = ids_.try_emplace(object, nextId_);
        if (added) {
            ++nextId_;
            queue_.push_back(object);
        }
        return it->second;
    }

    int32_t Library(const std::string& name) {
        auto [it, added] = libraries_.try_emplace(name, nextId_);
        if (added) {
            ++nextId_;
            Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
            Int32(it->second);
            String(name);
        }
        return it->second;
    }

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
        // A record reuses earlier metadata only when its members are the same: an empty dictionary
        // has one member fewer than a filled one of the same class.
        std::string key = object.className + '\n' + object.library;
        // Objects share a class record only when their members match in name and type.
        for (const WriteMember& member : object.members) {
            key += '\n' + member.name + '\t' + std::to_string(static_cast<int>(member.type.binaryType)) +
                   '\t' + std::to_string(static_cast<int>(member.type.primitive)) + '\t' +
                   member.type.className;
        }
        auto known = metadata_.find(key);
        if (known != metadata_.end()) {
            Byte(static_cast<uint8_t>(RecordType::ClassWithId));
            Int32(id);
            Int32(known->second);
        } else {
            const bool system = object.library.empty();
            const int32_t library = system ? 0 : Library(object.library);
            for (const WriteMember& member : object.members)
                DeclareLibraryOf(member.type);
            metadata_.emplace(key, id);
            Byte(static_cast<uint8_t>(system ? RecordType::SystemClassWithMembersAndTypes
                                             : RecordType::ClassWithMembersAndTypes));
            Int32(id);
            String(object.className);
            Int32(static_cast<int32_t>(object.members.size()));
            for (const WriteMember& member : object.members)
                String(member.name);
            for (const WriteMember& member : object.members)
                Byte(static_cast<uint8_t>(member.type.binaryType));
            for (const WriteMember& member : object.members)
                TypeInfo(member.type);
            if (!system) Int32(library);
        }
        for (const WriteMember& member : object.members) {
            if (member.type.binaryType == BinaryType::Primitive)
                Bits(member.value.bits, InlineSize(member.type.primitive));
            else
                WriteValueRecord(member.value);
        }
    }

    void WriteArray(const WriteObject& array, int32_t id) {
        const auto count = static_cast<int32_t>(array.elements.size());
        bool inlinePrimitives = false;
        switch (array.shape) {
            case WriteObject::Shape::SinglePrimitive:
                Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
                Int32(id);
                Int32(count);
                Byte(static_cast<uint8_t>(array.elementType.primitive));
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
                DeclareLibraryOf(array.elementType);
                Byte(static_cast<uint8_t>(RecordType::BinaryArray));
                Int32(id);
                Byte(static_cast<uint8_t>(array.arrayType));
                Int32(1);
                Int32(count);
                Byte(static_cast<uint8_t>(array.elementType.binaryType));
                TypeInfo(array.elementType);
                inlinePrimitives = array.elementType.binaryType == BinaryType::Primitive;
                break;
        }
        if (inlinePrimitives) {
            for (const WriteValue& element : array.elements)
                Bits(element.bits, InlineSize(array.elementType.primitive));
            return;
        }
        for (size_t i = 0; i < array.elements.size();) {
            size_t nulls = 0;
            while (i + nulls < array.elements.size() &&
                   array.elements[i + nulls].kind == WriteValue::Kind::Null)
                ++nulls;
            if (nulls == 0) {
                WriteValueRecord(array.elements[i++]);
            } else if (nulls == 1) {
                Byte(static_cast<uint8_t>(RecordType::ObjectNull));
                ++i;
            } else {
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
                Byte(static_cast<uint8_t>(value.primitive));
                Bits(value.bits, InlineSize(value.primitive));
                break;
            case WriteValue::Kind::String: {
                auto known = strings_.find(value.text);
                if (known != strings_.end()) {
                    Reference(known->second);
                } else {
                    const int32_t id = nextId_++;
                    strings_.emplace(value.text, id);
                    Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
                    Int32(id);
                    String(value.text);
                }
                break;
            }
            case WriteValue::Kind::Object:
                Reference(IdOf(value.object.get()));
                break;
            case WriteValue::Kind::Inline:
                WriteClass(*value.object, nextInlineId_--);
                break;
        }
    }

    void Reference(int32_t id) {
        Byte(static_cast<uint8_t>(RecordType::MemberReference));
        Int32(id);
    }

    std::vector<uint8_t> out_;
    int32_t nextId_ = 1;
    int32_t nextInlineId_ = -1;  // value types written inline take negative ids, as the other runtime's do
    std::unordered_map<const WriteObject*, int32_t> ids_;
    std::deque<const WriteObject*> queue_;
    std::unordered_map<std::string, int32_t> strings_;
    std::unordered_map<std::string, int32_t> libraries_;
    std::unordered_map<std::string, int32_t> metadata_;
};

}  // namespace

std::vector<uint8_t> WriteDocument(const std::shared_ptr<const WriteObject>& root) {
    return Writer().Write(root);
}

}  // namespace ravenmark::nrbf
