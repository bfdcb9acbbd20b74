#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Text in Windows-1251, the code page of the settings file, through iconv.
namespace kol {

// Decodes Windows-1251 bytes; the one byte the code page leaves undefined
// (0x98) becomes U+FFFD.
QString DecodeCp1251(const QByteArray& bytes);

// Encodes text in Windows-1251; std::nullopt when some character has no
// place in it (Chinese, for example).
std::optional<QByteArray> EncodeCp1251(const QString& text);

bool EncodableInCp1251(const QString& text);

} // namespace kol
