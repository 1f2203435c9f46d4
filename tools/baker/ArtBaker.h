#pragma once

#include "Picture.h"

namespace fk {

/// Draws an SVG file as a sprite and its variants. The view box is in logical pixels and the origin is the pivot. The
/// root element may carry:
///
///     data-scale="1.5"                    texels to a logical pixel
///     data-slice="left top right bottom"  the borders of a sliced sprite
///     data-variants="a:#111=#222,#333=#444; b:..."  recoloured copies, named <name>_a and <name>_b
///
/// Files whose names start with `scratchPath` come and go meanwhile.
std::vector<Picture> BakeArt(const std::string& name, const std::string& svgPath, const std::string& scratchPath);

} // namespace fk
