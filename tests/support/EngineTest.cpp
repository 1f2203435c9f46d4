/*
 * Loads the atlas once for the whole test program, turns unclaimed console errors into failures
 * and drives the engine by fixed frames.
 */
#include "support/EngineTest.h"

#include "engine/core/Console.h"
#include "engine/draw/Atlas.h"

// SDL's connection to the desktop's message bus is never given back.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer looks this function up by name, hence the C linkage.
    return "leak:libdbus-1";
}

namespace fk {
namespace {

/// Every test finds the game's sprites and font.
struct AtlasEnvironment : testing::Environment {
    void SetUp() override { atlas::Load(FRETKEEP_ASSETS); }
};

// Registered during static initialisation, before the tests run. GoogleTest owns and deletes the
// environment.
const testing::Environment* const atlasEnvironment = testing::AddGlobalTestEnvironment(new AtlasEnvironment);

} // namespace

ErrorWatch::ErrorWatch() {
    console::Redirect([this](const console::Line& line) {
        // Every type but Warning counts as an error.
        if (line.type != LogType::Warning)
            errors.push_back(line.text);
    });
}

ErrorWatch::~ErrorWatch() {
    // The callback holds `this`, so it must be gone before the object is.
    console::Redirect(nullptr);
    EXPECT_THAT(errors, testing::IsEmpty()) << "Errors were logged that the test did not expect";
}

int ErrorWatch::Take(std::string_view text) {
    return static_cast<int>(std::erase_if(errors, [&](const auto& error) { return error.find(text) != error.npos; }));
}

void EngineTest::Restart(std::vector<Scene> scenes) {
    // emplace destroys the old engine before it builds the next, so two never share the folder.
    engine.emplace(Engine::Setup{devices, dataFolder.Path(), std::move(scenes)});
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine->Step(frameTime);
}

void EngineTest::RunFor(float seconds) {
    // Rounds because 0.7 seconds comes out just under 42 frames in float, and truncation would
    // lose one.
    Step(RoundToInt(seconds / frameTime));
}

} // namespace fk
