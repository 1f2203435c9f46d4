#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "scenes/theme/Place.h"
#include "scenes/theme/Theme.h"

#include <string>
#include <string_view>

// The pieces that every screen is laid out with. Each makes one child of `parent`, drawn over the earlier ones. None
// takes presses, except where it says so.
namespace fk {

/// An object, or any component of it, so that what one piece returns can hold the next.
struct Parent {
    Parent(GameObject& object) : object(object) {}
    Parent(const Component& component) : object(component.gameObject()) {}
    Parent(const Transform& transform) : object(transform.gameObject()) {}

    GameObject& object;
};

/// A full-screen canvas drawn over the world, at one of `theme::order`. It may lie inside another.
GameObject& Overlay(Parent parent, std::string name, int order);
/// An empty rectangle that holds other pieces.
GameObject& Box(Parent parent, std::string name, Place place = Stretch());

/// A sprite fitted into the place with its proportions kept. With no name it waits for code to give it one.
Image& Picture(Parent parent, std::string_view sprite, Place place, Color tint = theme::white);
/// A sprite stretched over the place, by its slices if it has any.
Image& Surface(Parent parent, std::string_view sprite, Place place, Color tint = theme::white);
/// A plain rectangle that takes presses, so that nothing behind it does. It may be clear.
Image& Blocker(Parent parent, Color color, Place place = Stretch());
/// A rectangle shaded from top to bottom.
Image& Backdrop(Parent parent, Color top, Color bottom, Place place = Stretch());
/// A flat rounded rectangle.
Image& Plate(Parent parent, Place place, Color color = theme::well);
/// A rounded rectangle with an ink outline.
Image& Card(Parent parent, Place place, Color color = theme::card);
/// A capsule of any height, as behind a counter.
Image& Pill(Parent parent, Place place, Color color = theme::ink.WithAlpha(0.85f));

enum class Tone { Gold, Green, Blue, Violet, Red, Grey };

/// The face of something to press: lit top, thick edge and outline. At least 76 x 82.
Image& Slab(Parent parent, Tone tone, Place place);
/// A title on a banner, best 140 high or more. The banner is the text's parent.
Label& Ribbon(Parent parent, std::string title, Place place);
/// A slowly turning sunburst.
Image& Rays(Parent parent, Place place, Color tint);

enum class Justify { Left, Centre, Right };

struct TextLook {
    float size = theme::bodyText;
    Color color = theme::white;
    Justify justify = Justify::Centre;
};

/// Heavy outlined text that breaks only where told to, and shrinks if it is too wide for its place.
Label& Text(Parent parent, std::string text, Place place, TextLook look = {});
/// Lighter text without an outline that wraps, for sentences on a dark ground.
Label& Paragraph(Parent parent, std::string text, Place place, TextLook look = {});

/// Keeps its active children side by side at their own sizes, `gap` apart.
GameObject& Row(Parent parent, Place place, float gap, Justify justify = Justify::Centre);
/// Keeps its active children one below the other from its top, centred.
GameObject& Column(Parent parent, Place place, float gap);

struct ListLook {
    float gap = 0;
    /// Above the first entry and below the last.
    float padding = 0;
    /// More than one makes a grid of cells of `cellSize`.
    int columns = 1;
    Vec2 cellSize{0};
};

/// A clipped list that is dragged up and down. Entries go under its `content`, which grows to hold them.
ScrollView& ScrollingList(Parent parent, Place place, ListLook look = {});

} // namespace fk
