#pragma once

#include "game/ui/tutorial/TutorialScreen.h"
#include "scenes/theme/Buttons.h"

#include <optional>
#include <vector>

namespace fk {

struct Lesson {
    /// A sprite of `tutorial/`.
    std::string picture;
    std::string heading;
    std::string caption;
    /// Where a hand taps, in the sprite's pixels from its middle, y up.
    std::optional<Vec2> tap;
};

/// Up to three lessons on a canvas of their own, hidden. The continue button hides them again.
TutorialScreen& BuildTutorial(Parent parent, std::string title, const std::vector<Lesson>& lessons);
/// Drag a brick in, frets fire it, merge equal bricks.
TutorialScreen& BuildGameplayTutorial(Parent parent);
/// The menu's three pages.
TutorialScreen& BuildMenuTutorial(Parent parent);

} // namespace fk
