// svg_renderer.h: renders one element of an SVG file to RGBA through the rsvg-convert program.
#pragma once

#include <string>

#include "tools/cardgen/image.h"

namespace cardgen {

// Runs `rsvgConvert -i id svgPath` and decodes the PNG it prints: the element at its own size, one
// pixel a unit, over the box that holds everything the element contains. Throws std::runtime_error
// when the program cannot be started or fails.
RgbaImage RenderSvgElement(const std::string& rsvgConvert, const std::string& svgPath,
                           const std::string& id);

}  // namespace cardgen
