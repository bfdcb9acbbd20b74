/*
 * Turns text pictures and plain PPM files into rasters, rasters back into text, and lays previews
 * over a copy of a picture. FromText and ToText use the same legend in opposite directions, so a
 * picture can be compared with the text it was made from. Input that cannot be read ends in an
 * exception, whereas a colour without a character is still written out.
 */
#include "pixel_picture.h"

#include <fstream>
#include <stdexcept>

namespace kol::test {

// Built at the first call and kept for the whole run, so the reference stays valid as a default
// argument.
const Legend& DefaultLegend()
{
    static const Legend legend = {
        {'#', kOutlineBlack},           {'.', kWhite},
        {'k', kPaletteBlack},           {'-', kFrameGrey},
        {'r', MakeColour(255, 0, 0)},   {'g', MakeColour(0, 255, 0)},
        {'b', MakeColour(0, 0, 255)},   {'y', MakeColour(255, 255, 0)},
        {'o', MakeColour(255, 140, 0)}, {'c', MakeColour(0, 255, 255)},
        {'m', MakeColour(255, 0, 255)}, {'w', kStartColour},
    };
    return legend;
}

Raster FromText(const std::vector<std::string>& rows, const Legend& legend)
{
    const int height = static_cast<int>(rows.size());
    // The first row sets the width; with no rows it is not read and the raster is 0 by 0.
    const int width = height == 0 ? 0 : static_cast<int>(rows[0].size());
    Raster raster(width, height);
    for (int y = 0; y < height; ++y) {
        if (static_cast<int>(rows[y].size()) != width)
            throw std::invalid_argument("picture rows differ in length");
        // A character the legend lacks makes at() throw std::out_of_range.
        for (int x = 0; x < width; ++x)
            raster.setPixel(x, y, legend.at(rows[y][x]));
    }
    return raster;
}

std::vector<std::string> ToText(const Raster& raster, const Legend& legend)
{
    std::map<Colour, char> names;
    // If two characters share a colour, emplace keeps the first, the lower one in the map's order.
    for (const auto& [name, colour] : legend)
        names.emplace(colour, name);
    std::vector<std::string> rows;
    for (int y = 0; y < raster.height(); ++y) {
        std::string row;
        for (int x = 0; x < raster.width(); ++x) {
            auto it = names.find(raster.pixel(x, y));
            row += it == names.end() ? '?' : it->second;
        }
        rows.push_back(row);
    }
    return rows;
}

Raster WithPreviews(const Raster& picture, const Previews& previews)
{
    Raster shown = picture;
    // Each shape is applied to the result of the one before, so a pixel under both is inverted
    // back.
    for (const PreviewShape* shape : {&previews.band, &previews.outline})
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shape->Covers({x, y}))
                    shown.setPixel(x, y, shown.pixel(x, y) ^ 0x00FFFFFFu);
    return shown;
}

Raster ReadPlainPpm(const std::string& path)
{
    std::ifstream in(path);
    std::string magic;
    int width = 0;
    int height = 0;
    int maxValue = 0;
    in >> magic >> width >> height >> maxValue;
    if (!in || magic != "P3" || maxValue != 255)
        throw std::runtime_error("not a plain 8-bit PPM: " + path);
    Raster raster(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int r = 0;
            int g = 0;
            int b = 0;
            in >> r >> g >> b;
            raster.setPixel(x, y, MakeColour(r, g, b));
        }
    }
    // A failed read leaves the stream failed, so one check after the loops covers every pixel.
    if (!in)
        throw std::runtime_error("PPM ends early: " + path);
    return raster;
}

} // namespace kol::test
