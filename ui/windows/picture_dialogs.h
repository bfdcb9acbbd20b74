#pragma once

#include "files/picture_saving.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace kol {

// The open dialog: shows the picture files of a folder with a preview of the
// chosen picture; gives the chosen file's full path, or "" when cancelled.
using OpenPictureDialog = std::function<QString(QWidget* parent, const QString& folder)>;

struct SaveDialogRequest {
    QString folder;
    QString proposedName;
    SaveAsKind kind = SaveAsKind::ColourGif;
};

struct SaveDialogAnswer {
    QString path;
    SaveAsKind kind = SaveAsKind::ColourGif;
};

// The save dialog with its five kinds; nullopt when cancelled. An existing
// file is replaced without asking.
using SavePictureDialog =
    std::function<std::optional<SaveDialogAnswer>(QWidget* parent, const SaveDialogRequest&)>;

QString ShowOpenPictureDialog(QWidget* parent, const QString& folder);
// The choice of a colouring page to add: pictures, SVG drawings, PDF documents.
QString ShowPageSourceDialog(QWidget* parent, const QString& folder);
std::optional<SaveDialogAnswer> ShowSavePictureDialog(QWidget* parent,
                                                      const SaveDialogRequest& request);

} // namespace kol
