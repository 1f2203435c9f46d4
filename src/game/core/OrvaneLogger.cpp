#include "game/core/OrvaneLogger.h"

#include "engine/scene/Component.h"

#include <fmt/core.h>

#include <array>
#include <optional>
#include <unordered_set>

namespace fk {
namespace {

using CategoryTable = std::array<bool, static_cast<std::size_t>(LogCategory::Sequencer) + 1>;

struct Journal {
    std::deque<LogItem> logItems;
    std::vector<std::string> senders{"All"};
    /// The same names, so that no call has to search the list.
    std::unordered_set<std::string> knownSenders{"All"};
};

std::optional<CategoryTable> categoriesLogged;
std::optional<Journal> journal;

std::string_view NameOf(LogTarget target) {
    if (const auto* component = target.As<const Component>())
        return component->name();
    if (const auto* object = target.As<const GameObject>())
        return object->name;
    if (const auto* transform = target.As<const Transform>())
        return transform->gameObject().name;
    return "No target";
}

void Write(LogType type, std::string_view message, LogCategory category, LogTarget target, bool forced) {
    if (forced || OrvaneLogger::ShouldLogCategory(category))
        console::Write(type, message);
    OrvaneLogger::AddToLog(message, category, type, target);
}

} // namespace

LogItem::LogItem(std::string_view message, LogType type, LogCategory category, LogTarget target, DateTime time)
    : message(message), logType(type), logCategory(category), target(target), targetName(NameOf(target)), time(time) {}

std::string LogItem::timeStamp() const {
    return time.TimeOfDayText();
}

std::string LogItem::ToString() const {
    return fmt::format("{}:{}:{}", timeStamp(), targetName, message);
}

void OrvaneLogger::Log(std::string_view message, LogCategory category, LogTarget target, bool forceLogInConsole) {
    Write(LogType::Log, message, category, target, forceLogInConsole);
}

void OrvaneLogger::LogWarning(std::string_view message, LogCategory category, LogTarget target,
                              bool forceLogInConsole) {
    Write(LogType::Warning, message, category, target, forceLogInConsole);
}

void OrvaneLogger::LogError(std::string_view message, LogCategory category, LogTarget target, bool forceLogInConsole) {
    Write(LogType::Error, message, category, target, forceLogInConsole);
}

void OrvaneLogger::AddToLog(std::string_view message, LogCategory category, LogType type, LogTarget target) {
    if (!journal)
        ClearAllLogItems();
    const LogItem& item = journal->logItems.emplace_back(message, type, category, target, DateTime::Now());
    if (journal->knownSenders.insert(item.targetName).second)
        journal->senders.push_back(item.targetName);
    if (journal->logItems.size() > maxLogItems)
        journal->logItems.pop_front();
}

bool OrvaneLogger::ShouldLogCategory(LogCategory category) {
    if (categoriesLogged)
        return (*categoriesLogged)[static_cast<std::size_t>(category)];
    console::Warning("Problem with logger");
    return true;
}

void OrvaneLogger::SetLogCategory(LogCategory category, bool value) {
    if (!categoriesLogged)
        categoriesLogged = CategoryTable{};
    (*categoriesLogged)[static_cast<std::size_t>(category)] = value;
}

void OrvaneLogger::LoadEditorPrefs() {
    categoriesLogged.emplace().fill(true);
}

void OrvaneLogger::ClearAllLogItems() {
    journal.emplace();
}

void OrvaneLogger::OnSceneChangeInPlay() {
    LoadEditorPrefs();
    ClearAllLogItems();
}

void OrvaneLogger::Reset() {
    categoriesLogged.reset();
    journal.reset();
}

bool OrvaneLogger::HasLogItems() {
    return journal.has_value();
}

const std::deque<LogItem>* OrvaneLogger::GetAllLogItems() {
    return journal ? &journal->logItems : nullptr;
}

const std::vector<std::string>* OrvaneLogger::GetAllSenders() {
    return journal ? &journal->senders : nullptr;
}

} // namespace fk
