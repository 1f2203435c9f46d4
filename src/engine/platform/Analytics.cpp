/*
 * Writes level events to the console as text, and raises `initializationFinished` through
 * `Guarded` with both consents false, whatever the player might have chosen.
 */
#include "engine/platform/Analytics.h"

#include "engine/core/Console.h"

#include <fmt/core.h>

namespace fk::analytics {

void LevelStarted(int level) {
    console::Log(fmt::format("Analytics: level {} started", level));
}

void LevelEnded(bool success, int score, int level) {
    console::Log(
        fmt::format("Analytics: level {} ended in {}, score {}", level, success ? "success" : "failure", score));
}

void FinishInitialization() {
    Guarded([] { initializationFinished.Invoke(/*adConsent=*/false, /*trackingConsent=*/false); });
}

} // namespace fk::analytics
