/*
 * Opens a picture, an SVG drawing or a PDF and hands out its pages as images. Open reads the
 * bytes, tells the kind from them and loads the content that kind needs. Pictures are decoded and
 * reduced once, in Open, and kept in picture_, while drawings and PDF pages stay loaded in
 * document_ and are drawn anew when asked for. So document_ is null for a picture, and the other
 * methods look at kind_ before they touch it. DotsPerInch and Page take a PDF page's size from the
 * same helper, which keeps them in agreement.
 */
#include "pages/page_source.h"

#include "files/file_messages.h"
#include "files/picture_limits.h"
#include "files/whole_file.h"
#include "pages/box_reduction.h"
#include "pages/page_reasons.h"
#include "pages/page_resolution.h"
#include "pages/reduced_reading.h"
#include "pages/safe_svg.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class PageSourceTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::PageSource)
};

} // namespace

// Made for drawings and PDFs only, and just the member that matches kind_ is loaded.
struct PageSource::Document {
    QPdfDocument pdf;
    QSvgRenderer svg;
};

namespace {

QString EmptyFileReason()
{
    return PageSourceTexts::tr("файл пуст");
}

QString DamagedDocumentReason()
{
    return PageSourceTexts::tr("документ PDF повреждён или это не PDF");
}

bool LooksLikePdf(const QByteArray& data)
{
    return data.startsWith("%PDF-");
}

bool LooksLikeSvg(const QString& path, const QByteArray& data)
{
    // The name is tried first because a packed .svgz holds no readable "<svg" to look for.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("svg") || suffix == QLatin1String("svgz"))
        return true;
    // An XML heading alone is not enough: "<svg" must also stand within the first 1024 bytes, or
    // the data counts as a picture.
    const QByteArray head = data.left(1024).trimmed();
    return (head.startsWith("<?xml") || head.startsWith("<svg")) && head.contains("<svg");
}

QString PdfReason(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return PageSourceTexts::tr("документ PDF защищён паролем");
    default:
        return DamagedDocumentReason();
    }
}

// Both sides get the same scale, so natural needs a longer side above zero to divide by. The floor
// of 1 keeps a very thin page drawable: 4000 x 1 scaled to 1000 would otherwise round to a height
// of 0.
QSize Scaled(QSizeF natural, double longerSide)
{
    const double scale = longerSide / std::max(natural.width(), natural.height());
    return QSize(std::max(1, static_cast<int>(std::lround(natural.width() * scale))),
                 std::max(1, static_cast<int>(std::lround(natural.height() * scale))));
}

// Unlike a PDF page, a drawing may also be enlarged: 200 x 100 becomes 1000 x 500, and 8000 x 4000
// becomes 4000 x 2000.
QSize DrawingSize(QSizeF natural)
{
    const double longer = std::max(natural.width(), natural.height());
    return Scaled(natural, std::clamp(longer, double{kMinDrawingSide}, double{kMaxPageSide}));
}

QSize PdfPageSize(QSizeF points)
{
    // A point is 1/72 inch, so a page of 595 x 842 points comes out at 2479 x 3508 pixels. Beyond
    // 960 points the cap of 4000 pixels takes over and the page is drawn at a lower resolution.
    const double longer = std::max(points.width(), points.height()) * kPdfDotsPerInch / 72.0;
    return Scaled(points, std::min(longer, double{kMaxPageSide}));
}

QImage OnWhite(QSize size)
{
    // A new QImage has undefined pixels, so the fill must come before any drawing.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

} // namespace

PageKind PageKindOf(const QString& path, const QByteArray& data)
{
    // The PDF mark is tested before the name, so a PDF that is called .svg still opens as a
    // document.
    if (LooksLikePdf(data))
        return PageKind::kDocument;
    if (LooksLikeSvg(path, data))
        return PageKind::kDrawing;
    return PageKind::kPicture;
}

QSize FittedPageSize(QSize natural)
{
    return FittedSize(natural, kMaxPageSide);
}

PageSource::PageSource(QString path, PageKind kind) : path_(std::move(path)), kind_(kind)
{
}
// The moves and the destructor are defaulted here, where Document is complete, because unique_ptr
// needs the full type to delete it.
PageSource::PageSource(PageSource&&) noexcept = default;
PageSource& PageSource::operator=(PageSource&&) noexcept = default;
PageSource::~PageSource() = default;

