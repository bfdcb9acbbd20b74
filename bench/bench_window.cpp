// Figures of the window layer: one mouse move over the picture, handled by the
// main window's real handler and painted offscreen (blit included). A move
// over an unchanged picture paints nothing again, a pencil move only the rows
// its stroke step changed; the rubber band of a straight line and the eraser
// outline moved over the picture. A click that fills an area, with its snapshot and
// the paint of what changed, and a step to the next picture until it is
// painted.
#include "core/flood_fill.h"
#include "core/map_to_picture.h"
#include "figures.h"
#include "files/raster_image.h"
#include "line_art.h"
#include "line_pictures.h"
#include "ui/application/application_windows.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <memory>
#include <vector>

namespace kol::bench {
namespace {

constexpr int kSide = 4096;
constexpr QSize kClient(1920, 1080);

// A 4096 x 4096 template of cells with black outlines, taken over unchanged.
void WriteBigTemplate(const QString& path)
{
    QImage image(kSide, kSide, QImage::Format_RGB888);
    image.fill(Qt::white);
    for (int y = 0; y < kSide; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kSide; ++x)
            if (x % 128 < 2 || y % 128 < 2)
                row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = 0;
    }
    image.save(path, "BMP");
}

// The maze of one area of one-pixel corridors, moved up and left by a pixel
// so that its corridors cross at even pixels: at fit a window pixel shows
// every fourth picture pixel, and a click lands on a corridor only there.
Raster MazeOnEvenPixels()
{
    const Raster maze = test::MazePicture(kSide, 1, 5);
    Raster moved(kSide, kSide, kOutlineBlack);
    for (int y = 1; y < kSide; ++y)
        std::memcpy(moved.row(y - 1), maze.row(y) + 1, (kSide - 1) * sizeof(Pixel));
    return moved;
}

class WindowBench;
WindowBench& Bench();

// The program's windows on a program folder with the big template, the main
// window's client area 1920 x 1080, on the offscreen desktop.
class WindowBench {
public:
    WindowBench()
    {
        if (qApp == nullptr) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
        QDir(folder_.path()).mkpath(QStringLiteral("Img"));
        WriteBigTemplate(folder_.filePath(QStringLiteral("Img/big.bmp")));
        // Listed after big.bmp, which the first start opens: our flowers as an
        // 8-bit template with grey lines, and a maze of one area of one-pixel
        // corridors, taken over as it is.
        WriteLineArtTemplate(QStringLiteral("flowers"), kSide,
                             folder_.filePath(QStringLiteral("Img/lineart.bmp")));
        ToQImage(MazeOnEvenPixels()).save(folder_.filePath(QStringLiteral("Img/maze.bmp")), "BMP");
        QDir::setCurrent(folder_.path());
        MainWindowHooks quiet;
        quiet.reportError = [](const QString&) {};
        quiet.tellUser = [](const QString&) {};
        windows_ = std::make_unique<ApplicationWindows>(std::move(quiet));
        MainWindow& main = windows_->main;
        main.resize(kClient.width(), kClient.height() + main.menuBar()->sizeHint().height());
        main.show();
        while (!main.activated() || !main.settingsApplied() ||
               main.regions().clientArea->size() != kClient)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // The windows and the folder go before Qt's own statics do. The
        // application object is left to the end of the process: destroying it
        // after main() touches Qt statics that are already gone.
        std::atexit([] { Bench().TearDown(); });
    }

    void TearDown()
    {
        windows_.reset();
        folder_.remove();
        static_cast<void>(app_.release());
    }

    MainWindow& main() { return windows_->main; }

    void ShowAtFit()
    {
        MoveTo(Centre());
        if (main().view().Zoomed())
            main().ReturnToFit();
    }

    void ShowAtSixteen()
    {
        ShowAtFit();
        main().ZoomIn();
        for (int level = 0; level < 3; ++level)
            main().ZoomStep(1);
    }

