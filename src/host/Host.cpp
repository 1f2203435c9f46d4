#include "host/Host.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "host/FramePacer.h"
#include "host/HostDevices.h"
#include "host/InputTranslator.h"
#include "host/Renderer.h"
#include "host/Window.h"

#include <random>

namespace fk {
namespace {

/// False once the game is asked to end.
bool PumpEvents(const Window& window, InputTranslator& translator) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        translator.Handle(event, Letterbox(window.Size()));
    }
    return true;
}

} // namespace

void CatchQuitSignals() {
    // SDL turns both into its quit event.
    static const SdlSubsystem events(SDL_INIT_EVENTS);
}

void PlayInWindow(std::vector<Scene> scenes, const std::string& assetsFolder, std::string dataFolder) {
    Window window = Window::OnDesktop();
    Renderer renderer;
    HostDevices devices(assetsFolder);
    Engine engine({
        .devices = devices,
        .dataFolder = std::move(dataFolder),
        .scenes = std::move(scenes),
        .seed = std::random_device()(),
    });
    renderer.RenderFirstFrame(engine, window.SizeInPixels());
    window.Present();

    InputTranslator translator;
    FramePacer pacer;
    while (true) {
        // Input is read after the sleep, so that it is as fresh as can be.
        const float seconds = pacer.WaitForFrame(Time::TargetFrameRate());
        if (!PumpEvents(window, translator))
            return;
        engine.Step(seconds);
        if (!window.IsMinimised()) {
            renderer.Render(engine, window.SizeInPixels());
            window.Present();
        }
    }
}

} // namespace fk