std::optional<PageSource> PageSource::Open(const QString& path, QString* error)
{
    const std::optional<QByteArray> data = ReadWholeFile(path, error, kMaxPictureFileBytes);
    if (!data)
        return std::nullopt;
    if (data->isEmpty()) {
        Fail(error, CannotOpenMessage(path, EmptyFileReason()));
        return std::nullopt;
    }
    const PageKind kind = PageKindOf(path, *data);
    if (kind == PageKind::kDocument) {
        PageSource source(path, PageKind::kDocument);
        source.document_ = std::make_unique<Document>();
        // Loaded by path: the bytes read above only served to rule out an empty file and tell the
        // kind.
        const QPdfDocument::Error pdfError = source.document_->pdf.load(path);
        if (pdfError != QPdfDocument::Error::None) {
            Fail(error, CannotOpenMessage(path, PdfReason(pdfError)));
            return std::nullopt;
        }
        if (source.pageCount() <= 0) {
            Fail(error,
                 CannotOpenMessage(path, PageSourceTexts::tr("в документе PDF нет страниц")));
            return std::nullopt;
        }
        return source;
    }
    if (kind == PageKind::kDrawing) {
        QString reason;
        // The folder lets relative picture names in the drawing be found. The renderer below must
        // be given the returned bytes, not the raw data, since those have the named pictures put
        // inside.
        const std::optional<QByteArray> drawing =
            SafeSvg(*data, QFileInfo(path).absolutePath(), &reason);
        if (!drawing) {
            Fail(error, CannotOpenMessage(path, reason));
            return std::nullopt;
        }
        PageSource source(path, PageKind::kDrawing);
        source.document_ = std::make_unique<Document>();
        // An empty default size is refused here because DrawingSize later divides by the longer
        // side.
        if (!source.document_->svg.load(*drawing) || !source.document_->svg.isValid() ||
            source.document_->svg.defaultSize().isEmpty()) {
            Fail(error, CannotOpenMessage(path, DamagedDrawingReason()));
            return std::nullopt;
        }
        return source;
    }
    QString reason;
    QSize whole;
    std::optional<QImage> picture = ReadReducedPicture(*data, {kMaxPageSide}, &reason, &whole);
    if (!picture) {
        Fail(error, CannotOpenMessage(path, reason));
        return std::nullopt;
    }
    PageSource source(path, PageKind::kPicture);
    source.picture_ = std::move(*picture);
    // The file's number belongs to the whole picture, so it shrinks with the reduction: 8000
    // pixels wide at 600, kept at 4000, gives 300. An empty whole yields no stated value, so the
    // division never meets a zero width.
    if (const std::optional<double> stated = StatedDotsPerInch(*data, whole))
        source.pictureDotsPerInch_ = *stated * source.picture_.width() / whole.width();
    return source;
}

std::optional<double> PageSource::DotsPerInch(int index) const
{
    if (kind_ == PageKind::kPicture)
        return pictureDotsPerInch_;
    if (kind_ != PageKind::kDocument || index < 0 || index >= pageCount())
        return std::nullopt;
    const QSizeF points = document_->pdf.pagePointSize(index);
    if (points.width() <= 0)
        return std::nullopt;
    // Worked back from the rounded and capped pixel width, not taken as 300: a page 1920 points
    // wide and less high is drawn 4000 pixels wide, which makes 150.
    return PdfPageSize(points).width() * 72.0 / points.width();
}

int PageSource::pageCount() const
{
    if (kind_ == PageKind::kDocument)
        return document_->pdf.pageCount();
    return 1;
}

QImage PageSource::Page(int index, QString* error) const
{
    // Indexes count from 0, while the message shows the number counted from 1.
    if (index < 0 || index >= pageCount()) {
        Fail(error,
             CannotOpenMessage(path_, PageSourceTexts::tr("нет страницы %1").arg(index + 1)));
        return {};
    }
    switch (kind_) {
    case PageKind::kPicture:
        // QImage shares its pixels until one side changes them, so this copies no pixel data and
        // the caller cannot alter picture_.
        return picture_;
    case PageKind::kDrawing: {
        QImage image = OnWhite(DrawingSize(document_->svg.defaultSize()));
        QPainter painter(&image);
        document_->svg.render(&painter);
        return image;
    }
    case PageKind::kDocument:
        break;
    }
    const QSize size = PdfPageSize(document_->pdf.pagePointSize(index));
    QImage rendered = document_->pdf.render(index, size);
    if (rendered.isNull()) {
        Fail(error,
             CannotOpenMessage(
                 path_, PageSourceTexts::tr("страницу %1 не удалось нарисовать").arg(index + 1)));
        return {};
    }
    // Laid over white so that parts the rendering leaves transparent show as paper.
    QImage page = OnWhite(rendered.size());
    QPainter painter(&page);
    painter.drawImage(0, 0, rendered);
    return page;
}

QImage PageSource::Thumbnail(int index, int side) const
{
    // A PDF page is rendered directly at the small size, which spares drawing it at full
    // resolution first: 595 x 842 points with a side of 200 give 141 x 200. An index out of range
    // falls through to Page, which returns a null image.
    if (kind_ == PageKind::kDocument && index >= 0 && index < pageCount()) {
        const QSize size = Scaled(document_->pdf.pagePointSize(index), side);
        QImage thumbnail = OnWhite(size);
        QPainter painter(&thumbnail);
        painter.drawImage(0, 0, document_->pdf.render(index, size));
        return thumbnail;
    }
    const QImage page = Page(index);
    if (page.isNull())
        return {};
    // This also enlarges: a 100 x 50 picture becomes 200 x 100 for a side of 200.
    return page.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace kol
