#include "engine/storage/Files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace fk::files {
namespace {

std::string dataFolder;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

[[noreturn]] void Fail(const char* action, const std::string& path) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("Cannot ") + action + " " + path);
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        Fail("write", path);
}

bool AlreadyHolds(const std::string& path, std::string_view bytes) {
    try {
        return std::filesystem::file_size(path) == bytes.size() && Read(path) == bytes;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace

const std::string& DataFolder() {
    return dataFolder;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::string Read(const std::string& path, std::size_t maxBytes) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file)
        Fail("read", path);
    std::string bytes;
    std::array<char, 1 << 14> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        bytes.append(block.data(), count);
        if (bytes.size() > maxBytes)
            throw std::system_error(std::make_error_code(std::errc::file_too_large), "Cannot read " + path);
    }
    if (std::ferror(file.get()))
        Fail("read", path);
    return bytes;
}

void Write(const std::string& path, std::string_view bytes) {
    // Every scene saves as it starts, mostly with nothing new, and waiting for the disk would be most of its load.
    if (AlreadyHolds(path, bytes))
        return;
    const std::string draft = path + ".tmp";
    try {
        WriteAndSync(draft, bytes);
        Rename(draft, path);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
}

void Delete(const std::string& path) {
    if (std::remove(path.c_str()) != 0 && errno != ENOENT)
        Fail("delete", path);
}

void Rename(const std::string& path, const std::string& newPath) {
    if (std::rename(path.c_str(), newPath.c_str()) != 0)
        Fail("replace", newPath);
}

void CreateFolder(const std::string& path) {
    std::error_code reason;
    std::filesystem::create_directories(path, reason);
    if (reason)
        throw std::system_error(reason, "Cannot create " + path);
}

void SetDataFolder(std::string path) {
    while (path.ends_with('/'))
        path.pop_back();
    dataFolder = std::move(path);
}

} // namespace fk::files
