#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace fk {

template <class T, auto Free>
struct SdlDeleter {
    void operator()(T* resource) const { Free(resource); }
};

/// Owns something that SDL made and `Free` gives back.
template <class T, auto Free>
using SdlOwned = std::unique_ptr<T, SdlDeleter<T, Free>>;

/// Keeps one of SDL's subsystems running, if it can be started at all.
class SdlSubsystem {
public:
    explicit SdlSubsystem(std::uint32_t flag);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    explicit operator bool() const { return running; }

private:
    std::uint32_t flag;
    bool running;
};

/// Throws `what`, with SDL's reason for its last failure.
[[noreturn]] void ThrowSdlFailure(const std::string& what);

} // namespace fk
