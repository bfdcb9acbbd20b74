#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace kol::test {

// True when netpbm's giftopnm and bmptopnm can be started.
bool HaveNetpbm();

// Decodes a GIF or BMP file with netpbm (giftopnm or bmptopnm by the file's
// extension), as an RGB32 image; std::nullopt when the tool fails on it.
std::optional<QImage> ReadWithNetpbm(const QString& path);

} // namespace kol::test
