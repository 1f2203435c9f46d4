/*
 * Lets an automated player wait by running the game in short steps and looking again after each.
 * TapUntil and TapTextWhenShown both go through WaitFor, so its limit holds for them too.
 */
#include "players/Waiting.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"
#include "game/core/R.h"
#include "support/driver/GameDriver.h"

#include <fmt/format.h>

namespace fk {
namespace {

constexpr float glanceTime = 0.25f;
// 600 glances of 0.25 s give up after 150 s of game time.
constexpr int mostGlances = 600;

} // namespace

bool IsInMenu() {
    return R::get && R::get->mode == Mode::Menu;
}

bool IsWithinReach(const GameObject& object) {
    const Graphic* hit = object.IsActiveInHierarchy() ? ui::HitTest(ScreenPoint(object)) : nullptr;
    // Climbs from the graphic that was hit, so a hit on a child counts, while one on something
    // that covers the object does not.
    for (const GameObject* part = hit ? &hit->gameObject() : nullptr; part; part = part->Parent())
        if (part == &object)
            return true;
    return false;
}

void WaitFor(GameDriver& game, const Condition& condition, std::string_view what) {
    for (int glances = 0; !condition(); ++glances) {
        if (glances == mostGlances)
            throw std::runtime_error(
                fmt::format("Gave up waiting for {}. Shown: {}", what, fmt::join(ShownTexts(), " | ")));
        game.RunFor(glanceTime);
    }
}

void TapUntil(GameDriver& game, GameObject& target, const Condition& done, std::string_view what) {
    const Ref<GameObject> object = target;
    const auto tapAndLook = [&] {
        // Checks first, so that nothing is tapped again once the effect is there.
        if (!done() && object && IsWithinReach(*object))
            game.Tap(*object);
        return done();
    };
    WaitFor(game, tapAndLook, what);
}

void TapTextWhenShown(GameDriver& game, std::string_view text) {
    WaitFor(
        game, [text] { return FindTappableText(text) != nullptr; }, text);
    // It may still be sliding in.
    game.RunFor(2 * glanceTime);
    game.TapText(text);
}

} // namespace fk
