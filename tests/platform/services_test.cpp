/*
 * Tests the small platform services one by one: preferences kept in a file, random numbers, dates,
 * identifiers and resource loading. The file tests work in a temporary folder of their own and
 * reopen the store with a new object to see what really reached the disk. A preference store finds
 * out while it is constructed whether it can read and write, and reports that through its storage
 * state and through each commit. The other tests compare results with fixed values or ranges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "platform/DateTime.h"
#include "platform/Guid.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Resources.h"

namespace ravenmark {
namespace {

namespace fs = std::filesystem;

// The process id and the test name keep runs side by side from sharing a folder. It must be
// created inside a running test, because outside one GoogleTest has no current test info. The
// destructor also clears the folder when a fatal assertion leaves the test early.
struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("ravenmark-test-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

TEST(FilePreferencesTest, CommitRoundTripsAndAnInterruptedCommitKeepsTheOldData) {
    TempDir dir;
    const std::string file = (dir.path / "prefs.json").string();
    {
        FilePreferences prefs(file);
        prefs.SetString("UserInfoDatabase", "AAEAAAD/////");
        ASSERT_TRUE(prefs.Commit());
    }
    // A crash mid-commit leaves a half-written temporary file beside the store.
    std::ofstream(file + ".tmp") << "{\"UserInfoDatabase\": \"trunc";
    FilePreferences reread(file);
    EXPECT_EQ(reread.GetString("UserInfoDatabase"), "AAEAAAD/////");
    // The broken temporary file is not read as the store, and it does not count as a load error
    // either.
    EXPECT_TRUE(reread.loadError().empty());
}

// A file that cannot be opened gives an empty string, so comparing with a known text also proves
// that the file exists.
std::string FileText(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FilePreferencesTest, EveryUnreadableFileIsKeptAsideUnderANameNoEarlierCopyHas) {
    TempDir dir;
    const std::string file = (dir.path / "prefs.json").string();
    // The third text is valid JSON but an array, so being parseable is not enough: the store must
    // be an object.
    for (const char* text : {"first damage", "second damage", "[\"third\"]"}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the store opens the file.
        std::ofstream(file) << text;
        FilePreferences prefs(file);
        EXPECT_TRUE(prefs.All().empty());
        EXPECT_NE(prefs.storage().unreadable.find(file), std::string::npos);
        EXPECT_TRUE(prefs.storage().cannotSave.empty());
        // The damaged file has been moved away, which frees the name for the next round. The first
        // copy gets the plain suffix and later ones a number starting at 2.
        EXPECT_FALSE(fs::exists(file));
    }
    EXPECT_EQ(FileText(file + ".unreadable"), "first damage");
    EXPECT_EQ(FileText(file + ".unreadable.2"), "second damage");
    EXPECT_EQ(FileText(file + ".unreadable.3"), "[\"third\"]");
    // A file that is simply absent is neither unreadable nor a reason to refuse saving.
    FilePreferences fresh(file);
    EXPECT_TRUE(fresh.storage().unreadable.empty());
    fresh.SetString("k", "v");
    EXPECT_TRUE(fresh.Commit());
}

// Each place the store cannot be written plays from memory: the reason is known at once,
// every commit fails with it, and nothing on disk changes.
TEST(FilePreferencesTest, AStoreThatCannotBeWrittenFailsEveryCommitAndTouchesNothing) {
    TempDir dir;
    std::ofstream(dir.path / "plain-file") << "x";               // a file where the data folder should be
    fs::create_directories(dir.path / "folder" / "prefs.json");  // a folder where the file should be
    const struct {
        const char* what;
        fs::path file;
        const char* reason;
    } cases[] = {
        {"the data home is a file", dir.path / "plain-file" / "ravenmark" / "prefs.json",
         "cannot create the data folder"},
        {"the store is a folder", dir.path / "folder" / "prefs.json", "cannot be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FilePreferences prefs(c.file.string());
        EXPECT_NE(prefs.storage().cannotSave.find(c.reason), std::string::npos) << prefs.storage().cannotSave;
        prefs.SetString("k", "v");
        // Values set in memory can be read back even though no commit will succeed.
        EXPECT_EQ(prefs.GetString("k"), "v");
        const CommitResult result = prefs.Commit();
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, prefs.storage().cannotSave);
        EXPECT_EQ(prefs.commitCount(), 0);
    }
    // The obstacles themselves must survive: the plain file keeps its text, and the folder that
    // sits in the store's place stays empty.
    EXPECT_EQ(FileText(dir.path / "plain-file"), "x");
    EXPECT_TRUE(fs::is_empty(dir.path / "folder" / "prefs.json"));
}

// Permissions do not bind the super-user, so this one runs only for an ordinary user.
TEST(FilePreferencesTest, AnExistingSaveInAFolderThatCannotBeWrittenIsReadAndKept) {
    if (::geteuid() == 0) GTEST_SKIP() << "the super-user writes into read-only folders";
    TempDir dir;
    const std::string file = (dir.path / "prefs.json").string();
    {
        FilePreferences prefs(file);
        prefs.SetString("UserInfoDatabase", "kept");
        ASSERT_TRUE(prefs.Commit());
    }
    const std::string before = FileText(file);
    // Without the write permission files in the folder can still be opened, but none can be
    // created or renamed there.
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec);
    {
        FilePreferences prefs(file);
        EXPECT_EQ(prefs.GetString("UserInfoDatabase"), "kept");
        EXPECT_NE(prefs.storage().cannotSave.find("cannot be written"), std::string::npos);
        prefs.SetString("UserInfoDatabase", "changed");
        EXPECT_FALSE(prefs.Commit());
    }
    // Write permission has to return before the folder's destructor runs, because deleting the
    // file needs it.
    fs::permissions(dir.path, fs::perms::owner_all);
    EXPECT_EQ(FileText(file), before);
}

TEST(RandomTest, RangesKeepTheirEndsAndScriptsAreExact) {
    SeededRandom random(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range excludes its upper end, so 3 must not appear, while the float range
        // below may return both ends.
        const int v = random.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        sawLow |= v == 0;
        const float f = random.Range(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow);
    // An empty integer range returns its lower end.
    EXPECT_EQ(random.Range(5, 5), 5);
    SeededRandom a(7), b(7);
    EXPECT_EQ(a.NextUInt(), b.NextUInt());

    ScriptedRandom scripted;
    // Queued values are handed out in order, one for each call. The float 100 passes unchanged
    // because the upper end of a float range is allowed.
    scripted.PushInt(2).PushFloat(100.0f).PushInt(9);
    EXPECT_EQ(scripted.Range(0, 5), 2);
    EXPECT_EQ(scripted.Range(0.0f, 100.0f), 100.0f);
    EXPECT_EQ(scripted.Range(0, 5), 4);  // clamped into [0, 5)
}

TEST(DateTimeTest, TicksAndKindMatchTheStoredForm) {
    const DateTime epoch = DateTime::FromCivil(1, 1, 1, 0, 0, 0, DateTimeKind::Unspecified);
    EXPECT_EQ(epoch.ticks, 0);
    const DateTime t = DateTime::FromCivil(2026, 12, 23, 10, 30, 0);
    EXPECT_EQ(t.ticks, 639336186000000000LL);
    // The top two bits of the binary form hold the kind, and 2 means local, which is also the kind
    // FromCivil uses when none is given.
    EXPECT_EQ(t.ToBinary() >> 62, 2u);
    EXPECT_EQ(DateTime::FromBinary(t.ToBinary()).ticks, t.ticks);
    EXPECT_EQ(DateTime::FromBinary(t.ToBinary()).kind, DateTimeKind::Local);
    // 10:30 plus 25 hours is 11:30 on the next day, so both the day and the hour move.
    const DateTime later = t.AddHours(25);
    EXPECT_EQ(later.Day(), 24);
    EXPECT_EQ(later.Hour(), 11);
    EXPECT_LT(t, later);
}

TEST(GuidTest, TextFormIsLowercase8_4_4_4_12) {
    GuidSource guids(3);
    const std::string g = guids.NewGuid();
    // The fixed 4 and the digit from 8, 9, a or b are the version and variant marks of a random
    // GUID.
    EXPECT_TRUE(std::regex_match(
        g, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << g;
    EXPECT_NE(g, guids.NewGuid());
}

TEST(ResourcesTest, MissingResourceNamesItsPath) {
    TempDir dir;
    fs::create_directories(dir.path / "GameData" / "Item");
    // Written in reverse order, so finding the text of a.json first shows that LoadAll sorts by
    // name.
    std::ofstream(dir.path / "GameData" / "Item" / "b.json") << "{}";
    std::ofstream(dir.path / "GameData" / "Item" / "a.json") << "[]";
    Resources resources(dir.path.string());
    auto all = resources.LoadAll("GameData/Item");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].text, "[]");
    try {
        resources.LoadText("GameData/Nope");
        // Reached only if nothing was thrown, which must fail the test.
        FAIL();
    } catch (const ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("GameData/Nope"), std::string::npos);
    }
    // A path that climbs above the resource root ends in the same error type as a missing
    // resource.
    EXPECT_THROW(resources.LoadText("../etc/passwd"), ResourceError);
}

}  // namespace
}  // namespace ravenmark
