#include "engine/storage/Files.h"
#include "game/progress/SaveJSON.h"
#include "support/players/RandomPlayer.h"
#include "support/players/Referee.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

namespace fk {
namespace {

/// While it lives, a write fails after its first few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit tight{.rlim_cur = 16, .rlim_max = usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }

    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, the folders can only be read. Root may write anywhere, so it acts as another user meanwhile.
class ReadOnlyFolders {
public:
    explicit ReadOnlyFolders(std::vector<std::string> paths) : paths(std::move(paths)) {
        constexpr uid_t nobody = 65534;
        SetMode(0555);
        EXPECT_EQ(seteuid(getuid() == 0 ? nobody : getuid()), 0);
    }

    ~ReadOnlyFolders() {
        EXPECT_EQ(seteuid(getuid()), 0);
        SetMode(0700);
    }

private:
    void SetMode(mode_t mode) const {
        for (const std::string& path : paths)
            EXPECT_EQ(chmod(path.c_str(), mode), 0);
    }

    std::vector<std::string> paths;
};

/// A short stretch of what tools/abuse does at length.
class RandomPlayTest : public testing::Test {
protected:
    RandomPlayer Start(std::uint64_t seed, bool cheats = true) {
        game.Start({.seed = seed});
        return RandomPlayer(game, {.seed = seed, .cheats = cheats, .afterFrame = [this] { referee.CheckFrame(); }});
    }

    /// Any change to the game sends a seed down another path, so the limit is far above what it usually takes.
    bool ReachesAWave(RandomPlayer& player) {
        referee.screens.clear();
        for (int stretch = 0; stretch < 200 && !referee.screens.contains("Phase Battle"); ++stretch)
            player.Play(500);
        return referee.screens.contains("Phase Battle");
    }

    void TearDown() override { EXPECT_THAT(referee.faults, testing::IsEmpty()); }

    GameDriver game;
    Referee referee{game};
};

TEST_F(RandomPlayTest, ANewcomerBreaksNothing) {
    RandomPlayer player = Start(/*seed=*/1);
    EXPECT_TRUE(ReachesAWave(player));
    player.Play(8000);
}

TEST_F(RandomPlayTest, AVeteranBreaksNothing) {
    RandomPlayer player = Start(/*seed=*/2);
    player.SkipAhead();
    EXPECT_TRUE(ReachesAWave(player));
    player.Play(8000);
}

TEST_F(RandomPlayTest, PlayGoesOnWhereNothingCanBeSavedAndTheOldSaveIsIntact) {
    RandomPlayer player = Start(/*seed=*/3, /*cheats=*/false);
    player.SkipAhead();
    const std::string folder = fmt::format("{}/{}", game.DataFolder(), SaveJSON::saveFolderPath);
    const std::string file = fmt::format("{}/{}", folder, SaveJSON::fileName);
    const std::string save = files::Read(file);
    referee.excusedErrors = {"Cannot write"};

    // Failures are reported only once the obstacle is gone, as the test's own output may be a file too.
    const auto playPast = [&](const auto& /*obstacle*/) {
        referee.errorsExcused = 0;
        game.Restart();
        return ReachesAWave(player) && referee.errorsExcused > 0;
    };
    const bool playedWhenFull = playPast(FullDisk());
    const bool playedWhenReadOnly = playPast(ReadOnlyFolders({game.DataFolder(), folder}));

    EXPECT_TRUE(playedWhenFull);
    EXPECT_TRUE(playedWhenReadOnly);
    EXPECT_EQ(files::Read(file), save);
}

} // namespace
} // namespace fk
