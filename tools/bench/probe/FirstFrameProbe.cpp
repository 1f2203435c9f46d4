// Loaded into the real program by the boot benchmark. Once the first frame is on the screen, it says so and ends it.

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"))(window);
    glFinish();
    _exit(write(STDOUT_FILENO, "\n", 1) == 1 ? EXIT_SUCCESS : EXIT_FAILURE);
}
