#pragma once

#include "Picture.h"

namespace fk {

/// Draws printable ASCII and a few signs as distance fields, the same in all four channels. `weight` names the font in
/// the index.
std::vector<Picture> BakeFont(const std::string& weight, const std::string& fontPath);

} // namespace fk
