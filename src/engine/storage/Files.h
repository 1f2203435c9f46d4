#pragma once

#include <string>
#include <string_view>

/// Whole files, by full path. What fails throws a `std::system_error` that names the path and the reason.
namespace fk::files {

/// Where the player's data is kept, with no slash at the end.
const std::string& DataFolder();

bool Exists(const std::string& path);
/// Fails for a file of more than `maxBytes`, without reading all of it, and for anything but a regular file (or a link
/// to one), without waiting on it.
std::string Read(const std::string& path, std::size_t maxBytes = std::string::npos);
/// Replaces the file in one step, once the new bytes are safely on the disk: a crash or a failure at any point leaves
/// the old file or the new one, whole. A link stays a link, and the file it leads to is replaced. It does not create
/// the folder.
void Write(const std::string& path, std::string_view bytes);
/// Where `Write` drafts the new bytes: a name of this process's own, beside the file.
std::string DraftOf(const std::string& path);
/// Removes the drafts of `path` that copies killed mid-write left behind: regular files named as `DraftOf` names them,
/// for any process. Only for a copy that no other can be writing beside. What cannot be removed stays.
void ClearDrafts(const std::string& path);
/// Does nothing when there is no such file.
void Delete(const std::string& path);
/// Moves a file, over any that has the new name.
void Rename(const std::string& path, const std::string& newPath);
/// With its parents, unless it is there already.
void CreateFolder(const std::string& path);

// For the engine.
void SetDataFolder(std::string path);

} // namespace fk::files