    // One mouse event through the client area's event handling, then the
    // paint that it asked for.
    void Send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held,
              Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QWidget* client = main().regions().clientArea;
        QMouseEvent event(type, QPointF(at), QPointF(client->mapToGlobal(at)), button, held, keys);
        QApplication::sendEvent(client, &event);
        QCoreApplication::processEvents();
    }

    void MoveTo(QPoint at, Qt::MouseButtons held = Qt::NoButton,
                Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        Send(QEvent::MouseMove, at, Qt::NoButton, held, keys);
    }

    // Chooses the widest pencil and eraser, as a click on the last item of
    // each width list does.
    void ChooseWidestPencilAndEraser()
    {
        for (QComboBox* list :
             {main().regions().topBar.pencilWidths, main().regions().topBar.eraserWidths}) {
            const int last = list->count() - 1;
            list->setCurrentIndex(last);
            emit list->activated(last);
        }
    }

    QPoint Centre()
    {
        const Rect area = main().view().PictureArea();
        return {area.left + area.width / 2, area.top + area.height / 2};
    }

    QString TemplatePath(const QString& name) const
    {
        return folder_.filePath(QStringLiteral("Img/") + name);
    }

    QString ColouredCopyPath(const QString& name) const
    {
        return folder_.filePath(QStringLiteral("Гость/") + name);
    }

    // The window point nearest the centre, at fit, that shows a white pixel
    // of the picture: where a click fills an area.
    QPoint WhitePointNearCentre()
    {
        const Rect rect = main().view().PictureRect();
        const Raster& picture = main().session().picture();
        const QPoint centre = Centre();
        for (int r = 0; r < 200; ++r)
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const Point at{centre.x() + dx, centre.y() + dy};
                    const Point p = MapToPicture(at, rect, {picture.width(), picture.height()});
                    if (picture.pixel(p.x, p.y) == kWhite)
                        return {at.x, at.y};
                }
        return centre;
    }

    // The window point, at fit, that shows a pixel of the largest area of
    // the picture: where a click fills the most. Each area is filled once on
    // a copy of the picture, from the first shown pixel of it, and measured
    // by the runs the fill painted.
    QPoint LargestAreaPoint()
    {
        const Rect rect = main().view().PictureRect();
        Raster copy = main().session().picture();
        FillScratch scratch;
        QPoint best = Centre();
        std::size_t bestPixels = 0;
        for (int y = rect.top; y < rect.top + rect.height; ++y)
            for (int x = rect.left; x < rect.left + rect.width; ++x) {
                const Point p = MapToPicture({x, y}, rect, {copy.width(), copy.height()});
                if (copy.pixel(p.x, p.y) != kWhite)
                    continue;
                MarkingBorderFill(copy, p.x, p.y, kMarkedArea, scratch);
                std::size_t pixels = 0;
                for (const Span& s : scratch.spans)
                    pixels += static_cast<std::size_t>(s.right - s.left + 1);
                RestoreMarkedSpans(copy, scratch);
                if (pixels > bestPixels) {
                    bestPixels = pixels;
                    best = {x, y};
                }
            }
        return best;
    }

private:
    static constexpr Colour kMarkedArea = MakeColour(1, 2, 3);

    int argc_ = 1;
    char name_[6] = "bench";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
    QTemporaryDir folder_;
    std::unique_ptr<ApplicationWindows> windows_;
};

// Made once and never destroyed: its TearDown at exit removes the windows and
// the folder while Qt is still whole.
WindowBench& Bench()
{
    static WindowBench* bench = new WindowBench;
    return *bench;
}

void MouseMoves(benchmark::State& state, void (WindowBench::*show)())
{
    WindowBench& bench = Bench();
    (bench.*show)();
    const QPoint a = bench.Centre();
    const QPoint b = a + QPoint(1, 1);
    bool toB = false;
    for (auto _ : state) {
        bench.MoveTo(toB ? b : a);
        toB = !toB;
    }
}

