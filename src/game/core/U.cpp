/*
 * Offers helpers for parsing and formatting, angles, point layouts, screen tests and cone queries.
 * The readers of numbers and colours share Parse, which throws rather than return a partial
 * result. Pixels become canvas units through GetScreenHeightRatio, which both position conversions
 * use. Tests of interface elements rest on a count of visible corners, and those of world points
 * on the viewport test in the header. Sunflower and GetPositionsOnCircle lay points out in the x-y
 * plane, CreatePointsAroundCenter in x-z.
 */
#include "game/core/U.h"

#include "engine/core/Console.h"
#include "engine/core/Random.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/units/BattleActor.h"

#include <fmt/core.h>

#include <charconv>
#include <limits>
#include <stdexcept>

namespace fk::U {
namespace {

/// Throws unless the whole text is one number.
template <class Number>
Number Parse(std::string_view text, int base) {
    Number number = 0;
    // from_chars skips no blanks and accepts no plus sign or "0x", so callers strip these first.
    // It stops at the first character that does not fit, hence the test of the end: "12a" would
    // otherwise pass as 12. A value too large for Number comes back as an error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("\"{}\" is not a valid number", text));
    return number;
}

void RemoveAll(std::string& text, std::string_view unwanted) {
    for (std::size_t at = text.find(unwanted); at != text.npos; at = text.find(unwanted, at))
        text.erase(at, unwanted.size());
}

void LogVector(std::string_view label, Vec2 value) {
    console::Log(fmt::format("{}({:.2f}, {:.2f})", label, value.x, value.y));
}

/// In degrees, from 0 to 180.
float AngleBetween(Vec3 a, Vec3 b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the quotient just past 1, where acos gives NaN, so it is clamped. A vector
    // of no length has no direction and counts as 0 degrees off.
    return lengths < 1e-15f ? 0 : glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

} // namespace

std::string ColorToHex(Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

Color HexToColor(std::string_view hex) {
    std::string digits(hex);
    RemoveAll(digits, "0x");
    RemoveAll(digits, "#");
    if (digits.size() < 6)
        throw std::invalid_argument(fmt::format("\"{}\" is too short for a colour", hex));
    const auto channel = [&](std::size_t index) {
        // "#FF8000" has become "FF8000" here; index 1 reads "80", which is 128, and gives about
        // 0.502.
        return Parse<std::uint8_t>(digits.substr(index * 2, 2), 16) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), digits.size() == 8 ? channel(3) : 1};
}

int ToInt(std::optional<std::string_view> value) {
    if (!value)
        return 0;
    constexpr std::string_view blanks = " \t\r\n";
    // For a text of blanks only, find_last_not_of returns npos, and adding 1 wraps it to 0. The
    // text is then empty, and Parse throws.
    std::string_view text = value->substr(0, value->find_last_not_of(blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // "+5" reads as 5, but "+-5" keeps its plus so that Parse refuses it instead of returning -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return Parse<int>(text, 10);
}

std::string TimeToString(float time) {
    const int seconds = SaturateToInt(time);
    const int hundredths = SaturateToInt((time - static_cast<float>(seconds)) * 100);
    // Minutes are not carried into hours, so 3600 seconds read "60:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 60, seconds % 60, hundredths);
}

int RandomSign() {
    return dice.Range(0, 2) == 0 ? -1 : 1;
}

int RealModulo(float value, float divisor) {
    // With floor, -1 by 3 gives -1 + 3 = 2, where fmod would give -1. Rounding comes last, so 2.7
    // by 3 gives 3.
    return RoundToInt(value - std::floor(value / divisor) * divisor);
}

float AngleSigned(Vec3 from, Vec3 to) {
    // The z of the cross product carries the sign of the turn: from (1, 0) to (0, 1) it is 1 with
    // a dot product of 0, which gives 90. Only the x and y parts count.
    return glm::degrees(std::atan2(glm::cross(from, to).z, glm::dot(Vec2(from), Vec2(to))));
}

std::vector<Vec3> Sunflower(Vec3 center, int count, float radius, float /*minDistance*/) {
    constexpr float goldenTurn = 10.166408f;
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float rank = static_cast<float>(i) + 0.5f;
        const float angle = rank * goldenTurn;
        // The square root gives each point an equal share of the area. The half step in the rank
        // keeps the first point off the centre and the last inside the radius: 4 points in a
        // radius of 10 lie from about 3.5 to 9.4 out.
        const float distance = std::sqrt(rank / static_cast<float>(count)) * radius;
        points.push_back(center + Vec3(std::cos(angle), std::sin(angle), 0) * distance);
    }
    return points;
}

std::vector<Vec3> GetPositionsOnCircle(int count, Vec3 center, float radius, float startAngle) {
    std::vector<Vec3> points;
    for (int i = 0; i < count; ++i) {
        const float degrees = 360.0f / static_cast<float>(count) * static_cast<float>(i) + startAngle;
        points.push_back(center + AboutZ(degrees) * worldUp * radius);
    }
    return points;
}

std::vector<Vec3> CreatePointsAroundCenter(Vec3 center, float maxDistance, int amount, Vec3 /*axis*/) {
    // A single point would divide by amount - 1 = 0 below.
    if (amount == 1)
        return {center};
    constexpr float nearlyGoldenTurn = 10.166194f;
    std::vector<Vec3> points;
    for (int i = 0; i < amount; ++i) {
        const float angle = static_cast<float>(i) * nearlyGoldenTurn;
        // Unlike in Sunflower, the first point is the centre and the last lies at the full
        // distance: 5 points within 10 lie at 0, 5, 7.1, 8.7 and 10.
        const float distance = std::sqrt(static_cast<float>(i) / static_cast<float>(amount - 1)) * maxDistance;
        points.push_back(center + Vec3(std::cos(angle), 0, std::sin(angle)) * distance);
    }
    return points;
}

float GetScreenHeightRatio(const CanvasScaler& canvasScaler) {
    const float match = canvasScaler.matchWidthOrHeight;
    if (match != 0 && match != 1)
        console::Warning("Canvas scaler matchWidthOrHeight value isnt 1 or 0, worldToUIPos will not work properly");
    const Vec2 ratio = canvasScaler.referenceResolution / screenSize;
    // A reference height of 1080 on a screen 2160 pixels high gives 0.5. A match between 0 and 1
    // is not blended but takes the nearer axis.
    return match >= 0.5f ? ratio.y : ratio.x;
}

Vec2 WorldToUIPos(Vec3 worldPos, const Camera& camera, const CanvasScaler& canvasScaler) {
    return camera.WorldToScreenPoint(worldPos) * GetScreenHeightRatio(canvasScaler);
}

Vec2 GetScreenPosOfUIElement(const RectTransform& element, const CanvasScaler& canvasScaler) {
    const Canvas* canvas = canvasScaler.canvas();
    // This is only a warning; the position is still worked out and returned.
    if (!canvas || !canvas->IsOverlay())
        console::Warning("Canvas isnt in screen space overlay, results might be wrong");
    const float ratio = GetScreenHeightRatio(canvasScaler);
    LogVector("Pivot : ", element.Pivot());
    LogVector("Sizedelta : ", element.SizeDelta());
    LogVector("Anchormin :", element.AnchorMin());
    LogVector("Anchormax :", element.AnchorMax());
    LogVector("Offset :", element.AnchoredPosition());
    LogVector("Rect transform position :", element.Position());
    console::Log(fmt::format("Screen height:{}", screenSize.y));
    console::Log(fmt::format("Ratio :{}", ratio));
    return Vec2(element.Position()) * ratio;
}

bool CheckIfPosIsOnScreen(Vec3 pos, const Camera& camera, Vec2& screenPos) {
    screenPos = camera.WorldToViewportPoint(pos);
    return IsViewportPointOnScreen(screenPos);
}

bool CheckIfPosIsOnScreen(Vec3 pos, const Camera& camera) {
    Vec2 screenPos;
    return CheckIfPosIsOnScreen(pos, camera, screenPos);
}

Vec3 GetRandomVisiblePoint(const Camera& camera, float z, int maxTries) {
    const Plane plane{.point = {0, 0, z}};
    for (int i = 0; i < maxTries; ++i) {
        const std::optional<Vec3> hit = plane.Intersect(camera.ViewportPointToRay({dice.Value(), dice.Value()}));
        if (hit && CheckIfPosIsOnScreen(*hit, camera))
            return *hit;
    }
    // When no try succeeds, the point in the middle of the view stands in, or the origin if that
    // ray misses the plane too.
    return plane.Intersect(camera.ViewportPointToRay(Vec2(0.5f))).value_or(Vec3(0));
}

int CountCornersVisibleFrom(const RectTransform& element, Vec4 margins) {
    const Vec2 corner(margins.x, margins.y);
    // The size is cut from the moved corner, so an even border of 10 needs margins of (10, 10, 20,
    // 20): on a screen 1000 wide, x then runs from 10 to 990.
    const Rect visible{corner, corner + screenSize - Vec2(margins.z, margins.w)};
    return static_cast<int>(
        std::ranges::count_if(element.WorldCorners(), [&](Vec3 point) { return visible.Contains(point); }));
}

bool IsRectTransformFullyVisible(const RectTransform& element, Vec4 margins) {
    return CountCornersVisibleFrom(element, margins) == 4;
}

bool IsRectTransformVisible(const RectTransform& element, Vec4 margins) {
    return CountCornersVisibleFrom(element, margins) > 0;
}

Vec3 ComputePolygonCentroidXZ(const std::vector<Ref<BattleActor>>& units) {
    if (units.empty())
        return Vec3(0);
    Vec3 mean(0);
    std::vector<glm::dvec2> polygon;
    for (const Ref<BattleActor>& unit : units) {
        const Vec3 position = unit->transform().Position();
        mean += position;
        polygon.emplace_back(position.x, position.z);
    }
    mean /= static_cast<float>(units.size());
    if (units.size() < 3)
        return mean;

    // Sorting by angle about the mean puts the points in order round the outline; in list order,
    // the edges could cross and their areas cancel out. In these points, y holds the world's z.
    std::ranges::stable_sort(polygon, {},
                             [&](glm::dvec2 point) { return std::atan2(point.y - mean.z, point.x - mean.x); });
    double twiceArea = 0;
    glm::dvec2 moment(0);
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::dvec2 a = polygon[i];
        const glm::dvec2 b = polygon[(i + 1) % polygon.size()];
        // Each edge adds twice the signed area of its triangle with the origin. For the square
        // from (0, 0) to (2, 2), twiceArea is 8 and moment (24, 24), so the centroid is (1, 1).
        const double cross = a.x * b.y - a.y * b.x;
        twiceArea += cross;
        moment += (a + b) * cross;
    }
    // Units on one line span no area, and the division below would fail.
    if (std::abs(twiceArea) < 8 * std::numeric_limits<float>::denorm_min())
        return mean;
    const glm::dvec2 centroid = moment / (3 * twiceArea);
    return {centroid.x, mean.y, centroid.y};
}

std::vector<RaycastHit> ConeCastAll(Vec3 origin, float maxRadius, Vec3 direction, float maxDistance, float coneAngle,
                                    LayerMask mask) {
    // Starting one radius back puts the front of the sphere at the origin, so that targets close
    // by are swept too.
    const Ray sweep{origin - Normalized(direction) * maxRadius, direction};
    std::vector<RaycastHit> hits = physics::SphereCastAll(sweep, maxRadius, maxDistance, mask);
    std::erase_if(hits, [&](const RaycastHit& hit) {
        // A distance of 0 marks a collider that the sphere already overlapped at the start; its
        // own position then stands in for the point of contact.
        const Vec3 point = hit.distance == 0 ? hit.collider->transform().Position() : hit.point;
        return AngleBetween(direction, point - origin) >= coneAngle;
    });
    return hits;
}

} // namespace fk::U
