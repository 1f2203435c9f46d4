/*
 * Reads, replaces and tidies whole files, with failures thrown as exceptions that carry the path,
 * save in Exists and ClearDrafts, which swallow them. A write goes to a draft beside the target,
 * which is synced and then renamed over the target, and the folder is synced last; each step
 * relies on the one before. The data folder is the only state kept between calls.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace fk::files {
namespace {

std::string dataFolder;

struct Closer {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, Closer>;

// The error number is copied first, since building the message may change errno. Call this
// straight after the call that failed, with nothing between that could overwrite it.
[[noreturn]] void Fail(const char* action, const std::string& path) {
    const int reason = errno;
    throw std::system_error(reason, std::generic_category(), std::string("Cannot ") + action + " " + path);
}

/// A failure that no system error names: its text is told as it stands.
class PlainFailure : public std::system_error {
public:
    // Callers can still read the error code, while what() gives the text alone; the base class
    // would add the code's own message to it.
    PlainFailure(std::errc reason, const std::string& text)
        : std::system_error(std::make_error_code(reason)), text(text) {}
    const char* what() const noexcept override { return text.what(); }

private:
    std::runtime_error text;
};

/// Closes on leaving the scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor(descriptor) {}
    ~Descriptor() {
        if (descriptor >= 0)
            close(descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return descriptor; }

private:
    int descriptor;
};

/// Where a link leads, so that the file is replaced behind it and the link stays. Any other path as it is.
std::filesystem::path LinkTarget(const std::string& path) {
    constexpr int maxLinks = 40;
    std::filesystem::path target = path;
    std::error_code notALink;
    for (int links = 0; links < maxLinks && std::filesystem::is_symlink(target, notALink); ++links)
        target = target.parent_path() / std::filesystem::read_symlink(target, notALink);
    return target;
}

/// So that a power cut cannot bring back the file that a rename replaced.
void SyncFolder(const std::string& folder) {
    const Descriptor handle(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.get() < 0 || fsync(handle.get()) != 0)
        Fail("sync", folder);
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    // Empty content skips fwrite, which returns 0 for an item of no size and would look like a
    // failure.
    const bool written = file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1);
    // The flush has to come before the sync: it hands the stream's buffer to the system, and only
    // what the system holds can be synced to the disk.
    if (!written || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0)
        Fail("write", path);
}

// The size is compared first, so a file of another length is not read at all. A file that is
// missing or cannot be read counts as different, and the write goes ahead.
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
    // Without blocking, as a named pipe would wait for a writer that never comes.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    // Asks the open descriptor, not the path, so the answer is about the very file that is read
    // below.
    if (file.get() < 0 || fstat(file.get(), &status) != 0)
        Fail("read", path);
    if (!S_ISREG(status.st_mode))
        throw PlainFailure(std::errc::invalid_argument, "Cannot read " + path + ", which is not a regular file");
    std::string bytes;
    std::array<char, 1 << 14> block;
    while (true) {
        const ssize_t count = read(file.get(), block.data(), block.size());
        if (count < 0)
            Fail("read", path);
        if (count == 0)
            return bytes;
        bytes.append(block.data(), count);
        // Checked after each block, so the text outgrows the limit by one block at most before the
        // read is given up.
        if (bytes.size() > maxBytes)
            throw std::system_error(std::make_error_code(std::errc::file_too_large), "Cannot read " + path);
    }
}

void Write(const std::string& path, std::string_view bytes) {
    // Every scene saves as it starts, mostly with nothing new, and waiting for the disk would be most of its load.
    if (AlreadyHolds(path, bytes))
        return;
    const std::filesystem::path target = LinkTarget(path);
    // Named after the link's target, not the link, so that draft and file share a folder: a rename
    // cannot cross file systems.
    const std::string draft = DraftOf(target.string());
    try {
        WriteAndSync(draft, bytes);
        Rename(draft, target.string());
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolder(target.has_parent_path() ? target.parent_path().string() : ".");
}

std::string DraftOf(const std::string& path) {
    return fmt::format("{}.{}.tmp", path, getpid());
}

void ClearDrafts(const std::string& path) {
    const std::filesystem::path file = path;
    const std::string head = file.filename().string() + ".";
    constexpr std::string_view tail = ".tmp";
    const auto isDraft = [&](const std::string& name) {
        // At least one character must stand between head and tail. For save.json, the name
        // save.json.4711.tmp leaves 4711 and is a draft, while save.json..tmp is too short.
        if (name.size() <= head.size() + tail.size() || !name.starts_with(head) || !name.ends_with(tail))
            return false;
        const std::string_view process =
            std::string_view(name).substr(head.size(), name.size() - head.size() - tail.size());
        return std::ranges::all_of(process, [](char c) { return c >= '0' && c <= '9'; });
    };
    std::error_code reason;
    for (std::filesystem::directory_iterator entry(file.parent_path(), reason), end; !reason && entry != end;
         entry.increment(reason)) {
        std::error_code ignored;
        // Looks at the entry itself, not at what it may link to, so a link with a draft's name
        // stays.
        const bool regular = entry->symlink_status(ignored).type() == std::filesystem::file_type::regular;
        if (regular && isDraft(entry->path().filename().string()))
            std::filesystem::remove(entry->path(), ignored);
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