// Moves with the left button held in pencil mode: each one draws a short
// stroke step of outline black into the picture, so that the move paints the
// rows the step changed and shows them.
void PencilMoves(benchmark::State& state)
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    bench.main().modes().TogglePencilMode();
    const QPoint a = bench.Centre();
    const QPoint b = a + QPoint(7, 3);
    bench.Send(QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::LeftButton);
    bool toB = true;
    for (auto _ : state) {
        bench.MoveTo(toB ? b : a, Qt::LeftButton);
        toB = !toB;
    }
    bench.Send(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    bench.main().modes().TogglePencilMode();
}

// A straight line dragged with Alt in pencil mode, the widest pencil, at fit:
// each move takes the rubber band from the press away and shows it to the
// new point, across most of the picture. Released with Alt let go, so the
// line is cancelled and the picture stays as it was.
void LineMoves(benchmark::State& state)
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    bench.main().modes().TogglePencilMode();
    bench.ChooseWidestPencilAndEraser();
    const Rect area = bench.main().view().PictureRect();
    const QPoint start(area.left + area.width / 8, area.top + area.height / 8);
    const QPoint a(area.left + area.width * 7 / 8, area.top + area.height * 7 / 8);
    const QPoint b(area.left + area.width * 6 / 8, area.top + area.height * 7 / 8);
    bench.Send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton, Qt::AltModifier);
    bool toB = false;
    for (auto _ : state) {
        bench.MoveTo(toB ? b : a, Qt::LeftButton, Qt::AltModifier);
        toB = !toB;
    }
    bench.Send(QEvent::MouseButtonRelease, a, Qt::LeftButton, Qt::NoButton);
    bench.main().modes().TogglePencilMode();
}

// The eraser outline of the widest eraser following the cursor with Shift
// held, at x16, where it covers most of the window.
void EraserMoves(benchmark::State& state)
{
    WindowBench& bench = Bench();
    bench.ShowAtSixteen();
    bench.main().modes().TogglePencilMode();
    bench.ChooseWidestPencilAndEraser();
    const QPoint a = bench.Centre();
    const QPoint b = a + QPoint(40, 24);
    bool toB = false;
    for (auto _ : state) {
        bench.MoveTo(toB ? b : a, Qt::NoButton, Qt::ShiftModifier);
        toB = !toB;
    }
    bench.MoveTo(a);
    bench.main().modes().TogglePencilMode();
    bench.ShowAtFit();
}

// A click that fills an area: press and release through the client area,
// each with the paint it asks for. The fill colour changes from click to
// click, so that every click changes the picture and records a snapshot.
enum class ClickPlace { kNearCentre, kLargestArea };

void Clicks(benchmark::State& state, const QString& name, ClickPlace place)
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    bench.main().OpenPicture(bench.TemplatePath(name));
    QCoreApplication::processEvents();
    const QPoint at =
        place == ClickPlace::kLargestArea ? bench.LargestAreaPoint() : bench.WhitePointNearCentre();
    bench.MoveTo(at);
    const Rect rect = bench.main().view().PictureRect();
    const Raster& picture = bench.main().session().picture();
    const Point pixel = MapToPicture({at.x(), at.y()}, rect, {picture.width(), picture.height()});
    if (picture.pixel(pixel.x, pixel.y) != kWhite)
        state.SkipWithError("no white pixel to click on near the centre");
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.main().SetSelectedColor(++i % 2 == 0 ? MakeColour(255, 0, 0) : MakeColour(0, 0, 255));
        QCoreApplication::processEvents();
        state.ResumeTiming();
        bench.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        bench.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
}

enum class Step { kUndo, kRedo };

