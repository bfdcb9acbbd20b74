#pragma once

#include "core/previews.h"
#include "core/raster.h"

#include <map>
#include <string>
#include <vector>

namespace kol::test {

// Tiny pictures drawn as text, one character per pixel:
//   '#' outline black   '.' white       'k' palette black   '-' frame grey
//   'r' red             'g' green       'b' blue            'y' yellow
//   'o' orange          'c' cyan        'm' magenta         'w' start green
using Legend = std::map<char, Colour>;
const Legend& DefaultLegend();

// Builds a raster from equally long rows.
Raster FromText(const std::vector<std::string>& rows, const Legend& legend = DefaultLegend());

// The raster as text; a colour the legend lacks shows as '?'.
std::vector<std::string> ToText(const Raster& raster, const Legend& legend = DefaultLegend());

// The picture as it shows with the previews over it: every pixel a preview
// covers inverted, twice (so as it is) where both cover it. Written pixel by
// pixel from the shapes' spans.
Raster WithPreviews(const Raster& picture, const Previews& previews);

// A plain-text PPM (P3), as ImageMagick and netpbm write it.
Raster ReadPlainPpm(const std::string& path);

} // namespace kol::test
