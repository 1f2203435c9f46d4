#pragma once

#include <string>

/// A small key-value store in the data folder. A change reaches the disk with `Flush`, or else at the end of the frame.
/// A store that cannot be read is kept as "preferences.json.bad" and starts empty; a value that is neither a whole
/// number nor a text costs only its own key. A key that holds the other type reads as missing.
namespace fk::preferences {

/// The store's file, in the data folder.
constexpr char fileName[] = "preferences.json";

int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = "");

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteAll();

/// Writes the store if it has changed. A failure is logged, and the values live on in memory.
void Flush();

// For the engine.
void Load();

} // namespace fk::preferences