// Ctrl+Z (or Ctrl+X) of a click on the drawing's largest area, through the
// window's keys, until the picture is painted. The other key, untimed, goes
// back between steps.
void UndoRedoBigFill(benchmark::State& state, Step timed)
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    MainWindow& main = bench.main();
    main.OpenPicture(bench.TemplatePath(QStringLiteral("lineart.bmp")));
    QCoreApplication::processEvents();
    const QPoint at = bench.LargestAreaPoint();
    bench.MoveTo(at);
    main.SetSelectedColor(MakeColour(255, 0, 0));
    bench.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    bench.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    auto key = [&](Step step) {
        QTest::keyClick(&main, step == Step::kUndo ? Qt::Key_Z : Qt::Key_X, Qt::ControlModifier);
        QCoreApplication::processEvents();
    };
    if (timed == Step::kRedo)
        key(Step::kUndo);
    const int expected = timed == Step::kUndo ? 0 : 1;
    for (auto _ : state) {
        key(timed);
        state.PauseTiming();
        if (main.session().undo().UndoIndex() != expected)
            state.SkipWithError("the key did not step through the undo ring");
        key(timed == Step::kUndo ? Step::kRedo : Step::kUndo);
        state.ResumeTiming();
    }
}

// From a coloured picture (its coloured copy a 4096 x 4096 GIF) to the next
// one, an 8-bit BMP template, until the new picture is painted: the save of
// the picture left, the opening and the paint. Between steps, untimed, the
// window goes back to the coloured picture and colours it a little more, and
// the template's coloured copy goes, so that the next step opens the
// template again.
void NextPicture(benchmark::State& state)
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    MainWindow& main = bench.main();
    const QString colouredCopy = bench.ColouredCopyPath(QStringLiteral("lineart.gif"));
    auto colour = [&] {
        const QPoint at = bench.WhitePointNearCentre();
        bench.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        bench.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    // big.bmp, first in the list, then lineart.bmp.
    main.GoToPicture(0);
    main.FinishBackgroundWrites();
    QFile::remove(colouredCopy);
    colour();
    for (auto _ : state) {
        main.regions().topBar.next->click();
        QCoreApplication::processEvents();
        // The writes the step left to the background end while the clock
        // stands, and so do those of the way back.
        state.PauseTiming();
        main.FinishBackgroundWrites();
        main.regions().topBar.previous->click();
        main.FinishBackgroundWrites();
        QFile::remove(colouredCopy);
        colour();
        state.ResumeTiming();
    }
}

// Two steps to the next picture in a row, the second started as soon as the
// first is painted, until the second is painted: a child who presses next
// again at once. The first step leaves the save of the coloured picture and
// the working copy to the background, and the second one waits for what it
// must. Between runs, untimed, the window goes back to the coloured picture.
void NextPictureTwice(benchmark::State& state)
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    MainWindow& main = bench.main();
    const QStringList copies = {bench.ColouredCopyPath(QStringLiteral("lineart.gif")),
                                bench.ColouredCopyPath(QStringLiteral("maze.gif"))};
    auto colour = [&] {
        const QPoint at = bench.WhitePointNearCentre();
        bench.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        bench.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    };
    auto backToBig = [&] {
        main.GoToPicture(0);
        main.FinishBackgroundWrites();
        for (const QString& copy : copies)
            QFile::remove(copy);
        colour();
    };
    // big.bmp, first in the list, then lineart.bmp and maze.bmp.
    backToBig();
    for (auto _ : state) {
        main.regions().topBar.next->click();
        QCoreApplication::processEvents();
        main.regions().topBar.next->click();
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (main.session().pictureIndex() != 2)
            state.SkipWithError("the two steps did not reach the third picture");
        backToBig();
        state.ResumeTiming();
    }
}

