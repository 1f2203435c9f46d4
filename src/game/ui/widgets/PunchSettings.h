#pragma once

namespace fk {

/// Has no settings yet: each punch is tuned where it is played.
struct PunchSettings {};

} // namespace fk
