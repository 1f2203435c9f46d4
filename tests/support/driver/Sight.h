#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>
#include <vector>

namespace fk {

class Component;
class GameObject;

/// A point of the screen in logical pixels, given as such or as the place where something shows: the middle of an
/// interface element, of a world object's collider, or else the object's position.
struct ScreenPoint : Vec2 {
    ScreenPoint(float x, float y) : Vec2(x, y) {}
    ScreenPoint(Vec2 point) : Vec2(point) {}
    ScreenPoint(const GameObject& object);
    ScreenPoint(const Component& component);

    static ScreenPoint OfWorld(Vec3 position);
};

/// The texts that are active, not faded or scaled away, and centred on the screen and inside their clips, whatever may
/// lie over them. They come as they were set, tags and all, in the order of the scene tree.
std::vector<std::string> ShownTexts();
/// Whether a shown text contains that.
bool IsTextShown(std::string_view part);
/// The object of a shown text that a tap would reach: one that reads just so, or else one that contains it. Null when
/// there is none, or when something else lies over it.
GameObject* FindTappableText(std::string_view text);

} // namespace fk
