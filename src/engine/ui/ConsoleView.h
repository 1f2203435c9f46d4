#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace fk {

class ScrollView;

/// Shows the newest lines of the console over everything else, across scene changes, until it is closed.
class ConsoleView final : public Component {
public:
    /// The template of the whole window. A new one replaces the one that is open.
    static ConsoleView& Create(GameObject& parent);

    void Close() { gameObject().Destroy(); }

private:
    void Update() override;

    void AddLine(std::size_t index);

    Ref<ScrollView> scroll;
    /// The console's count of lines written, as of the last update.
    std::uint64_t seen = 0;
};

} // namespace fk
