// The picture on the window after every kind of change. The window paints
// only what changed since its last paint and shows only that part again, so
// after each step the window surface must equal one painted whole from
// nothing, and the screen must show the surface over the picture area.
#include "core/surface.h"
#include "fixture.h"

#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using namespace kol;
using namespace kol::test;

namespace {

// A template of cells, with one cell's inside in another colour so that
// rows differ; tall enough to be shrunk at fit.
Raster Cells(int width, int height, Colour inside)
{
    Raster raster(width, height, kWhite);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x % 50 < 2 || y % 50 < 2 || x == width - 1 || y == height - 1)
                raster.setPixel(x, y, kOutlineBlack);
            else if (x < 50 && y < 50)
                raster.setPixel(x, y, inside);
    return raster;
}

} // namespace

class MainWindowRepaintTest : public MainWindowTestCase {
    Q_OBJECT

private:
    // The surface as one paint from nothing leaves it.
    Raster WholePaint()
    {
        const Surface& shown = main().windowSurface();
        Surface whole;
        whole.setBackgroundColour(shown.backgroundColour());
        whole.Resize(shown.size());
        whole.Clear();
        whole.PaintPicture(main().session().picture(), main().view().PictureRect());
        return whole.raster();
    }

    // The first pixel of the picture area where the screen differs from the
    // surface, outside the controls over it (the colour indicator that follows
    // the cursor among them); (-1, -1) if none.
    QPoint FirstDifferenceOnScreen()
    {
        QWidget* client = main().regions().clientArea;
        const QImage screen = main().windowHandle()->screen()->grabWindow(main().winId()).toImage();
        const QPoint offset = client->mapTo(&main(), QPoint(0, 0));
        const Raster& surface = main().windowSurface().raster();
        const Rect area = main().view().PictureArea();
        QRegion covered;
        for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                covered += child->geometry();
        for (int y = area.top; y < area.top + area.height; ++y) {
            for (int x = area.left; x < area.left + area.width; ++x) {
                if (covered.contains(QPoint(x, y)))
                    continue;
                const QRgb shown = screen.pixel(x + offset.x(), y + offset.y());
                if ((shown & 0xFFFFFF) != (surface.row(y)[x] & 0xFFFFFF))
                    return {x, y};
            }
        }
        return {-1, -1};
    }

    // The screen takes the surface's changes when the window's updates have
    // been painted, which may take more than one turn of the event loop; a
    // part that was never asked to be shown again stays wrong however long
    // the wait.
    void CheckShown(const char* step)
    {
        QVERIFY2(main().windowSurface().raster() == WholePaint(), step);
        QPoint difference;
        WaitFor(
            [&] {
                difference = FirstDifferenceOnScreen();
                return difference == QPoint(-1, -1);
            },
            2000);
        QVERIFY2(difference == QPoint(-1, -1),
                 qPrintable(QStringLiteral("%1: the screen differs at %2, %3")
                                .arg(QString::fromUtf8(step))
                                .arg(difference.x())
                                .arg(difference.y())));
    }

private slots:
    void init()
    {
        NewFolder();
        folder_->AddBmp(QStringLiteral("Img/cells.bmp"), Cells(1200, 1500, kWhite));
        folder_->AddBmp(QStringLiteral("other.bmp"), Cells(700, 300, MakeColour(255, 0, 0)));
        Start();
        QCOMPARE(main().session().picture().width(), 1200);
    }

    void cleanup() { Stop(); }

    void everyChangeIsShownAsAWholePaintWouldShowIt()
    {
        CheckShown("opened");
        program().Move(At({300, 300}));
        program().Move(At({301, 302}));
        CheckShown("moves over an unchanged picture");

        FillWith(3, {120, 120});
        CheckShown("fill");
        program().Click(At({75, 75}), Qt::LeftButton, Qt::ShiftModifier);
        CheckShown("fill with the replacement");

        main().modes().TogglePencilMode();
        program().Press(At({200, 20}), Qt::LeftButton);
        for (int y = 30; y < 700; y += 37)
            program().Move(At({200 + y / 3, y}), Qt::LeftButton);
        CheckShown("pencil stroke under way");
        program().Release(At({420, 690}), Qt::LeftButton);
        CheckShown("pencil stroke");
        program().Move(At({600, 600}), Qt::NoButton, Qt::ShiftModifier);
        program().Move(At({610, 640}), Qt::NoButton, Qt::ShiftModifier);
        CheckShown("eraser outline");
        program().Move(At({620, 650}));
        CheckShown("eraser outline hidden");
        main().modes().TogglePencilMode();

        main().regions().menus.undo->trigger();
        CheckShown("undo");
        main().regions().menus.redo->trigger();
        CheckShown("redo");

        main().regions().topBar.zoomIn->click();
        CheckShown("zoom in");
        const QPoint centre(main().view().PictureArea().left + 300,
                            main().view().PictureArea().top + 300);
        program().Press(centre, Qt::RightButton);
        program().Move(centre - QPoint(40, 25), Qt::RightButton);
        program().Release(centre - QPoint(40, 25), Qt::RightButton);
        CheckShown("pan");
        program().Wheel(centre, 120, Qt::ControlModifier);
        CheckShown("a further zoom step");
        FillWith(5, {130, 20});
        CheckShown("fill while zoomed");
        main().regions().topBar.zoomOut->click();
        CheckShown("back to fit");

        main().resize(main().width() - 130, main().height() + 40);
        QVERIFY(WaitFor([&] {
            return main().windowSurface().size().width == main().regions().clientArea->width();
        }));
        CheckShown("resize");

        program().openAnswer = folder().file(QStringLiteral("other.bmp"));
        program().Key(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(main().session().picture().width(), 700);
        CheckShown("another picture");
        program().Click(At({20, 20}), Qt::LeftButton);
        CheckShown("fill of the first pixels, which moves the background");
    }

    void stepsThroughTheListAreShown()
    {
        folder().AddBmp(QStringLiteral("Img/more.bmp"), Cells(900, 600, kWhite));
        FillWith(3, {120, 120});
        CheckShown("fill");
        main().regions().topBar.next->click();
        CheckShown("next picture");
        main().regions().topBar.previous->click();
        QCOMPARE(main().session().picture().width(), 1200);
        CheckShown("back to the coloured copy");
        FillWith(5, {170, 170});
        CheckShown("fill after coming back");
        program().Click(At({275, 275}), Qt::LeftButton);
        CheckShown("another fill after coming back");
    }
};

QTEST_MAIN(MainWindowRepaintTest)
#include "repaint_test.moc"