// The most memory the program holds at once in a session of ten steps to
// the next picture through the 4096 x 4096 templates, each picture coloured
// before it is left, against the bytes of one raster. Measured in a process
// of its own, from its peak once the windows are made.
double SessionPeakMemory()
{
    WindowBench& bench = Bench();
    bench.ShowAtFit();
    MainWindow& main = bench.main();
    main.GoToPicture(0);
    main.FinishBackgroundWrites();
    QCoreApplication::processEvents();
    // What the making of the templates freed goes back to the system first.
    malloc_trim(0);
    if (std::FILE* clear = std::fopen("/proc/self/clear_refs", "w")) {
        // Five sets the peak back to what is resident now.
        std::fputs("5", clear);
        std::fclose(clear);
    }
    for (int step = 0; step < 10; ++step) {
        const QPoint at = bench.WhitePointNearCentre();
        bench.Send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        bench.Send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        main.regions().topBar.next->click();
        QCoreApplication::processEvents();
    }
    main.FinishBackgroundWrites();
    long peakKb = 0;
    if (std::FILE* status = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, status) != nullptr)
            if (std::sscanf(line, "VmHWM: %ld kB", &peakKb) == 1)
                break;
        std::fclose(status);
    }
    return static_cast<double>(peakKb) * 1024.0 / (4.0 * kSide * kSide);
}

// One copy of a 4096 x 4096 raster.
void MemcpyRaster(benchmark::State& state)
{
    const Raster source(kSide, kSide);
    Raster target = source;
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.byteSize());
        benchmark::ClobberMemory();
    }
}

// One plain write pass over a surface of the window's client size.
void SurfacePass(benchmark::State& state)
{
    std::vector<std::uint32_t> surface(static_cast<std::size_t>(kClient.width()) *
                                       kClient.height());
    std::uint32_t value = 0xFF000000;
    for (auto _ : state) {
        ++value;
        for (std::uint32_t& pixel : surface)
            pixel = value;
        benchmark::DoNotOptimize(surface.data());
        benchmark::ClobberMemory();
    }
}

const bool kRegistered = [] {
    AddFigure(
        "mouse_move_repaint_x1", "pass",
        [](benchmark::State& state) { MouseMoves(state, &WindowBench::ShowAtFit); }, SurfacePass);
    AddFigure(
        "mouse_move_repaint_x16", "pass",
        [](benchmark::State& state) { MouseMoves(state, &WindowBench::ShowAtSixteen); },
        SurfacePass);
    AddFigure("mouse_move_pencil_x1", "pass", PencilMoves, SurfacePass);
    AddFigure("mouse_move_line_x1", "pass", LineMoves, SurfacePass);
    AddFigure("mouse_move_eraser_x16", "pass", EraserMoves, SurfacePass);
    // The largest area of the drawing is its background, most of the picture;
    // the small one is an area near the centre.
    AddFigure(
        "click_lineart_4096", "memcpy",
        [](benchmark::State& state) {
            Clicks(state, QStringLiteral("lineart.bmp"), ClickPlace::kLargestArea);
        },
        MemcpyRaster);
    AddFigure(
        "click_lineart_small_4096", "memcpy",
        [](benchmark::State& state) {
            Clicks(state, QStringLiteral("lineart.bmp"), ClickPlace::kNearCentre);
        },
        MemcpyRaster);
    AddFigure(
        "click_maze_4096", "memcpy",
        [](benchmark::State& state) {
            Clicks(state, QStringLiteral("maze.bmp"), ClickPlace::kNearCentre);
        },
        MemcpyRaster);
    AddFigure(
        "undo_big_fill_4096", "memcpy",
        [](benchmark::State& state) { UndoRedoBigFill(state, Step::kUndo); }, MemcpyRaster);
    AddFigure(
        "redo_big_fill_4096", "memcpy",
        [](benchmark::State& state) { UndoRedoBigFill(state, Step::kRedo); }, MemcpyRaster);
    AddFigure("next_picture_4096", "memcpy", NextPicture, MemcpyRaster);
    AddFigure("next_picture_twice_4096", "memcpy", NextPictureTwice, MemcpyRaster);
    AddProcessValue("session_peak_memory_4096", "raster", SessionPeakMemory);
    return true;
}();

} // namespace
} // namespace kol::bench
