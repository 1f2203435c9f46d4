#include "game/progress/SaveJSON.h"

#include "engine/core/Console.h"
#include "engine/storage/Files.h"
#include "game/progress/SaveFormat.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
/// A real save is a few kilobytes. One far larger is not ours, and could take minutes to parse.
constexpr std::size_t maxFileSize = 128 * 1024;

std::string FolderPath() {
    return fmt::format("{}/{}", files::DataFolder(), SaveJSON::saveFolderPath);
}

std::string FilePath() {
    return fmt::format("{}/{}", FolderPath(), SaveJSON::fileName);
}

std::string ReadText(const std::string& path) {
    std::string text = files::Read(path, maxFileSize);
    if (text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());
    return text;
}

SerializableSaveData ReadOrStartFresh(const std::string& path) {
    if (!files::Exists(path)) {
        console::Warning("File not found: " + path);
        return {};
    }
    try {
        return SaveFromJson(ReadText(path));
    } catch (const std::exception& failure) {
        console::Error(fmt::format("Failed to load save json : {}", failure.what()));
        // Moved and not copied, which works on a full disk and for a file of any size.
        Guarded([&] { files::Rename(path, path + ".bad"); });
        return {};
    }
}

} // namespace

void SaveJSON::CreateInitialSave() const {
    files::CreateFolder(FolderPath());
    // A file that is there may hold progress, which must last until its replacement is safely written.
    if (!files::Exists(FilePath()))
        files::Write(FilePath(), "");
}

void SaveJSON::Save(const SerializableSaveData& data) const {
    files::Write(FilePath(), std::string(byteOrderMark) + SaveToJson(data));
}

SerializableSaveData SaveJSON::LoadSave() const {
    SerializableSaveData data = ReadOrStartFresh(FilePath());
    data.Init();
    return data;
}

void SaveJSON::DeleteSave() const {
    files::Delete(FilePath());
}

std::string SaveJSON::GetFullJsonString() const {
    return files::Exists(FilePath()) ? ReadText(FilePath()) : "";
}

} // namespace fk
