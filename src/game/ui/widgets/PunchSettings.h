#pragma once

namespace fk {

/// Empty, since each punch is tuned where it is played.
struct PunchSettings {};

} // namespace fk
