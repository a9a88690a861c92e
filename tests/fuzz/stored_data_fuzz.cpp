// libFuzzer target for the stored-data reader: any bytes go through the stream reader and, when
// they form a document, through every database reader and the cloud list reader. Every outcome
// must be a database or a StoredDataError; the sanitizers catch the rest.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "player/UserBattleModeDatabase.h"
#include "player/UserCharacterDatabase.h"
#include "player/UserInfoDatabase.h"
#include "player/UserInventoryDatabase.h"
#include "player/storage/Base64.h"
#include "player/storage/CloudDatabaseList.h"
#include "player/storage/StoredDatabases.h"
#include "player/storage/nrbf/NrbfReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace ravenmark;
    const std::vector<uint8_t> bytes(data, data + size);
    try {
        const nrbf::Document document = nrbf::ReadDocument(bytes);
        const GraphView view(document);
        const nrbf::Object& root = view.AnyClass(view.RootValue(), "root");
        try {
            UserInfoDatabaseFromGraph(view, root);
        } catch (const StoredDataError&) {
        }
        try {
            UserCharacterDatabaseFromGraph(view, root);
        } catch (const StoredDataError&) {
        }
        try {
            UserInventoryDatabaseFromGraph(view, root);
        } catch (const StoredDataError&) {
        }
        try {
            UserBattleModeDatabaseFromGraph(view, root);
        } catch (const StoredDataError&) {
        }
        DecodeCloudList(Base64Encode(bytes));
    } catch (const StoredDataError&) {
    }
    return 0;
}
