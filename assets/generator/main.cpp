// Makes the program's picture folder from our drawings:
//   kol_picture_generator <drawings folder> <picture list> <Img folder>
// Each drawing <name>.svg of the list becomes the template Img/<name>.bmp or
// Img/<name>.gif (outlines only, of the kind the list gives) and the coloured
// sample Img/Help/<name>.bmp.
#include "picture_files.h"
#include "picture_list.h"
#include "svg_drawing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool Fail(const QString& message)
{
    std::fprintf(stderr, "kol_picture_generator: %s\n", qPrintable(message));
    return false;
}

bool MakePicture(const kol::PictureEntry& entry, const QDir& drawings, const QDir& img)
{
    QFile source(drawings.filePath(entry.name + QStringLiteral(".svg")));
    if (!source.open(QIODevice::ReadOnly))
        return Fail(source.fileName() + QStringLiteral(": ") + source.errorString());
    const QByteArray svg = source.readAll();
    const QSize size = kol::DrawingSize(svg);
    if (size.isEmpty())
        return Fail(source.fileName() + QStringLiteral(": not a drawing with a size"));

    QString error;
    const std::optional<QByteArray> outlines = kol::WithWhiteFills(svg, &error);
    if (!outlines)
        return Fail(source.fileName() + QStringLiteral(": ") + error);
    const QString templatePath =
        img.filePath(entry.name + QLatin1Char('.') + kol::TemplateExtension(entry.kind));
    if (!kol::WriteTemplate(kol::RenderDrawing(*outlines, size), entry.kind, templatePath, &error))
        return Fail(error);

    const QImage sample = kol::RenderDrawing(svg, kol::SampleSize(size));
    const QString samplePath =
        img.filePath(QStringLiteral("Help/") + entry.name + QStringLiteral(".bmp"));
    if (!kol::WriteSample(sample, samplePath, &error))
        return Fail(error);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Rendering shapes into images needs no window system, so the generator
    // runs in builds without a display. The drawings hold no text, which
    // would need the fonts of a QGuiApplication.
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        Fail(QStringLiteral(
            "usage: kol_picture_generator <drawings folder> <picture list> <Img folder>"));
        return 2;
    }
    const QDir drawings(QString::fromLocal8Bit(argv[1]));
    QString error;
    const auto entries = kol::ReadPictureList(QString::fromLocal8Bit(argv[2]), &error);
    if (!entries) {
        Fail(error);
        return 1;
    }
    const QDir img(QString::fromLocal8Bit(argv[3]));
    if (!img.mkpath(QStringLiteral("Help"))) {
        Fail(img.filePath(QStringLiteral("Help")) + QStringLiteral(": cannot create the folder"));
        return 1;
    }
    for (const kol::PictureEntry& entry : *entries) {
        if (!MakePicture(entry, drawings, img))
            return 1;
    }
    return 0;
}
