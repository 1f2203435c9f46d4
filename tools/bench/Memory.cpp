/*
 * Takes the process's memory figures from the text of Linux's /proc.
 */
#include "Memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace fk {
namespace {

// Whole words are compared, so `field` needs its colon. A value of 51200 kB returns 50; a missing
// field or number throws.
double ReadStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    double kilobytes = 0;
    for (std::string word; status >> word;)
        if (word == field && status >> kilobytes)
            return kilobytes / 1024;
    throw std::runtime_error("The system does not report " + field);
}

} // namespace

double ResidentMegabytes() {
    return ReadStatus("VmRSS:");
}

double PeakResidentMegabytes() {
    return ReadStatus("VmHWM:");
}

} // namespace fk
