#pragma once

#include "support/driver/GameDriver.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace fk {

/// Watches a game for what must hold however it is played: no error in the log, no negative balance, and no stopped
/// time without a way to restart it. It also notes which screens came up. It takes over the console while it lives.
class Referee {
public:
    /// Each fault, with the frame in which it first showed.
    std::map<std::string, std::int64_t> faults;
    /// How often each screen came up.
    std::map<std::string, int> screens;
    /// An error that contains one of these is no fault. A cheat says so when it turns a request down.
    std::vector<std::string> excusedErrors{"is not a valid number", "is negative", "Wrong game phase"};
    int errorsExcused = 0;

    explicit Referee(GameDriver& game);
    ~Referee();
    Referee(const Referee&) = delete;

    void CheckFrame();

private:
    void CheckError(const std::string& error);
    void CheckBalances();
    void CheckTime();
    void CheckPicture();
    void NoteScreens();
    void Fault(std::string what) { faults.emplace(std::move(what), frame); }

    GameDriver& game;
    std::int64_t frame = 0;
    int framesStopped = 0;
    int framesStranded = 0;
    std::set<std::string> showing;
};

} // namespace fk
