#pragma once
// The cloud save's payload: the list of registered player databases, serialized with the list as
// the stream's root and Base64-encoded as each database's preference is.
#include <memory>
#include <string>
#include <vector>

#include "foundation/UserDataBase.h"

namespace ravenmark {

std::string EncodeCloudList(const std::vector<UserDataBase*>& databases);
// Throws StoredDataError when the text is not Base64, not a stream, not a list or holds anything
// but the four player databases.
std::vector<std::unique_ptr<UserDataBase>> DecodeCloudList(const std::string& base64);

}  // namespace ravenmark
