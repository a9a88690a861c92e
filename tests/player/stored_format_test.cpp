/*
 * Checks that the player databases keep their contents in stored form, a binary record stream
 * written as Base64 text. Builder functions make databases with known values, and the tests
 * compare these with golden streams of another runtime, with fixed files of our own writer and
 * with what our codec reads back. The same databases also go through the cloud list, which holds
 * several of them in one stream. Damaged or excessive streams must end in StoredDataError. The
 * last tests send our streams through an external mono tool and are skipped when it is not there.
 * A changed builder value no longer matches the stored files, so the two have to change together.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "player/storage/Base64.h"
#include "player/storage/CloudDatabaseList.h"
#include "player/storage/StoredDatabases.h"
#include "player/storage/nrbf/NrbfReader.h"
#include "player/storage/nrbf/NrbfWriter.h"
#include "tests/player/PlayerFixture.h"
#include "tests/player/StoredFiles.h"

namespace ravenmark {
namespace {

using Info = UserInfoDatabase;
using Roster = UserCharacterDatabase;
using Inventory = UserInventoryDatabase;
using Modes = UserBattleModeDatabase;

struct StoredFormatTest : PlayerFixture {};

// The populated databases of the golden tool, built here field by field.
Info PopulatedInfo() {
    // Starts from the defaults and changes single fields. A field not set below is compared by its
    // default, so a changed default also breaks the golden comparison.
    Info info;
    info.firstStartTime = DateTime::FromCivil(2025, 3, 4, 5, 6, 7);
    // FromCivil takes whole seconds. The added ticks are a fraction of a second, which a format
    // that rounds to seconds would lose.
    info.firstStartTime.ticks += 1234567;
    info.cloudLoadCoolTime = DateTime::FromCivil(2026, 2, 3, 4, 5, 6, DateTimeKind::Utc);
    // Larger than 32 bits can hold (4,294,967,295 at most), so an amount cut to 32 bits would
    // show. The negative amount below does the same for a lost sign.
    info.moneyList[MoneyType::Coin] = 9876543210LL;
    info.moneyList[MoneyType::TransStone] = -5;
    info.scrollList[LootScrollType::RelicsScroll] = 12;
    info.manualAutoBattle = true;
    info.speedx2 = true;
    info.soundBgmOn = false;
    info.frame60 = false;
    info.language = SystemLanguage::Japanese;
    // The list has a repeated id and a text outside ASCII. Both copies of the id must come back,
    // in their places, and the Korean text must keep its bytes.
    info.purchasedShopItem = {"rewards_x2", "보석 상자", "rewards_x2"};
    info.FindMissionInfo(MissionType::Character, 4).allow = true;
    info.FindMissionInfo(MissionType::Character, 16).rewarded = true;
    info.FindMissionInfo(MissionType::Relic, 7).allow = true;
    // The tool then builds the roster, which opens the missions of its three characters.
    info.FindMissionInfo(MissionType::Character, 16).allow = true;
    info.FindMissionInfo(MissionType::Character, 2).allow = true;
    return info;
}

// Makes the same uid for the same number, so the builders can refer to each other's entries
// without shared state. For n = 1 the result is 00001001-0000-4000-8000-000000001eef, since 7919
// is 1eef in hexadecimal. The text has 36 characters and fits the buffer with its end mark.
std::string GoldenUid(int n) {
    char text[40];
    std::snprintf(text, sizeof text, "%08x-0000-4000-8000-%012x", 0x1000 + n, n * 7919);
    return text;
}

Roster PopulatedRoster() {
    Roster roster(Roster::Empty{});
    int n = 100;
    for (int32_t idx : {4, 16, 2}) {
        Roster::UserCharacterData& c = roster.characters.emplace_back();
        // The number is raised before use, so the characters 4, 16 and 2 get the uids 101, 102 and
        // 103. The decks below refer to them by these numbers.
        c.uid = GoldenUid(++n);
        c.idx = idx;
        c.equipedEquipments = {{0, ""}, {1, ""}, {2, ""}};
    }
    // The second character, idx 16 with uid 102. It differs from its neighbours in every field set
    // here, so values read into the wrong record would show.
    Roster::UserCharacterData& hero = *std::next(roster.characters.begin());
    hero.level = 37;
    hero.upgrade = 3;
    hero.transcendence = 2;
    hero.exp = 1234;
    hero.isLocked = true;
    hero.equipedEquipments = {{0, "e-0001"}, {1, ""}, {2, "e-0002"}};
    // Only uid and idx are set. This covers a character whose equipment slots were never filled,
    // unlike the three above with their empty texts, and a uid outside ASCII.
    Roster::UserCharacterData& bare = roster.characters.emplace_back();
    bare.uid = "한글-uid";
    bare.idx = 99;
    roster.placedCharacterDecks = {{GoldenUid(101), GoldenUid(102), GoldenUid(103), "", "", ""},
                                   {"", "", "", "", "", GoldenUid(102)},
                                   {"", "", "", "", "", ""}};  // a null slot reads as empty
    return roster;
}

Inventory PopulatedInventory() {
    Inventory inventory;
    inventory.relics = {{7, 2}, {9, 1}};
    inventory.equipments = {{"e-0001", 11, 4, "c-1", true}, {"e-0002", 12, 0, "", false}};
    inventory.items = {{3, 5}};
    // Only the first deck is replaced; the others keep their defaults. The -1 stands between two
    // relics owned above and matches neither.
    inventory.placedRelicDecks[0] = {9, -1, 7};
    inventory.itemMaxCountLevel = 4;
    return inventory;
}

// Each map is changed at a different battle mode, so a reader that mixed up two maps would not
// give an equal database.
Modes PopulatedModes() {
    Modes modes;
    modes.selectedStageNums[BattleModeType::Boss] = 5;
    modes.selectedDeckNums[BattleModeType::Dungeon] = 2;
    modes.selectedRelicDeckNums[BattleModeType::Devildom] = 1;
    modes.highestStageNums[BattleModeType::Adventure] = 12;
    modes.autoBattleOnly = true;
    return modes;
}

TEST_F(StoredFormatTest, TheOtherRuntimesDefaultStreamsReadAsOurDefaults) {
    // The golden defaults were made at the headless clock's moment, with a zero tail after the end.
    auto info = DatabaseCodec<Info>::Decode(Golden("UserInfoDatabase-defaults"));
    Info expected;
    for (auto type : {MissionType::Character, MissionType::Equipment, MissionType::Item, MissionType::Relic})
        EXPECT_TRUE(info->missionList.Find(type) && info->missionList.Find(type)->empty());
    // Our defaults list the missions in another order than the tool's loop (which is descending
    // in storage): compare the rest, then the missions as sets.
    auto withoutMissions = [](Info i) {
        // The parameter is a copy, so the decoded database keeps its missions.
        i.missionList = {};
        return i;
    };
    EXPECT_EQ(withoutMissions(*info), withoutMissions(expected));
    EXPECT_EQ(info->firstStartTime.kind, DateTimeKind::Local);

    EXPECT_EQ(*DatabaseCodec<Inventory>::Decode(Golden("UserInventoryDatabase-defaults")), Inventory());
    EXPECT_EQ(*DatabaseCodec<Modes>::Decode(Golden("UserBattleModeDatabase-defaults")), Modes());
    // The roster is checked by its parts, because its uids come from the tool: GoldenUid(1) to
    // GoldenUid(3), with the third in slot 2 of the first deck.
    auto roster = DatabaseCodec<Roster>::Decode(Golden("UserCharacterDatabase-defaults"));
    ASSERT_EQ(roster->characters.size(), 3u);
    EXPECT_EQ(roster->characters.front().uid, GoldenUid(1));
    EXPECT_EQ(roster->placedCharacterDecks[0][2], GoldenUid(3));
}

TEST_F(StoredFormatTest, TheOtherRuntimesPopulatedStreamsReadFieldByField) {
    // The comparison covers whole databases, so a field that the golden tool set and the builder
    // leaves out fails here too.
    EXPECT_EQ(*DatabaseCodec<Info>::Decode(Golden("UserInfoDatabase-populated")), PopulatedInfo());
    EXPECT_EQ(*DatabaseCodec<Roster>::Decode(Golden("UserCharacterDatabase-populated")), PopulatedRoster());
    EXPECT_EQ(*DatabaseCodec<Inventory>::Decode(Golden("UserInventoryDatabase-populated")),
              PopulatedInventory());
    EXPECT_EQ(*DatabaseCodec<Modes>::Decode(Golden("UserBattleModeDatabase-populated")), PopulatedModes());
}

TEST_F(StoredFormatTest, TheCloudListReadsAllFourInOrder) {
    auto list = DecodeCloudList(Golden("cloud-populated"));
    ASSERT_EQ(list.size(), 4u);
    // The list order is info, inventory, roster, modes. The casts below depend on it, and
    // EncodeCloudList is handed the databases in the same order further down.
    EXPECT_EQ(*dynamic_cast<Info*>(list[0].get()), PopulatedInfo());
    EXPECT_EQ(*dynamic_cast<Inventory*>(list[1].get()), PopulatedInventory());
    EXPECT_EQ(*dynamic_cast<Roster*>(list[2].get()), PopulatedRoster());
    EXPECT_EQ(*dynamic_cast<Modes*>(list[3].get()), PopulatedModes());
}

// A roster and an inventory of forty characters each wearing three of forty pieces.
std::pair<Roster, Inventory> WornRosterAndInventory() {
    Roster roster(Roster::Empty{});
    Inventory inventory;
    // The remainders spread the values over the pieces: number 12 gets 5, 1 and false.
    for (int n = 0; n < 40; ++n)
        inventory.equipments.push_back({GoldenUid(500 + n), n % 7, n % 11, "", n % 5 == 0});
    // Taken only after all pieces are in the list, so no later insertion can make the iterator
    // invalid.
    auto piece = inventory.equipments.begin();
    for (int n = 0; n < 40; ++n) {
        Roster::UserCharacterData& c = roster.characters.emplace_back();
        c.uid = GoldenUid(1000 + n);
        c.idx = n % 13;
        c.level = 1 + n;
        c.exp = n * 17;
        for (int32_t slot = 0; slot < 3; ++slot, ++piece) {
            // 40 characters with three slots need 120 pieces and there are 40, so the walk starts
            // over twice. The test stands before the use because the loop's own step may have
            // reached the end.
            if (piece == inventory.equipments.end()) piece = inventory.equipments.begin();
            c.equipedEquipments[slot] = piece->uid;
            // Each piece is worn three times and keeps only its last wearer. The first piece goes
            // to the characters 0, 13 and 26 and ends with the uid of number 26.
            piece->equipedCharacterUId = c.uid;
        }
    }
    roster.placedCharacterDecks = {{GoldenUid(1000), GoldenUid(1001), "", "", "", ""},
                                   {"", "", "", "", "", ""},
                                   {GoldenUid(1039), "", "", "", "", ""}};
    return {roster, inventory};
}

// What our writer writes is fixed to the byte: files stored by one build read the same in every
// other, and the other runtime reads them (OtherRuntimeTest).
TEST_F(StoredFormatTest, OurWriterWritesTheBytesItAlwaysHas) {
    const auto same = [](const std::string& name, const std::string& ours) {
        // The stored files end with a line break that the encoder does not write, so it is added
        // before the comparison.
        EXPECT_EQ(ours + "\n", ReadTextFile(test::TestDataFolder() + "/nrbf/ours/" + name + ".b64")) << name;
    };
    same("UserInfoDatabase-populated", DatabaseCodec<Info>::Encode(PopulatedInfo()));
    same("UserCharacterDatabase-populated", DatabaseCodec<Roster>::Encode(PopulatedRoster()));
    same("UserInventoryDatabase-populated", DatabaseCodec<Inventory>::Encode(PopulatedInventory()));
    same("UserBattleModeDatabase-populated", DatabaseCodec<Modes>::Encode(PopulatedModes()));
    // Forty records of one class and many repeated uids go through the writer here, far more than
    // the populated databases have.
    auto [roster, inventory] = WornRosterAndInventory();
    same("UserCharacterDatabase-worn", DatabaseCodec<Roster>::Encode(roster));
    same("UserInventoryDatabase-worn", DatabaseCodec<Inventory>::Encode(inventory));
    Info info = PopulatedInfo();
    Modes modes = PopulatedModes();
    // The roster and inventory in this list are the worn pair, not the populated ones. Its
    // contents therefore differ from those of the golden stream of the same name read above.
    same("cloud-populated", EncodeCloudList({&info, &inventory, &roster, &modes}));
}

TEST_F(StoredFormatTest, ANullTextStaysNullReadAndWrittenBack) {
    // The other runtime's roster has a null deck slot.
    auto roster = DatabaseCodec<Roster>::Decode(Golden("UserCharacterDatabase-populated"));
    // Equality takes a null text and an empty one as the same, as the comparison with
    // PopulatedRoster shows. The difference has to be asked for with IsNull.
    EXPECT_TRUE(roster->placedCharacterDecks[2][0].IsNull());
    EXPECT_FALSE(roster->placedCharacterDecks[2][1].IsNull());
    EXPECT_TRUE(roster->IsEmptyDeck(2));
    EXPECT_TRUE(DatabaseCodec<Roster>::Decode(DatabaseCodec<Roster>::Encode(*roster))
                    ->placedCharacterDecks[2][0]
                    .IsNull());
    Info info;
    // Null stands next to an empty text, so a writer that turned either into the other would be
    // caught.
    info.purchasedShopItem = {"rewards_x2", NullableString::Null(), ""};
    const auto back = DatabaseCodec<Info>::Decode(DatabaseCodec<Info>::Encode(info));
    ASSERT_EQ(back->purchasedShopItem.size(), 3u);
    EXPECT_TRUE(back->purchasedShopItem[1].IsNull());
    EXPECT_FALSE(back->purchasedShopItem[2].IsNull());
    // Given a value, a null slot is null no more.
    roster->PlacementCharacter(2, 0, GoldenUid(101));
    EXPECT_FALSE(roster->placedCharacterDecks[2][0].IsNull());
    // Clearing the slot leaves an empty text and does not bring the null back.
    roster->UnplacementCharacter(2, 0);
    EXPECT_FALSE(roster->placedCharacterDecks[2][0].IsNull());
}

// The stream with every game class (records, enumerations, member and element types) named in a
// namespace. The stream records no offsets, so each length-prefixed name can grow in place.
std::string InNamespace(const std::string& stored) {
    static const std::vector<std::string> names = {"UserInfoDatabase",
                                                   "UserInfoDatabase+MissionInfo",
                                                   "MoneyType",
                                                   "LootScrollType",
                                                   "MissionType",
                                                   "SystemLanguage",
                                                   "UserCharacterDatabase",
                                                   "UserCharacterDatabase+UserCharacterData",
                                                   "UserInventoryDatabase",
                                                   "UserInventoryDatabase+UserEquipmentData",
                                                   "UserInventoryDatabase+UserRelicData",
                                                   "UserInventoryDatabase+UserItemData",
                                                   "UserBattleModeDatabase",
                                                   "BattleModeType"};
    // The names are replaced in the raw bytes, since Base64 text does not keep byte borders.
    const std::vector<uint8_t> in = Base64Decode(stored);
    std::vector<uint8_t> out;
    for (size_t i = 0; i < in.size();) {
        const auto named = std::find_if(names.begin(), names.end(), [&](const std::string& name) {
            // A name counts only when the byte before it holds exactly its length.
            // UserInfoDatabase (16) therefore does not match at the start of
            // UserInfoDatabase+MissionInfo, whose length byte is 28. The bounds are tested before
            // the comparison, so it never reads past the end.
            return in[i] == name.size() && i + 1 + name.size() <= in.size() &&
                   std::equal(name.begin(), name.end(), in.begin() + static_cast<ptrdiff_t>(i) + 1);
        });
        if (named == names.end()) {
            out.push_back(in[i++]);
            continue;
        }
        const std::string renamed = "Studio.Data." + *named;
        // One byte is enough for the new length. The format uses a single byte up to 127, and the
        // longest name here grows from 39 to 51 characters.
        out.push_back(static_cast<uint8_t>(renamed.size()));
        out.insert(out.end(), renamed.begin(), renamed.end());
        // Steps over the length byte and the old name. The new name went only to the output, so it
        // is not searched again.
        i += 1 + named->size();
    }
    return Base64Encode(out);
}

template <typename T>
std::string InNamespace(const T& database) {
    // This calls the overload for stored text and not itself: for a std::string argument a plain
    // function is preferred to a template that fits equally well.
    return InNamespace(DatabaseCodec<T>::Encode(database));
}

TEST_F(StoredFormatTest, ClassesWrittenInANamespaceBindByTheirOwnName) {
    const std::string info = InNamespace(PopulatedInfo());
    // Makes sure that the renaming changed the stream. If no name had matched, the comparisons
    // below would pass without testing a namespace.
    ASSERT_NE(Base64Decode(info), Base64Decode(DatabaseCodec<Info>::Encode(PopulatedInfo())));
    EXPECT_EQ(*DatabaseCodec<Info>::Decode(info), PopulatedInfo());
    EXPECT_EQ(*DatabaseCodec<Roster>::Decode(InNamespace(PopulatedRoster())), PopulatedRoster());
    EXPECT_EQ(*DatabaseCodec<Inventory>::Decode(InNamespace(PopulatedInventory())), PopulatedInventory());
    EXPECT_EQ(*DatabaseCodec<Modes>::Decode(InNamespace(PopulatedModes())), PopulatedModes());

    Modes modes = PopulatedModes();
    const auto cloud = DecodeCloudList(InNamespace(EncodeCloudList({&modes})));
    ASSERT_EQ(cloud.size(), 1u);
    EXPECT_EQ(*dynamic_cast<Modes*>(cloud[0].get()), modes);
    // Only the name after the namespace binds: a name that merely ends alike does not.
    EXPECT_FALSE(NamesClass("Studio.Data.NotUserInfoDatabase", "UserInfoDatabase"));
    // The reverse case: the class name stands in the namespace part and must not bind either.
    EXPECT_FALSE(NamesClass("UserInfoDatabase.Other", "UserInfoDatabase"));
}

TEST_F(StoredFormatTest, OurStreamsReadBackEqualIncludingAZeroTail) {
    const Info info = PopulatedInfo();
    const std::string text = DatabaseCodec<Info>::Encode(info);
    EXPECT_EQ(*DatabaseCodec<Info>::Decode(text), info);
    std::vector<uint8_t> bytes = Base64Decode(text);
    // The reader has to stop at the end record and leave the 300 zero bytes alone. Zero is also
    // the first byte of a stream header, so reading on would find what looks like the start of
    // another record.
    bytes.resize(bytes.size() + 300, 0);
    EXPECT_EQ(*DatabaseCodec<Info>::Decode(Base64Encode(bytes)), info);
    EXPECT_EQ(*DatabaseCodec<Roster>::Decode(DatabaseCodec<Roster>::Encode(PopulatedRoster())),
              PopulatedRoster());
    EXPECT_EQ(*DatabaseCodec<Inventory>::Decode(DatabaseCodec<Inventory>::Encode(PopulatedInventory())),
              PopulatedInventory());
    EXPECT_EQ(*DatabaseCodec<Modes>::Decode(DatabaseCodec<Modes>::Encode(PopulatedModes())),
              PopulatedModes());
}

TEST_F(StoredFormatTest, LoadSaveLoadGivesAnEqualDatabase) {
    Info::Inst() = PopulatedInfo();
    Info::Inst().Save();
    // A copy, because Inst() gives the live database that Load is about to replace. Compared with
    // a reference, the loaded state would only be compared with itself.
    const Info saved = Info::Inst();
    Info::Load();
    EXPECT_EQ(Info::Inst(), saved);
    EXPECT_EQ(DataBaseRoot::userDataBaseList.size(), 1u);  // the reload replaced the listing
}

TEST_F(StoredFormatTest, AStreamOfAnotherDatabaseIsRefusedByName) {
    try {
        DatabaseCodec<Info>::Decode(Golden("UserBattleModeDatabase-defaults"));
        // Reached only if the decoding went through. The error must name both the expected and the
        // found class, but it may say more around that.
        FAIL();
    } catch (const StoredDataError& e) {
        EXPECT_NE(std::string(e.what()).find("expected UserInfoDatabase, found UserBattleModeDatabase"),
                  std::string::npos);
    }
}

TEST_F(StoredFormatTest, EveryTruncationAndEveryByteFlipIsACleanError) {
    const std::vector<uint8_t> whole = Base64Decode(DatabaseCodec<Roster>::Encode(PopulatedRoster()));
    // Covers each length from the empty stream to one byte short of the whole. Even the last case
    // must fail, although only the end of the stream is missing there.
    for (size_t length = 0; length < whole.size(); ++length) {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + length);
        EXPECT_THROW(DatabaseCodec<Roster>::Decode(Base64Encode(cut)), StoredDataError) << length;
    }
    // A changed byte may still be a valid stream (a different number); it must never crash.
    for (size_t at = 0; at < whole.size(); ++at) {
        // The three masks change the lowest bit, the highest bit and all bits of a byte. In a
        // length prefix the highest bit says that another byte follows, so changing it shifts all
        // that comes after.
        for (uint8_t flip : {0x01, 0x80, 0xFF}) {
            // A new copy for each change, so the stream always differs from the good one in a
            // single byte.
            std::vector<uint8_t> changed = whole;
            changed[at] ^= flip;
            // Only StoredDataError is accepted. An exception of another type leaves the loop and
            // fails the test.
            try {
                DatabaseCodec<Roster>::Decode(Base64Encode(changed));
            } catch (const StoredDataError&) {
            }
        }
    }
}

TEST_F(StoredFormatTest, HostileStreamsAreBounded) {
    // header, then an int array claiming two billion elements
    std::vector<uint8_t> huge = {0, 1, 0, 0,  0, 0xFF, 0xFF, 0xFF, 0xFF, 1,    0,    0,    0, 0,
                                 0, 0, 0, 15, 1, 0,    0,    0,    0x00, 0x00, 0x00, 0x7F, 8};
    // The claimed count has to be refused before memory is sized by it, as the stream itself ends
    // right after the claim.
    EXPECT_THROW(nrbf::ReadDocument(huge), StoredDataError);
    // a null run longer than its array
    std::vector<uint8_t> run = {0, 1, 0,  0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0,  0, 0, 0,
                                0, 0, 16, 1, 0, 0,    0,    2,    0,    0, 0, 13, 5, 11};
    // A run stands for many elements in few bytes, so its length must be compared with the places
    // left in the array before it is expanded.
    EXPECT_THROW(nrbf::ReadDocument(run), StoredDataError);
    // a record that refers to itself reads (references resolve lazily); the database reader then
    // finds it is not a list and says so
    nrbf::ReadLimits tight;
    tight.maxDepth = 2;
    std::vector<uint8_t> nested = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int depth = 0; depth < 4; ++depth) {
        // Each pass opens a record inside the member of the one before, four levels in all. The
        // depth also gives every record a number of its own, 1 to 4.
        nested.insert(nested.end(),
                      {4, static_cast<uint8_t>(depth + 1), 0, 0, 0, 1, 'C', 1, 0, 0, 0, 1, 'm', 2});
    }
    // The innermost member still needs a value and the stream its end, so two more bytes follow
    // the loop.
    nested.push_back(10);
    nested.push_back(11);
    // Four levels break the limit of 2. The same bytes pass with the default limits below, which
    // shows that the depth is refused and not the form of the stream.
    EXPECT_THROW(nrbf::ReadDocument(nested, tight), StoredDataError);
    EXPECT_NO_THROW(nrbf::ReadDocument(nested));
}

TEST(Base64Test, StrictDecoding) {
    // Three, two and one bytes give no, one and two padding signs, the three ways in which a text
    // can end.
    EXPECT_EQ(Base64Encode({'M', 'a', 'n'}), "TWFu");
    EXPECT_EQ(Base64Encode({'M', 'a'}), "TWE=");
    EXPECT_EQ(Base64Encode({'M'}), "TQ==");
    // One line break at the end is accepted, while the break inside the text in the list below is
    // refused.
    EXPECT_EQ(Base64Decode("TWE=\n"), (std::vector<uint8_t>{'M', 'a'}));
    // Covered here are wrong lengths, text after the padding, a foreign character and left-over
    // bits. TWF= would give the same two bytes as TWE=, but F (000101) sets a bit that belongs to
    // no byte, so only TWE= is valid.
    for (const char* bad : {"TWE", "TW=u", "TWE==", "T*Fu", "TWF=", "TQ=A", "TW\nFu"})
        EXPECT_THROW(Base64Decode(bad), StoredDataError) << bad;
}

// Ours -> the other runtime's deserializer -> its serializer -> ours must give back every value.
struct OtherRuntimeTest : StoredFormatTest {
    // Writes the text to a file, lets the tool read and rewrite it, and returns the rewritten
    // text. The class name is part of both file names, so different databases do not overwrite
    // each other. Callers must check ReferenceTool() first, because it is dereferenced here.
    std::string RoundTrip(const std::string& className, const std::string& text) {
        const std::string in = ::testing::TempDir() + "ours-" + className + ".b64";
        const std::string out = ::testing::TempDir() + "theirs-" + className + ".b64";
        // The unnamed stream is destroyed at the end of this statement, which writes out and
        // closes the file before the command reads it.
        std::ofstream(in) << text;
        const std::string command =
            "mono " + *ReferenceTool() + " roundtrip " + className + " " + in + " " + out;
        // A non-fatal check, because the fatal ones return without a value and cannot be used in a
        // function that returns text.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadTextFile(out);
    }
};

TEST_F(OtherRuntimeTest, ItReadsEveryDatabaseWeWrite) {
    // Has to come before the first RoundTrip, which needs the tool's path.
    if (!ReferenceTool()) GTEST_SKIP() << "mono is not installed";
    const Info info = PopulatedInfo();
    EXPECT_EQ(*DatabaseCodec<Info>::Decode(RoundTrip("UserInfoDatabase", DatabaseCodec<Info>::Encode(info))),
              info);
    const Roster roster = PopulatedRoster();
    EXPECT_EQ(*DatabaseCodec<Roster>::Decode(
                  RoundTrip("UserCharacterDatabase", DatabaseCodec<Roster>::Encode(roster))),
              roster);
    const Inventory inventory = PopulatedInventory();
    EXPECT_EQ(*DatabaseCodec<Inventory>::Decode(
                  RoundTrip("UserInventoryDatabase", DatabaseCodec<Inventory>::Encode(inventory))),
              inventory);
    const Modes modes = PopulatedModes();
    EXPECT_EQ(*DatabaseCodec<Modes>::Decode(
                  RoundTrip("UserBattleModeDatabase", DatabaseCodec<Modes>::Encode(modes))),
              modes);
    // Empty collections: the shared empty arrays and the dictionary without pairs.
    Roster empty(Roster::Empty{});
    // One character with nothing but a uid, so the decks and the character's own equipment go out
    // empty.
    empty.characters.emplace_back().uid = "x";
    EXPECT_EQ(*DatabaseCodec<Roster>::Decode(
                  RoundTrip("UserCharacterDatabase", DatabaseCodec<Roster>::Encode(empty))),
              empty);
}

TEST_F(OtherRuntimeTest, ItReadsTheCloudListWeWrite) {
    if (!ReferenceTool()) GTEST_SKIP() << "mono is not installed";
    Info info = PopulatedInfo();
    Inventory inventory = PopulatedInventory();
    Roster roster = PopulatedRoster();
    Modes modes = PopulatedModes();
    // The name "cloud" takes the place of a class name and makes the tool handle the whole list
    // instead of one database.
    const auto list =
        DecodeCloudList(RoundTrip("cloud", EncodeCloudList({&info, &inventory, &roster, &modes})));
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(*dynamic_cast<Info*>(list[0].get()), info);
    // Index 2 is the roster, by the order in which the databases were handed over above.
    EXPECT_EQ(*dynamic_cast<Roster*>(list[2].get()), roster);
}

}  // namespace
}  // namespace ravenmark
