#include "support/driver/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fk {

TemporaryFolder::TemporaryFolder() {
    // The game syncs its save on every change, so a folder in memory is much the faster.
    for (const std::filesystem::path& parent : {{"/dev/shm"}, std::filesystem::temp_directory_path()}) {
        path = parent / "fretkeep-XXXXXX";
        if (mkdtemp(path.data()))
            return;
    }
    throw std::runtime_error("Cannot create " + path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace fk
