/*
 * Finds how many dots per inch a page picture has. The first bytes of the data choose a reader,
 * which gives the horizontal resolution the file claims. That number is then held against the
 * pixel size and dropped when it makes no believable page. The separate estimate needs only the
 * pixel size.
 */
#include "pages/page_resolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <leptonica/allheaders.h>
#include <memory>

namespace kol {

namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kLongestPageMillimetres = 500;
constexpr double kLeastDotsPerInch = 50;

struct FileClose {
    void operator()(FILE* file) const { std::fclose(file); }
};

// Leptonica reads the PNG and TIFF headers from a stream.
std::optional<int> FromStream(const QByteArray& file, l_int32 (*read)(FILE*, l_int32*, l_int32*))
{
    // The stream reads straight from the caller's bytes, so it must not outlive them; mode "rb"
    // means nothing is written through the cast pointer.
    std::unique_ptr<FILE, FileClose> stream(
        fmemopen(const_cast<char*>(file.constData()), static_cast<std::size_t>(file.size()), "rb"));
    if (!stream)
        return std::nullopt;
    l_int32 x = 0;
    l_int32 y = 0;
    if (read(stream.get(), &x, &y) != 0)
        return std::nullopt;
    return x;
}

l_int32 TiffResolution(FILE* stream, l_int32* x, l_int32* y)
{
    return getTiffResolution(stream, x, y);
}

std::optional<int> BmpResolution(const QByteArray& file)
{
    // The info header's horizontal pixels per metre, at byte 38.
    if (file.size() < 42)
        return std::nullopt;
    // Going through unsigned char keeps bytes above 127 from turning negative and filling the
    // higher bits.
    const auto byte = [&](int i) {
        return static_cast<unsigned>(static_cast<unsigned char>(file[i]));
    };
    const unsigned perMetre = byte(38) | byte(39) << 8 | byte(40) << 16 | byte(41) << 24;
    // A stored 11811 gives 11811 * 25.4 / 1000, which rounds to 300.
    return static_cast<int>(std::lround(perMetre * kMillimetresPerInch / 1000.0));
}

std::optional<int> RawResolution(const QByteArray& file)
{
    if (file.startsWith("\xFF\xD8")) {
        l_int32 x = 0;
        l_int32 y = 0;
        if (readResolutionMemJpeg(reinterpret_cast<const l_uint8*>(file.constData()),
                                  static_cast<std::size_t>(file.size()), &x, &y) != 0)
            return std::nullopt;
        return x;
    }
    if (file.startsWith("\x89PNG"))
        return FromStream(file, fgetPngResolution);
    // The length is given because the mark holds a zero byte, where a plain string would end.
    if (file.startsWith("II*") || file.startsWith(QByteArray("MM\0*", 4)))
        return FromStream(file, TiffResolution);
    if (file.startsWith("BM"))
        return BmpResolution(file);
    return std::nullopt;
}

} // namespace

std::optional<double> StatedDotsPerInch(const QByteArray& file, QSize pixels)
{
    const std::optional<int> stated = RawResolution(file);
    if (!stated || *stated < kLeastDotsPerInch || pixels.isEmpty())
        return std::nullopt;
    const double longer = std::max(pixels.width(), pixels.height());
    // 3508 pixels at a stated 300 make 297 mm and pass; at 72 they would make about 1238 mm and
    // are dropped.
    if (longer / *stated * kMillimetresPerInch > kLongestPageMillimetres)
        return std::nullopt;
    return static_cast<double>(*stated);
}

double EstimatedDotsPerInch(QSize page)
{
    return std::max(page.width(), page.height()) * kMillimetresPerInch / 297.0;
}

} // namespace kol
