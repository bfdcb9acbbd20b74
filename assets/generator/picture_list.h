#pragma once

#include "template_kind.h"

#include <QList>
#include <QString>

#include <optional>

namespace kol {

// One drawing of the picture list: pictures/<name>.svg becomes the template
// Img/<name>.<bmp|gif> and the sample Img/Help/<name>.bmp.
struct PictureEntry {
    QString name;
    TemplateKind kind = TemplateKind::GreyBmp8;
};

// Reads the picture list: one "<name> <kind>" per line; empty lines and lines
// starting with '#' are skipped. A malformed line or a repeated name fails,
// with the line named in *error.
std::optional<QList<PictureEntry>> ReadPictureList(const QString& path, QString* error);

} // namespace kol
