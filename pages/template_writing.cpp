#include "pages/template_writing.h"

#include "files/bmp_codec.h"
#include "files/file_messages.h"
#include "files/file_names.h"
#include "files/file_replacing.h"
#include "files/program_folders.h"
#include "files/system_errors.h"
#include "pages/template_raster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <sys/stat.h>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class TemplateTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::TemplateWriting)
};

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
    if (!QFileInfo(imgFolder).isDir() &&
        ::mkdir(QFile::encodeName(imgFolder).constData(), 0777) != 0) {
        Fail(error,
             CannotWriteMessage(
                 wanted, TemplateTexts::tr("не удалось создать папку «%1» (%2)")
                             .arg(imgFolder, SystemErrorReason(errno, FileAccess::Writing))));
        return std::nullopt;
    }
    // The file is written whole and synced under a name the template list
    // does not show, then renamed to a free name without replacing anything:
    // a name taken in between only moves the template on to the next name,
    // and a crash leaves either no template or a whole one.
    return WriteNewFile(
        imgFolder, [&] { return FreeTemplateName(imgFolder, sourcePath); }, *bytes, error);
}

} // namespace kol
