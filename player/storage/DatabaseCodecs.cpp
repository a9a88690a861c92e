#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "player/storage/DatabaseCodec.h"

namespace ravenmark {

// The stream codec lands next; until then nothing is written and every load starts fresh.
template <typename T>
std::string DatabaseCodec<T>::Encode(const T&) {
    return "";
}
template <typename T>
std::unique_ptr<T> DatabaseCodec<T>::Decode(const std::string&) {
    throw StoredDataError("no reader yet");
}

template struct DatabaseCodec<UserInfoDatabase>;
template struct DatabaseCodec<UserCharacterDatabase>;
template struct DatabaseCodec<UserInventoryDatabase>;
template struct DatabaseCodec<UserBattleModeDatabase>;

}  // namespace ravenmark
