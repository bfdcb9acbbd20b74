#pragma once

#include "core/raster.h"

#include <QByteArray>
#include <QString>

#include <optional>

// PNG pictures written through Qt's image classes. Reading goes through the
// general reader of picture_decoding.h, as for every kind Qt reads.
namespace kol {

// The bytes of an 8-bit RGB PNG of the raster; every pixel comes back exactly.
std::optional<QByteArray> EncodePng(const Raster& raster, QString* error = nullptr);

// Writes EncodePng's bytes through a temporary file that replaces path only
// when complete. On failure *error names the file.
bool WritePngFile(const QString& path, const Raster& raster, QString* error = nullptr);

} // namespace kol
