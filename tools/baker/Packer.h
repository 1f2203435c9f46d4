#pragma once

#include "Picture.h"

namespace fk {

/// Writes `atlas.rgba`, the texels of all pictures, and `atlas.txt`: the atlas's size, then a line for each picture
/// with its record and the left, top, width and height of each of its images.
void PackAtlas(const std::vector<Picture>& pictures, const std::string& folder);

} // namespace fk
