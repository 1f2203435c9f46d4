#pragma once

#include "engine/core/Console.h"
#include "engine/core/Ref.h"
#include "engine/platform/DateTime.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

enum class LogCategory { Battle, Minion, UI, System, Testing, Sequencer };

/// The object or component that a line is about.
using LogTarget = Ref<const Object>;

/// One call to the logger.
struct LogItem {
    LogItem(std::string_view message, LogType type, LogCategory category, LogTarget target, DateTime time);

    std::string message;
    LogType logType;
    LogCategory logCategory;
    LogTarget target;
    std::string targetName;
    DateTime time;

    /// "HH:mm:ss" on the local clock. Made on demand, since hardly any entry is ever read.
    std::string timeStamp() const;
    std::string ToString() const;
};

/// The category logger: `OrvaneLogger::Log("Waiting", LogCategory::Minion, this)`. A line reaches the console when its
/// category is on or the caller forces it, and is kept as an entry either way. Cheap enough to call on every frame.
class OrvaneLogger {
public:
    /// Older entries are dropped.
    static constexpr std::size_t maxLogItems = 50'000;

    static inline bool forceLogEverything = false;

    static void Log(std::string_view message, LogCategory category, LogTarget target = {},
                    bool forceLogInConsole = false);
    static void LogWarning(std::string_view message, LogCategory category, LogTarget target = {},
                           bool forceLogInConsole = false);
    static void LogError(std::string_view message, LogCategory category, LogTarget target = {},
                         bool forceLogInConsole = false);
    static void AddToLog(std::string_view message, LogCategory category, LogType type, LogTarget target);

    static bool ShouldLogCategory(LogCategory category);
    static void SetLogCategory(LogCategory category, bool value);
    /// Turns every category on.
    static void LoadEditorPrefs();
    static void ClearAllLogItems();
    static void OnSceneChangeInPlay();
    /// Back to how the process started, with no categories and no lists.
    static void Reset();

    static bool HasLogItems();
    // The live lists, oldest first; null before the first entry or scene.
    static const std::deque<LogItem>* GetAllLogItems();
    static const std::vector<std::string>* GetAllSenders();
};

} // namespace fk
