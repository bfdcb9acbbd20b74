// Renders the program's icon for the desktop's icon theme:
//   kol_icon_renderer <icon.svg> <folder> <size>...
// writes <folder>/<size>.png for each size, square, on a transparent ground.
// Menus and docks that do not draw SVG icons take these.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

bool WriteIcon(QSvgRenderer& renderer, int size, const QString& path)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.save(path, "png");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: kol_icon_renderer <icon.svg> <folder> <size>...\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "kol_icon_renderer: %s: not a drawing Qt can read\n", argv[1]);
        return 1;
    }
    const QDir folder(QString::fromLocal8Bit(argv[2]));
    folder.mkpath(QStringLiteral("."));
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int size = QString::fromLocal8Bit(argv[i]).toInt(&number);
        const QString path = folder.filePath(QString::number(size) + QStringLiteral(".png"));
        if (!number || size <= 0 || !WriteIcon(renderer, size, path)) {
            std::fprintf(stderr, "kol_icon_renderer: cannot write a %s px icon to %s\n", argv[i],
                         qPrintable(path));
            return 1;
        }
    }
    return 0;
}
