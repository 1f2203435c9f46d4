#pragma once

namespace fk {

/// The megabytes of this process that are in memory now, its code and libraries included.
double ResidentMegabytes();
/// The most that they have been.
double PeakResidentMegabytes();

} // namespace fk
