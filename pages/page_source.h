#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// A colouring page as a parent finds it: a picture file (PNG, JPEG, BMP,
// GIF, and WebP or TIFF where Qt's image plugins read them), an SVG drawing
// or a PDF document of one or more pages.
namespace kol {

// Pages are never made larger than this on their longer side: a 300 dpi A4
// scan (3508 px) keeps its sharpness, bigger pictures are scaled down to it.
inline constexpr int kMaxPageSide = 4000;
// Drawings smaller than this on their longer side are drawn at this size, so
// that their lines are smooth.
inline constexpr int kMinDrawingSide = 1000;
// The resolution a PDF page is drawn at, in dots per inch.
inline constexpr int kPdfDotsPerInch = 300;

enum class PageKind { kPicture, kDrawing, kDocument };

// What a file holds, told by its first bytes (and for SVG by its name too):
// a PDF document, an SVG drawing, else a picture.
PageKind PageKindOf(const QString& path, const QByteArray& data);

class PageSource {
public:
    // Opens the file and checks that its pages can be read. On failure
    // *error names the file and says why, in words a parent understands.
    static std::optional<PageSource> Open(const QString& path, QString* error);

    PageSource(PageSource&&) noexcept;
    PageSource& operator=(PageSource&&) noexcept;
    ~PageSource();

    const QString& path() const { return path_; }
    PageKind kind() const { return kind_; }
    int pageCount() const;

    // The page as a picture, at most kMaxPageSide on its longer side; a null
    // image with *error set when it cannot be drawn.
    QImage Page(int index, QString* error = nullptr) const;

    // How many pixels of Page(index) make an inch of its paper, where the
    // file says (a PDF always does, a picture file may); none elsewhere.
    std::optional<double> DotsPerInch(int index) const;

    // A small picture of the page that fits a square of `side` pixels. A
    // document's thumbnails may be drawn on a worker thread while the owner's
    // thread asks for the page count: Qt Pdf does all its work on a document
    // under one lock.
    QImage Thumbnail(int index, int side) const;

private:
    struct Document;
    PageSource(QString path, PageKind kind);

    QString path_;
    PageKind kind_;
    QImage picture_;
    std::optional<double> pictureDotsPerInch_;
    std::unique_ptr<Document> document_;
};

// The size a page of the given natural size is drawn at: scaled down to
// kMaxPageSide on its longer side when larger, proportions kept.
QSize FittedPageSize(QSize natural);

} // namespace kol
