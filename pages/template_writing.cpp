#include "pages/template_writing.h"

#include "files/bmp_codec.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/program_folders.h"
#include "pages/template_raster.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryFile>

namespace kol {

namespace {

constexpr int kMaxNameTries = 10000;

QString TemplateBaseName(const QString& sourcePath)
{
    QString base = BaseNameOf(sourcePath);
    base.replace(QLatin1Char('.'), QLatin1Char(' '));
    base = base.simplified();
    return base.isEmpty() ? QStringLiteral("рисунок") : base;
}

// The names of the folder's entries in lower case.
QSet<QString> TakenNames(const QString& folder)
{
    QSet<QString> names;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        names.insert(entry.toLower());
    return names;
}

bool NameTaken(const QString& candidate, const QSet<QString>& inImg, const QSet<QString>& inHelp)
{
    const QString base = candidate.toLower();
    return inImg.contains(base + kBmpExtension) || inImg.contains(base + kGifExtension) ||
           inHelp.contains(base + kBmpExtension);
}

} // namespace

QString FreeTemplateName(const QString& imgFolder, const QString& sourcePath)
{
    const QString base = TemplateBaseName(sourcePath);
    const QSet<QString> inImg = TakenNames(imgFolder);
    const QSet<QString> inHelp = TakenNames(imgFolder + QStringLiteral("/Help"));
    if (!NameTaken(base, inImg, inHelp))
        return base + kBmpExtension;
    for (int n = 2; n < kMaxNameTries; ++n) {
        const QString candidate = QStringLiteral("%1 %2").arg(base).arg(n);
        if (!NameTaken(candidate, inImg, inHelp))
            return candidate + kBmpExtension;
    }
    return {};
}

std::optional<QString> WriteNewTemplate(const QImage& lineArt, const QString& imgFolder,
                                        const QString& sourcePath, QString* error)
{
    const QString wanted = QDir(imgFolder).filePath(TemplateBaseName(sourcePath) + kBmpExtension);
    QString reason;
    const std::optional<QByteArray> bytes = EncodeMonochromeBmp(TemplateRaster(lineArt), &reason);
    if (!bytes) {
        Fail(error, CannotWriteMessage(wanted, reason));
        return std::nullopt;
    }
    // Img is a folder of the program folder's own, never a link leading out.
    if (!MayWriteInto(QFileInfo(imgFolder).path(), imgFolder, wanted, error))
        return std::nullopt;
    if (!QDir().mkpath(imgFolder)) {
        Fail(error, CannotWriteMessage(
                        wanted, QStringLiteral("не удалось создать папку «%1»").arg(imgFolder)));
        return std::nullopt;
    }
    // The file is written whole under a name the template list does not
    // show, then renamed to a free name; a rename never replaces a file, so a
    // name taken in between only moves the template on to the next name.
    QTemporaryFile part(QDir(imgFolder).filePath(QStringLiteral(".kolorashka-XXXXXX.part")));
    if (!part.open() || part.write(*bytes) != bytes->size() || !part.flush()) {
        Fail(error, CannotWriteMessage(wanted, part.errorString()));
        return std::nullopt;
    }
    // A temporary file is the owner's alone; a template is read like any picture.
    part.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                        QFileDevice::ReadOther);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = FreeTemplateName(imgFolder, sourcePath);
        if (name.isEmpty())
            break;
        const QString target = QDir(imgFolder).filePath(name);
        if (part.rename(target)) {
            part.setAutoRemove(false);
            return target;
        }
        if (!QFileInfo::exists(target)) {
            Fail(error, CannotWriteMessage(target, part.errorString()));
            return std::nullopt;
        }
    }
    Fail(error, CannotWriteMessage(wanted, QStringLiteral("нет свободного имени файла")));
    return std::nullopt;
}

} // namespace kol
