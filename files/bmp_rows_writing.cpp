/*
 * Codes a picture as a 24-bit BMP and sends it to an open descriptor: the headers first, then the
 * rows from the bottom up. Rows are coded into one reused buffer that goes out whole, so the
 * memory needed is about a megabyte, or one row when a row is longer. Numbers are stored byte by
 * byte, lowest first, whatever the machine's own byte order. The first failing write ends the
 * work, and what was written before it stays in the file.
 */
#include "files/bmp_rows_writing.h"

#include "files/file_replacing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace kol {

namespace {

constexpr std::size_t kHeadersSize = 14 + 40;
// About a megabyte of rows is coded and written at once.
constexpr std::size_t kPieceBytes = std::size_t{1} << 20;
// 96 dots per inch, as Qt marks the pictures it writes.
constexpr std::uint32_t kDotsPerMetre = 3780;

void Put16(unsigned char* at, std::uint32_t value)
{
    at[0] = static_cast<unsigned char>(value);
    at[1] = static_cast<unsigned char>(value >> 8);
}

void Put32(unsigned char* at, std::uint32_t value)
{
    // Put16 keeps the low 16 bits only, so the whole value can be passed: 3780 (0x0EC4) becomes C4
    // 0E 00 00.
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

std::array<unsigned char, kHeadersSize> Headers(int width, int height, std::size_t rowBytes)
{
    // The size fields are 32 bits wide, so the pixel bytes and headers together must stay below 4
    // GiB.
    const auto pixelBytes = static_cast<std::uint32_t>(rowBytes * static_cast<std::size_t>(height));
    // Starts as zeros, which the fields not set below rely on.
    std::array<unsigned char, kHeadersSize> h{};
    h[0] = 'B';
    h[1] = 'M';
    Put32(&h[2], static_cast<std::uint32_t>(kHeadersSize) + pixelBytes);
    Put32(&h[10], kHeadersSize);
    Put32(&h[14], 40);
    Put32(&h[18], static_cast<std::uint32_t>(width));
    Put32(&h[22], static_cast<std::uint32_t>(height)); // bottom row first
    Put16(&h[26], 1);                                  // planes
    Put16(&h[28], 24);                                 // bits per pixel
    Put32(&h[34], pixelBytes);                         // uncompressed: 0 at 30
    Put32(&h[38], kDotsPerMetre);
    Put32(&h[42], kDotsPerMetre);
    return h;
}

void CodeRow(const Pixel* in, int width, unsigned char* out)
{
    for (int x = 0; x < width; ++x, out += 3) {
        const Pixel p = in[x];
        // The lowest byte of a Pixel is blue, the order BMP stores; the top byte is dropped.
        out[0] = static_cast<unsigned char>(p);
        out[1] = static_cast<unsigned char>(p >> 8);
        out[2] = static_cast<unsigned char>(p >> 16);
    }
}

} // namespace

int WriteBmpRows(int fd, const Pixel* pixels, int width, int height)
{
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives 15 bytes, stored as 16. The
    // width must be at least 1, as rowBytes is a divisor below.
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
    const auto headers = Headers(width, height, rowBytes);
    if (const int failure =
            WriteAllBytes(fd, reinterpret_cast<const char*>(headers.data()), headers.size()))
        return failure;
    // A width of 4096 gives 12288 bytes a row and 85 rows a piece.
    const int rowsPerPiece = static_cast<int>(std::max<std::size_t>(1, kPieceBytes / rowBytes));
    // Zeroed once: the padding at each row's end stays zero.
    std::vector<unsigned char> piece(rowBytes * static_cast<std::size_t>(rowsPerPiece));
    for (int done = 0; done < height;) {
        const int rows = std::min(rowsPerPiece, height - done);
        for (int i = 0; i < rows; ++i) {
            // With 100 rows and 85 to a piece, the first piece holds y 99 down to 15 and the
            // second 14 down to 0.
            const int y = height - 1 - (done + i);
            CodeRow(pixels + static_cast<std::size_t>(y) * width, width, &piece[i * rowBytes]);
        }
        if (const int failure = WriteAllBytes(fd, reinterpret_cast<const char*>(piece.data()),
                                              rowBytes * static_cast<std::size_t>(rows)))
            return failure;
        done += rows;
    }
    return 0;
}

} // namespace kol
