// Loaded into the real program by the boot and screen benchmarks. With nothing set, it says so once the first frame is
// on the screen and ends the program. With PROBE_UNTIL_SETTLED set, it waits instead for the first screen to be fully
// shown. That screen builds up piece by piece after the loading cover, with pauses between the pieces, and some of its
// pieces move for ever once they are there. So the probe first waits for the backdrop, the first frame after the cover
// whose corners the next frames leave as they are. It then watches spots all over the screen, and takes the last frame
// in which a spot first differed from the backdrop as the one that showed the screen in full, once no frame has done
// so for longer than any pause between the pieces. It then prints how long ago that frame was shown in milliseconds,
// the peak of the program's memory in kilobytes, and the bytes of the largest texture it was given, and ends the
// program.

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

struct SDL_Window;

namespace {

using Clock = std::chrono::steady_clock;
using Corners = std::array<unsigned char, 8>;

/// Frames that must leave the corners as they are before the backdrop counts as settled.
constexpr int settlingFrames = 10;
/// Longer than the pauses between the pieces of the first screen.
constexpr auto longestPause = std::chrono::milliseconds(1500);
/// The spots watched lie this many pixels apart each way.
constexpr int spotSpacing = 8;
/// A smaller change of a colour is what shows through the backdrop from below, not a piece of the screen.
constexpr int leastChange = 24;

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

/// The colours at the spots, one byte each of red, green, blue and alpha.
std::vector<unsigned char> ReadSpots() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    std::vector<unsigned char> screen(static_cast<std::size_t>(viewport[2]) * viewport[3] * 4);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, screen.data());
    std::vector<unsigned char> spots;
    for (int y = 0; y < viewport[3]; y += spotSpacing)
        for (int x = 0; x < viewport[2]; x += spotSpacing) {
            const auto pixel = screen.begin() + (static_cast<std::ptrdiff_t>(y) * viewport[2] + x) * 4;
            spots.insert(spots.end(), pixel, pixel + 4);
        }
    return spots;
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

/// After the backdrop: when the last piece came, by the spots that it was the first to change.
struct Building {
    std::vector<unsigned char> backdrop;
    std::vector<bool> changed;
    Clock::time_point lastPiece;

    void Begin(std::vector<unsigned char> spots, Clock::time_point shown) {
        backdrop = std::move(spots);
        changed.assign(backdrop.size() / 4, false);
        lastPiece = shown;
    }

    /// Whether the screen is now fully shown.
    bool Watch(const std::vector<unsigned char>& spots) {
        const Clock::time_point now = Clock::now();
        for (std::size_t spot = 0; spot < changed.size() && spots.size() == backdrop.size(); ++spot) {
            int change = 0;
            for (std::size_t channel = spot * 4; channel < spot * 4 + 3; ++channel)
                change = std::max(change, std::abs(spots[channel] - backdrop[channel]));
            if (!changed[spot] && change > leastChange) {
                changed[spot] = true;
                lastPiece = now;
            }
        }
        return now - lastPiece > longestPause;
    }
};

Building building;
bool backdropShown = false;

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
    const Corners corners = untilSettled && !backdropShown ? ReadCorners() : Corners{};
    std::vector<unsigned char> spots = untilSettled ? ReadSpots() : std::vector<unsigned char>{};
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    if (!untilSettled)
        Say("\n");
    if (!backdropShown) {
        backdropShown = settling.Watch(corners);
        if (backdropShown)
            building.Begin(std::move(spots), settling.since);
    } else if (building.Watch(spots)) {
        const double ago = std::chrono::duration<double, std::milli>(Clock::now() - building.lastPiece).count();
        char report[128];
        std::snprintf(report, sizeof report, "%.3f %ld %ld\n", ago, PeakKilobytes(), largestTexture);
        Say(report);
    }
}
