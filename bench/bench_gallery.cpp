// The gallery "Мои картинки" over 100 templates of 2480 x 3508 (A4 at 300
// dpi): the window from its making to its first paint with no cache, and to
// every small picture come with a warm cache and with none, each against
// decoding one of the templates as an opening does; and the most memory an open gallery
// takes, over 1000 pictures scrolled through to the end and over the 100
// templates made from their files.
#include "figures.h"
#include "files/gif_codec.h"
#include "files/picture_decoding.h"
#include "line_art.h"
#include "pages/file_preview.h"
#include "qt_application.h"
#include "ui/windows/gallery_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace kol::bench {
namespace {

constexpr int kWidth = 2480;
constexpr int kHeight = 3508;
constexpr int kTemplates = 100;
constexpr int kLongList = 1000;

// The folder of the templates, written once: our butterfly as a line
// drawing on an A4 page, as a GIF template, under a hundred names.
class Templates {
public:
    Templates()
    {
        const Raster square = LineArtPicture(QStringLiteral("butterfly"), kHeight);
        Raster page(kWidth, kHeight);
        const int left = (kHeight - kWidth) / 2;
        for (int y = 0; y < kHeight; ++y)
            std::memcpy(page.row(y), square.row(y) + left, kWidth * sizeof(Pixel));
        const std::optional<QByteArray> gif = EncodeGif(page);
        for (int i = 0; i < kTemplates; ++i) {
            const QString path =
                folder_.filePath(QStringLiteral("Img/page%1.gif").arg(i, 3, 10, QLatin1Char('0')));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            if (gif && file.open(QIODevice::WriteOnly))
                file.write(*gif);
            entries_.push_back({QStringLiteral("page%1").arg(i), path, {}});
        }
    }

    const std::vector<GalleryEntry>& entries() const { return entries_; }
    QString cacheFolder() const { return folder_.filePath(QStringLiteral("cache")); }

private:
    QTemporaryDir folder_;
    std::vector<GalleryEntry> entries_;
};

Templates& TheTemplates()
{
    static Templates* templates = new Templates;
    return *templates;
}

// Counts the paints of the list, to know the window has been painted.
class PaintWatch : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// From the window made to the list painted on the screen.
std::unique_ptr<GalleryWindow> ShowGallery(const std::vector<GalleryEntry>& entries,
                                           const ThumbnailCache& cache)
{
    auto gallery = std::make_unique<GalleryWindow>(entries, 0, GalleryMaking{cache, {}});
    PaintWatch watch;
    gallery->pictureList()->viewport()->installEventFilter(&watch);
    gallery->show();
    while (watch.paints == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    gallery->pictureList()->viewport()->removeEventFilter(&watch);
    return gallery;
}

void WaitForEveryPicture(const GalleryWindow& gallery)
{
    while (!gallery.thumbnails().AllTried())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void FirstShowNoCache(benchmark::State& state)
{
    NeedApplication();
    const Templates& templates = TheTemplates();
    for (auto _ : state) {
        std::unique_ptr<GalleryWindow> gallery = ShowGallery(templates.entries(), ThumbnailCache());
        // Closing waits for the picture being made; that is no part of showing.
        state.PauseTiming();
        gallery.reset();
        state.ResumeTiming();
    }
}

void EveryPictureWarm(benchmark::State& state)
{
    NeedApplication();
    const Templates& templates = TheTemplates();
    const ThumbnailCache cache(templates.cacheFolder());
    WaitForEveryPicture(*ShowGallery(templates.entries(), cache));
    for (auto _ : state) {
        std::unique_ptr<GalleryWindow> gallery = ShowGallery(templates.entries(), cache);
        WaitForEveryPicture(*gallery);
        if (gallery->thumbnails().fromCacheCount() != kTemplates) {
            state.SkipWithError("the small pictures did not come from the cache");
            break;
        }
        state.PauseTiming();
        gallery.reset();
        state.ResumeTiming();
    }
}

// The first opening of all: every small picture made from its file.
void EveryPictureCold(benchmark::State& state)
{
    NeedApplication();
    const Templates& templates = TheTemplates();
    for (auto _ : state) {
        std::unique_ptr<GalleryWindow> gallery = ShowGallery(templates.entries(), ThumbnailCache());
        WaitForEveryPicture(*gallery);
        state.PauseTiming();
        gallery.reset();
        state.ResumeTiming();
    }
}

void DecodeOneTemplate(benchmark::State& state)
{
    const Templates& templates = TheTemplates();
    for (auto _ : state) {
        const std::optional<DecodedPicture> picture =
            ReadPictureFile(templates.entries().front().file);
        benchmark::DoNotOptimize(picture->raster.data());
    }
}

// A field of /proc/self/status in kB: VmRSS is what is resident now, VmHWM
// the most that was since the peak was last put back.
long ResidentKb(const char* field)
{
    long kb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        const std::size_t length = std::strlen(field);
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::strncmp(line, field, length) == 0 && line[length] == ':')
                kb = std::atol(line + length + 1);
        std::fclose(status);
    }
    return kb;
}

// Puts the peak back to what is resident now, and gives that.
long ResetPeak()
{
    malloc_trim(0);
    if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
        // Five sets the peak back to what is resident now.
        std::fputs("5", clear);
        std::fclose(clear);
    }
    return ResidentKb("VmRSS");
}

