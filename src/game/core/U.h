#pragma once

#include "engine/draw/Visual.h"
#include "engine/physics/Physics.h"

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fk {

class BattleActor;
class Camera;
class CanvasScaler;
class RectTransform;

/// Small stateless helpers that every part of the game shares.
namespace U {

inline Color WithAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

/// For a sprite, an image or a text.
template <std::derived_from<Visual> T>
T& SetAlpha(T& visual, float alpha) {
    visual.color.a = alpha;
    return visual;
}

inline float GetAlpha(const Visual& visual) {
    return visual.color.a;
}

/// "RRGGBBAA", with no leading mark.
std::string ColorToHex(Color color);
/// From "RRGGBB" or "RRGGBBAA", with or without "#" or "0x". Throws for anything else.
Color HexToColor(std::string_view hex);
/// No text gives 0. Throws for one that is not a whole number that fits an int.
int ToInt(std::optional<std::string_view> value);
/// Minutes, seconds and hundredths: "01:15:50".
std::string TimeToString(float time);

int RandomSign();
/// The remainder with the divisor's sign, rounded.
int RealModulo(float value, float divisor);
/// The turn about z from one direction to the other, in degrees; counter-clockwise is positive.
float AngleSigned(Vec3 from, Vec3 to);

/// Fills a disc evenly, from the centre outward.
std::vector<Vec3> Sunflower(Vec3 center, int count, float radius, float minDistance = 0);
/// Counter-clockwise, starting `startAngle` degrees from straight up.
std::vector<Vec3> GetPositionsOnCircle(int count, Vec3 center, float radius, float startAngle = 0);
/// A spiral in the x-z plane.
std::vector<Vec3> CreatePointsAroundCenter(Vec3 center, float maxDistance, int amount, Vec3 axis = worldUp);

/// Canvas units for each pixel of the screen.
float GetScreenHeightRatio(const CanvasScaler& canvasScaler);
/// In canvas units from the lower left corner.
Vec2 WorldToUIPos(Vec3 worldPos, const Camera& camera, const CanvasScaler& canvasScaler);
Vec2 GetScreenPosOfUIElement(const RectTransform& element, const CanvasScaler& canvasScaler);

/// Allows a margin to the sides and below. `screenPos` receives the viewport point.
bool CheckIfPosIsOnScreen(Vec3 pos, const Camera& camera, Vec2& screenPos);
bool CheckIfPosIsOnScreen(Vec3 pos, const Camera& camera);
/// The same test of a viewport point, for a search that works out the camera's view once for many places.
inline bool IsViewportPointOnScreen(Vec2 viewportPos) {
    return viewportPos.x > -0.05f && viewportPos.x < 1.05f && viewportPos.y > -0.1f && viewportPos.y < 1;
}
Vec3 GetRandomVisiblePoint(const Camera& camera, float z = 0, int maxTries = 20);

// The margins move the screen's lower left corner by x and y, and take z and w off its width and height.
int CountCornersVisibleFrom(const RectTransform& element, Vec4 margins);
bool IsRectTransformFullyVisible(const RectTransform& element, Vec4 margins);
bool IsRectTransformVisible(const RectTransform& element, Vec4 margins);

/// The centre of the polygon that the units span in the x-z plane, at their mean height; their mean position when
/// they span none.
Vec3 ComputePolygonCentroidXZ(const std::vector<Ref<BattleActor>>& units);

/// The hits of a sphere sweep that lie less than `coneAngle` degrees off its direction.
std::vector<RaycastHit> ConeCastAll(Vec3 origin, float maxRadius, Vec3 direction, float maxDistance, float coneAngle,
                                    LayerMask mask);

/// Destroys every child of the container, and empties the list that kept track of them.
template <class T>
void ClearStuffInAList(std::vector<T>& list, GameObject& container) {
    for (const auto& child : container.Children())
        child->Destroy();
    list.clear();
}

/// Puts each component at the place that its object has among its siblings. Throws when the list has no such place.
template <class T>
void ReorderList(std::vector<Ref<T>>& list) {
    std::vector<Ref<T>> ordered(list.size());
    for (const Ref<T>& item : list)
        ordered.at(item->gameObject().SiblingIndex()) = item;
    list = std::move(ordered);
}

} // namespace U

} // namespace fk
