#include "player/storage/nrbf/NrbfDocument.h"

#include "player/storage/StoredDataError.h"

namespace ravenmark::nrbf {

const std::string& Object::ClassName() const {
    static const std::string none;
    return layout ? layout->name : none;
}

const Object& Document::Resolve(const Value& value, const std::string& where) const {
    if (value.kind != Value::Kind::Reference) throw StoredDataError(where + ": expected an object");
    auto it = objects.find(value.ref);
    if (it == objects.end())
        throw StoredDataError(where + ": reference to object " + std::to_string(value.ref) +
                              " that the stream lacks");
    return it->second;
}

const Object& Document::Root() const {
    Value root;
    root.kind = Value::Kind::Reference;
    root.ref = rootId;
    return Resolve(root, "root");
}

}  // namespace ravenmark::nrbf
