#include "Benchmark.h"
#include "Timings.h"

#include "engine/Engine.h"
#include "engine/core/Random.h"
#include "engine/steering/Steering.h"
#include "support/driver/RecordingDevices.h"
#include "support/driver/TemporaryFolder.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr float radius = 0.4f;
constexpr float speed = 2;
constexpr float jitter = 0.09f;
constexpr int steps = 600;
constexpr float frameTime = 1.0f / 60;
/// Farther than anyone gets, so that no step is made cheap by agents who have arrived.
constexpr float journey = 30;

/// A block that starts one unit from the middle line and walks across it: up for a `heading` of 1, down for -1.
void AddCrowd(int columns, int rows, float heading) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const Vec3 start{column + dice.Range(-jitter, jitter), -heading * (row + 1) + dice.Range(-jitter, jitter),
                             0};
            auto& agent = World::Current().Root().CreateChild("Walker").AddComponent<FollowerAgent>();
            agent.radius = radius;
            agent.maxSpeed = speed;
            agent.transform().SetPosition(start);
            agent.SetDestination(start + worldUp * (heading * journey));
        }
    }
}

float DeepestOverlap() {
    std::vector<Vec2> positions;
    for (const FollowerAgent* agent : ActiveSet<FollowerAgent>::All())
        positions.emplace_back(agent->transform().Position());
    std::ranges::sort(positions, {}, [](Vec2 position) { return position.x; });
    float deepest = 0;
    for (auto a = positions.begin(); a != positions.end(); ++a)
        for (auto b = a + 1; b != positions.end() && b->x - a->x < 2 * radius; ++b)
            deepest = std::max(deepest, 2 * radius - glm::distance(*a, *b));
    return deepest;
}

float MeanProgress() {
    const auto agents = ActiveSet<FollowerAgent>::All();
    float sum = 0;
    for (const FollowerAgent* agent : agents)
        sum += journey - glm::distance(agent->transform().Position(), agent->Destination());
    return sum / agents.size();
}

struct Crossing {
    double microsecondsPerStep = 0;
    float deepestOverlap = 0;
};

// The overlaps come from a second, identical run: looking for them would bring the transforms up to date off the clock.
Crossing Cross(int columns, int rows) {
    Crossing crossing;
    for (const bool timed : {true, false}) {
        const TemporaryFolder dataFolder;
        RecordingDevices devices;
        Engine engine({.devices = devices, .dataFolder = dataFolder.Path(), .seed = 1});
        AddCrowd(columns, rows, 1);
        AddCrowd(columns, rows, -1);
        Timings timings;
        for (int step = 0; step < steps; ++step) {
            timings.Time([&] { engine.Step(frameTime); });
            if (!timed)
                crossing.deepestOverlap = std::max(crossing.deepestOverlap, DeepestOverlap());
        }
        if (timed) {
            crossing.microsecondsPerStep = 1000 * timings.Mean();
            // A jam would be cheap and free of overlaps too, so show how far they got.
            Remark(fmt::format("Two crowds of {} x {} that advanced {:.1f} of {:.0f} units: {}", columns, rows,
                               MeanProgress(), speed * steps * frameTime, timings.Summary()));
        }
    }
    return crossing;
}

std::vector<Figure> Measure() {
    const Crossing small = Cross(10, 10);
    const Crossing large = Cross(25, 20);
    return {{"steering_200_us", small.microsecondsPerStep},
            {"steering_1000_us", large.microsecondsPerStep},
            {"steering_overlap", std::max(small.deepestOverlap, large.deepestOverlap)}};
}

const Benchmark benchmark("steering", Measure);

} // namespace
} // namespace fk
