/*
 * Composes the Korean notice for unreadable data, naming either the whole store's kept file or one
 * database and the entry that holds its copy.
 */
#include "game/startup/UnreadableDataMessage.h"

namespace ravenmark {
namespace {

// The player's name for the data a database holds.
std::string DataName(const std::string& key) {
    if (key == "UserInfoDatabase") return "재화, 설정과 미션";
    if (key == "UserCharacterDatabase") return "캐릭터와 덱";
    if (key == "UserInventoryDatabase") return "장비, 아이템과 유물";
    if (key == "UserBattleModeDatabase") return "전투 진행 상황";
    // An unlisted key stands in for its own name, so the message shows it twice, as in "Foo
    // (Foo)".
    return key;
}

}  // namespace

std::string UnreadableDataMessage(const UnreadableData& notice, const std::string& storeFile) {
    std::string message = "저장된 데이터를 읽을 수 없어 처음 상태로 시작합니다.\n";
    // Returns early because backupKey already names a file here, so storeFile is not needed.
    if (notice.wholeStore) {
        message +=
            "초기화된 데이터: 모든 데이터\n읽을 수 없던 파일은 " + notice.backupKey + " 에 보관했습니다.";
        return message;
    }
    message += "초기화된 데이터: " + DataName(notice.key) + " (" + notice.key + ")\n읽을 수 없던 데이터는 ";
    message += storeFile.empty() ? std::string("저장소") : storeFile;
    message += " 의 \"" + notice.backupKey + "\" 항목에 보관했습니다.";
    return message;
}

}  // namespace ravenmark
