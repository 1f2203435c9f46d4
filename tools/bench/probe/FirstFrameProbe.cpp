// Loaded into the real program by the boot and screen benchmarks. With nothing set, it says so once the first frame is
// on the screen and ends the program. With PROBE_UNTIL_SETTLED set, it waits instead for the first screen to settle:
// for the first frame after the loading cover whose corners the next frames leave as they are. It then prints how long
// ago that frame was shown in milliseconds, the peak of the program's memory in kilobytes, and the bytes of the largest
// texture it was given, and ends the program.

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

struct SDL_Window;

namespace {

using Clock = std::chrono::steady_clock;
using Corners = std::array<unsigned char, 8>;

/// Frames that must leave the corners as they are before the screen counts as settled.
constexpr int settlingFrames = 10;

const bool untilSettled = std::getenv("PROBE_UNTIL_SETTLED") != nullptr;
long largestTexture = 0;

// Away from the middle, where the first screen's own pictures come and go.
Corners ReadCorners() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    Corners corners{};
    constexpr int inset = 10;
    glReadPixels(viewport[0] + inset, viewport[1] + inset, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corners.data());
    glReadPixels(viewport[0] + viewport[2] - inset, viewport[1] + viewport[3] - inset, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 corners.data() + 4);
    return corners;
}

long PeakKilobytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    char line[256];
    long kilobytes = 0;
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld", &kilobytes) == 1)
            break;
    if (status)
        std::fclose(status);
    return kilobytes;
}

struct Settling {
    bool coverSeen = false;
    Corners cover{};
    Corners last{};
    Clock::time_point since;
    int unchanged = -1;

    /// Whether the screen has now settled.
    bool Watch(const Corners& corners) {
        const Clock::time_point now = Clock::now();
        if (!std::exchange(coverSeen, true)) {
            cover = corners;
            return false;
        }
        if (unchanged < 0 && corners == cover)
            return false;
        if (unchanged >= 0 && corners == last)
            return ++unchanged >= settlingFrames;
        last = corners;
        since = now;
        unchanged = 0;
        return false;
    }
};

Settling settling;

void Say(const char* text) {
    const std::size_t length = std::strlen(text);
    _exit(write(STDOUT_FILENO, text, length) == static_cast<ssize_t>(length) ? EXIT_SUCCESS : EXIT_FAILURE);
}

} // namespace

extern "C" void glTexImage2D(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels) {
    constexpr long bytesPerTexel = 4;
    largestTexture = std::max(largestTexture, bytesPerTexel * width * height);
    reinterpret_cast<decltype(&glTexImage2D)>(dlsym(RTLD_NEXT, "glTexImage2D"))(target, level, internalformat, width,
                                                                                height, border, format, type, pixels);
}

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    const Corners corners = untilSettled ? ReadCorners() : Corners{};
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    if (!untilSettled)
        Say("\n");
    if (settling.Watch(corners)) {
        const double ago = std::chrono::duration<double, std::milli>(Clock::now() - settling.since).count();
        char report[128];
        std::snprintf(report, sizeof report, "%.3f %ld %ld\n", ago, PeakKilobytes(), largestTexture);
        Say(report);
    }
}