// The peak since ResetPeak() in MiB above what was resident then.
double MebibytesSince(long startKb)
{
    return static_cast<double>(ResidentKb("VmHWM") - startKb) / 1024.0;
}

// A gallery of 1000 pictures with every small picture in the cache (the
// second opening), scrolled through to its end a page at a time, each page
// waited for until every picture in view has come.
double LongListMemory()
{
    NeedApplication();
    QTemporaryDir folder;
    const Templates& templates = TheTemplates();
    const QString source = templates.entries().front().file;
    const ThumbnailCache cache(folder.filePath(QStringLiteral("cache")));
    const QImage thumbnail = PreviewOfFile(source, GalleryWindow::kThumbnailSide);
    std::vector<GalleryEntry> entries;
    for (int i = 0; i < kLongList; ++i) {
        // Links of the one template: a thousand names, one file's bytes.
        const QString path = folder.filePath(QStringLiteral("page%1.gif").arg(i));
        if (link(QFile::encodeName(source).constData(), QFile::encodeName(path).constData()) != 0)
            return 0;
        cache.Store(path, GalleryWindow::kThumbnailSide, ThumbnailCache::StampOf(path), thumbnail);
        entries.push_back({QStringLiteral("page%1").arg(i), path, {}});
    }
    const long start = ResetPeak();
    {
        auto gallery = ShowGallery(entries, cache);
        QListView* list = gallery->pictureList();
        const GalleryThumbnails& thumbnails = gallery->thumbnails();
        const auto shownMade = [&] {
            for (int row = 0; row < kLongList; ++row)
                if (list->visualRect(thumbnails.index(row)).intersects(list->viewport()->rect()) &&
                    !thumbnails.IsMade(row))
                    return false;
            return true;
        };
        QScrollBar* scroll = list->verticalScrollBar();
        for (int value = 0;; value += list->viewport()->height()) {
            scroll->setValue(value);
            while (!shownMade())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            if (value >= scroll->maximum())
                break;
        }
    }
    return MebibytesSince(start);
}

// The hundred templates made from their files, with no cache.
double TemplatesMadeMemory()
{
    NeedApplication();
    const Templates& templates = TheTemplates();
    const long start = ResetPeak();
    WaitForEveryPicture(*ShowGallery(templates.entries(), ThumbnailCache()));
    return MebibytesSince(start);
}

const bool kRegistered = [] {
    AddFigure("gallery_first_show_100", "decode_one", FirstShowNoCache, DecodeOneTemplate);
    AddFigure("gallery_warm_100", "decode_one", EveryPictureWarm, DecodeOneTemplate);
    AddFigure("gallery_cold_100", "decode_one", EveryPictureCold, DecodeOneTemplate);
    AddProcessValue("gallery_memory_1000", "mebibytes", LongListMemory);
    AddProcessValue("gallery_memory_made_100", "mebibytes", TemplatesMadeMemory);
    return true;
}();

} // namespace
} // namespace kol::bench
