/*
 * Checks file access and the preference store against a real folder on disk. Each test works below
 * `dataFolder`, either through `files::` directly or by planting a store file and calling
 * `Restart` to have the preferences read again. Changes to preferences go to memory first and
 * reach the disk during `Step`, so a test steps before it looks at the file.
 */
#include "engine/core/Console.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "support/fixtures/EngineTest.h"

#include <sys/stat.h>

#include <filesystem>

namespace fk {
namespace {

class Storage : public EngineTest {
protected:
    const std::string file = dataFolder.Path() + "/file";
    const std::string store = dataFolder.Path() + "/preferences.json";
};

TEST_F(Storage, AWriteReplacesTheWholeFile) {
    // The embedded zero byte shows that contents are not cut like a C string. The sizes run from
    // 50,004 bytes to 5 to 0, so a tail left by a longer predecessor would show.
    const std::string large = std::string(50'000, 'x') + '\0' + "end";
    for (const std::string& bytes : {large, std::string("short"), std::string()}) {
        files::Write(file, bytes);
        EXPECT_EQ(files::Read(file), bytes);
    }
    files::Delete(file);
    // Deleting a missing file has to pass quietly. The empty folder afterwards proves that no
    // draft was left either.
    files::Delete(file);
    EXPECT_TRUE(std::filesystem::is_empty(dataFolder.Path()));
    EXPECT_THROW(files::Read(file), std::system_error);
}

TEST_F(Storage, AFullDiskLeavesTheOldFileWhole) {
    files::Write(file, "old");
    // Writes to `/dev/full` fail with "no space left", so a link at the draft's path makes the
    // draft fail before the real file is touched.
    std::filesystem::create_symlink("/dev/full", files::DraftOf(file));
    EXPECT_THROW(files::Write(file, "new"), std::system_error);
    EXPECT_EQ(files::Read(file), "old");
    EXPECT_FALSE(files::Exists(files::DraftOf(file)));
}

TEST_F(Storage, OnlyARegularFileIsReadAndALinkStaysALink) {
    // Opening a pipe that has no writer would block, so the read has to refuse it rather than
    // hang.
    mkfifo(file.c_str(), 0600);
    EXPECT_THAT([&] { files::Read(file); },
                testing::ThrowsMessage<std::system_error>(testing::EndsWith(", which is not a regular file")));
    EXPECT_THROW(files::Read(dataFolder.Path()), std::system_error);

    const std::string target = dataFolder.Path() + "/elsewhere/target";
    files::CreateFolder(dataFolder.Path() + "/elsewhere");
    files::Write(target, "old");
    // Builds the chain link -> file -> elsewhere/target. Replacing either link by a regular file
    // would leave the target at "old".
    std::filesystem::create_symlink("file", dataFolder.Path() + "/link");
    std::filesystem::remove(file);
    std::filesystem::create_symlink("elsewhere/target", file);
    files::Write(dataFolder.Path() + "/link", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dataFolder.Path() + "/link") && std::filesystem::is_symlink(file));
    EXPECT_EQ(files::Read(target), "new");
}

TEST_F(Storage, PreferencesReachTheDiskByTheEndOfTheFrame) {
    preferences::SetInt("Count", -3);
    preferences::SetString("Name", "two\n\"lines\"");
    Step();
    // Reads the store back, so the checks below see what was saved rather than what was set.
    preferences::Load();
    EXPECT_EQ(preferences::GetInt("Count"), -3);
    EXPECT_EQ(preferences::GetString("Name"), "two\n\"lines\"");
    EXPECT_EQ(preferences::GetInt("Name", 7), 7);

    preferences::DeleteAll();
    Restart();
    EXPECT_EQ(preferences::GetInt("Count"), 0);
}

TEST_F(Storage, AValueOfAnotherTypeCostsOnlyItsOwnKey) {
    // 2147483648 is one more than a 32-bit int holds.
    files::Write(store,
                 R"({"HasMusic": 1, "HasSFX": [1], "Big": 2147483648, "Half": 0.5, "Name": "x", "HasHaptic": 0})");
    Restart();
    EXPECT_EQ(preferences::GetInt("HasMusic", 7), 1);
    EXPECT_EQ(preferences::GetInt("HasHaptic", 7), 0);
    EXPECT_EQ(preferences::GetString("Name"), "x");
    std::vector<std::string> warnings;
    for (std::size_t i = 0; i < console::Count(); ++i)
        warnings.push_back(console::At(i).text);
    for (const char* dropped : {"HasSFX", "Big", "Half"}) {
        EXPECT_EQ(preferences::GetInt(dropped, 7), 7);
        EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(fmt::format(R"("{}")", dropped))));
    }
    EXPECT_FALSE(files::Exists(store + ".bad"));
}

TEST_F(Storage, AnUnreadableStoreIsKeptAsideAndStartsEmpty) {
    // 100,000 nested arrays would exhaust the stack of a parser that recurses without a limit. The
    // other long text is well-formed JSON, refused although it holds a Count.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    const std::string large = R"({"Count": 1, "Pad": ")" + std::string(128 * 1024, 'x') + R"("})";
    for (const std::string damage :
         {"", R"({"Count": 1)", "[1]", "{\"Count\": 1, \"Name\": \"\xff\"}", deep.c_str(), large.c_str()}) {
        files::Write(store, damage);
        Restart();
        EXPECT_EQ(preferences::GetInt("Count"), 0) << damage.substr(0, 30);
        // From the second pass on, a ".bad" file already exists and has to be replaced by the
        // newer damage.
        EXPECT_EQ(files::Read(store + ".bad"), damage) << damage.substr(0, 30);
        EXPECT_FALSE(files::Exists(store));
    }

    mkfifo(store.c_str(), 0600);
    Restart();
    EXPECT_TRUE(std::filesystem::is_fifo(store + ".bad"));
    preferences::SetInt("Count", 2);
    Step();
    EXPECT_TRUE(std::filesystem::is_regular_file(store));
}

TEST_F(Storage, UnwritablePreferencesAreReportedOnceAndKeptInMemory) {
    // This removes a folder only if it is empty, so it has to run before anything is saved.
    std::filesystem::remove(dataFolder.Path());
    preferences::SetInt("Count", 2);
    Step(3);
    EXPECT_EQ(errors.Take("not saved"), 1);
    EXPECT_EQ(preferences::GetInt("Count"), 2);
}

} // namespace
} // namespace fk
