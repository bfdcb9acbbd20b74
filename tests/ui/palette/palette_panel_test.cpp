/*
 * Tests the palette panel: its squares and circles, their marks, the signals they send, and how a
 * colour pick from the picture marks an entry. A fresh panel is shown before each test function or
 * data row and deleted after it, so marks and circle colours never carry over. The tests act
 * through mouse events sent to the panel's window or through direct marking calls. They then check
 * the result with signal spies, the marked entries, the label over the circle, or pixels grabbed
 * from the widgets.
 */
#include "core/colouring.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using kol::Colour;
using kol::MakeColour;
using kol::PaletteCircle;
using kol::PalettePanel;
using kol::PaletteSquare;

// Lets a QVariant hold these pointers, so the tests can read them back from a spy's recorded
// arguments with value<>().
Q_DECLARE_METATYPE(kol::PaletteSquare*)
Q_DECLARE_METATYPE(kol::PaletteCircle*)

namespace {

// The window around the core's colouring, reduced to what a pick asks of it.
class QuietHost : public kol::ColouringHost {
public:
    void SetCursor(kol::Cursor) override {}
    void Refresh() override {}
    void ShowIndicatorColor(Colour c) override { shown = c; }
    // Stays kNoColour until the colouring reports a colour, so a pick that never reports fails the
    // comparison with the picked colour.
    Colour shown = kol::kNoColour;
};

} // namespace

class PalettePanelTest : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture: created in init() and deleted in cleanup(), so no pointer to one of
    // its widgets may be kept from one test to the next.
    PalettePanel* panel_ = nullptr;
    // Finds by object name and gives null for an unknown one. The callers use the result
    // unchecked, so a renamed square crashes the test instead of failing it neatly.
    PaletteSquare* square(const char* name) { return panel_->findChild<PaletteSquare*>(name); }
    // Counts from 1 as the object names do, while the panel's own circle(i) and setCircleColour(i)
    // count from 0: circle(5) here is panel_->circle(4).
    PaletteCircle* circle(int n)
    {
        return panel_->findChild<PaletteCircle*>(QStringLiteral("circle%1").arg(n));
    }
    // A mouse event at a point of one of the panel's widgets, given to the
    // panel's window so that Qt hands it to the widget under the cursor.
    void Mouse(QTest::MouseAction action, QWidget* widget, Qt::MouseButton button, QPoint at,
               Qt::KeyboardModifiers keys = {})
    {
        // The window handle exists only once the panel has been shown, and mapTo needs the widget
        // to be a descendant of the panel.
        QTest::mouseEvent(action, panel_->windowHandle(), button, keys, widget->mapTo(panel_, at));
    }
    // Lists squares first, then circles. Comparing the result with a one-name list therefore also
    // proves that no other entry is marked.
    QStringList MarkedEntries() const
    {
        QStringList marked;
        for (int i = 0; i < PalettePanel::kSquareCount; ++i) {
            if (panel_->square(i)->marked())
                marked << panel_->square(i)->objectName();
        }
        for (int i = 0; i < PalettePanel::kCircleCount; ++i) {
            if (panel_->circle(i)->marked())
                marked << panel_->circle(i)->objectName();
        }
        return marked;
    }
    // Takes the circle's number from 1, or 0 for none. As i + 1 is never 0, passing 0 demands that
    // every circle is unmarked with a pen of width 1 and that the mark label is hidden. A failed
    // QCOMPARE leaves only this helper; the failure is recorded but the calling test runs on.
    void CheckCircleMarks(int markedCircle)
    {
        for (int i = 0; i < PalettePanel::kCircleCount; ++i) {
            const bool marked = i + 1 == markedCircle;
            QCOMPARE(panel_->circle(i)->marked(), marked);
            QCOMPARE(panel_->circle(i)->penWidth(), marked ? 2 : 1);
        }
        QCOMPARE(panel_->circleMark()->isVisibleTo(panel_), markedCircle != 0);
    }

private slots:
    void initTestCase()
    {
        // The spies can record signal arguments only of types known to the meta-type system, so
        // this comes before any spy is made.
        qRegisterMetaType<kol::PaletteSquare*>();
        qRegisterMetaType<kol::PaletteCircle*>();
    }
    void init()
    {
        panel_ = new PalettePanel;
        panel_->resize(PalettePanel::kWidth, 640);
        panel_->show();
        // Mouse events go through the native window, so the test waits until it is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(panel_));
    }
    void cleanup()
    {
        delete panel_;
        panel_ = nullptr;
    }

    void designState()
    {
        QCOMPARE(panel_->width(), 253);
        QCOMPARE(panel_->objectName(), QStringLiteral("palettePanel"));
        for (int i = 0; i < PalettePanel::kSquareCount; ++i) {
            const PaletteSquare* s = panel_->square(i);
            QVERIFY(!s->borderSingle() && !s->bevelLowered());
            // The green square alone starts with an "X" caption, though its border and bevel are
            // as plain as the others'.
            QCOMPARE(s->caption(),
                     s->objectName() == "greenSquare" ? QStringLiteral("X") : QString());
        }
        for (int i = 0; i < PalettePanel::kCircleCount; ++i) {
            QCOMPARE(panel_->circleColour(i), kol::kWhite);
            QCOMPARE(panel_->circleHint(i),
                     QStringLiteral("Кликнуть правой кнопкой для выбора палитры"));
        }
        CheckCircleMarks(0);
        QCOMPARE(square("aquamarineSquare")->size(), QSize(54, 55));
        QCOMPARE(circle(4)->geometry(), QRect(164, 329, 74, 73));
    }

    void squaresInSearchOrder()
    {
        // The order is part of the behaviour: a position here is the entry number MarkEntry takes,
        // and a search for a colour stops at the first match.
        const QStringList names = {"redSquare",       "orangeSquare",     "yellowSquare",
                                   "greenSquare",     "blueSquare",       "darkBlueSquare",
                                   "violetSquare",    "pinkSquare",       "lightGreenSquare",
                                   "lightBlueSquare", "aquamarineSquare", "brickRedSquare",
                                   "lightGreySquare", "greySquare",       "whiteSquare",
                                   "blackSquare",     "redOrangeSquare",  "brownSquare"};
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(panel_->square(i)->objectName(), names[i]);
            QCOMPARE(panel_->EntryColour(i), panel_->square(i)->colour());
        }
        panel_->setCircleColour(2, 0x00123456);
        // Entries 0 to 17 are the squares and the circles follow, so circle index 2 is entry 20.
        QCOMPARE(panel_->EntryColour(18 + 2), Colour{0x00123456});
        QCOMPARE(square("blackSquare")->colour(), kol::kPaletteBlack);
        QCOMPARE(square("blackSquare")->fontColour(), kol::kWhite);
        QCOMPARE(square("brownSquare")->fontColour(), kol::kWhite);
        QCOMPARE(square("redSquare")->toolTip(), QStringLiteral("Красный  (Каждый)"));
        QCOMPARE(square("violetSquare")->toolTip(), QStringLiteral("Фиолетовый  (Фазан)"));
    }

    void squareClickReportsTheSquare()
    {
        QSignalSpy spy(panel_, &PalettePanel::squareClicked);
        Mouse(QTest::MouseClick, square("brickRedSquare"), Qt::LeftButton, QPoint(27, 27));
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].value<PaletteSquare*>(), square("brickRedSquare"));
        Mouse(QTest::MouseClick, square("brickRedSquare"), Qt::RightButton, QPoint(27, 27));
        // The count is still 1 because a right click on a square sends nothing.
        QCOMPARE(spy.size(), 1);
    }

    void circlePressReportsButtonAndKeys_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("keys");
        QTest::newRow("left") << Qt::LeftButton << Qt::KeyboardModifiers{};
        QTest::newRow("right with Shift")
            << Qt::RightButton << Qt::KeyboardModifiers{Qt::ShiftModifier};
        QTest::newRow("middle") << Qt::MiddleButton << Qt::KeyboardModifiers{};
    }
    void circlePressReportsButtonAndKeys()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, keys);
        QSignalSpy spy(panel_, &PalettePanel::circlePressed);
        // Only the press is sent before the checks, which shows that the signal does not wait for
        // the release.
        Mouse(QTest::MousePress, circle(5), button, QPoint(37, 37), keys);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].value<PaletteCircle*>(), circle(5));
        QCOMPARE(spy[0][1].value<Qt::MouseButton>(), button);
        QCOMPARE(spy[0][2].value<Qt::KeyboardModifiers>(), keys);
        // Ends the press, so that no button stays down for the next row.
        Mouse(QTest::MouseRelease, circle(5), button, QPoint(37, 37), keys);
    }

    void pressOnTheCircleMarkReachesTheCircle()
    {
        // The mark label lies over the middle of the circle, so a click at its centre must pass
        // through to the circle beneath.
        panel_->MarkCircle(circle(1));
        QSignalSpy spy(panel_, &PalettePanel::circlePressed);
        QLabel* mark = panel_->circleMark();
        Mouse(QTest::MouseClick, mark, Qt::LeftButton, mark->rect().center());
        QCOMPARE(spy.size(), 1);
        QCOMPARE(spy[0][0].value<PaletteCircle*>(), circle(1));
    }

    void squareAndCircleMarksExcludeEachOther()
    {
        // Clearing also takes away the "X" the green square starts with, as its empty caption
        // shows below.
        panel_->ClearPaletteMarks();
        panel_->MarkSquare(square("redOrangeSquare"));
        QCOMPARE(MarkedEntries(), QStringList{"redOrangeSquare"});
        QCOMPARE(square("greenSquare")->caption(), QString());

        // No clearing comes before this call: marking a circle must itself unmark the square, and
        // the next one must move the mark from circle 3 to circle 6.
        panel_->MarkCircle(circle(3));
        QCOMPARE(MarkedEntries(), QStringList{"circle3"});
        CheckCircleMarks(3);
        panel_->MarkCircle(circle(6));
        CheckCircleMarks(6);

        panel_->ClearPaletteMarks();
        panel_->MarkSquare(square("redSquare"));
        QCOMPARE(MarkedEntries(), QStringList{"redSquare"});
        CheckCircleMarks(0);
    }

    void circleMarkCentredOverTheCircle_data()
    {
        QTest::addColumn<int>("circle");
        QTest::addColumn<QPoint>("place");
        // The place is the circle's corner plus half its size, less 5 across and 9 down: here 196,
        // 39. Circle 4 is 73 high and its half rounds down to 36, giving 329 + 36 - 9 = 356. The
        // offsets are not half of the label's 13 by 24.
        QTest::newRow("circle1") << 1 << QPoint(164 + 37 - 5, 11 + 37 - 9);
        QTest::newRow("circle4, 73 high") << 4 << QPoint(164 + 37 - 5, 329 + 36 - 9);
        QTest::newRow("circle6") << 6 << QPoint(164 + 37 - 5, 540 + 37 - 9);
    }
    void circleMarkCentredOverTheCircle()
    {
        QFETCH(int, circle);
        QFETCH(QPoint, place);
        // The fetched number hides the method of the same name, hence this->.
        panel_->MarkCircle(this->circle(circle));
        QCOMPARE(panel_->circleMark()->pos(), place);
        QCOMPARE(panel_->circleMark()->size(), QSize(13, 24));
        QCOMPARE(panel_->circleMark()->text(), QStringLiteral("X"));
    }

    void circleMarkFontByBrightness_data()
    {
        QTest::addColumn<Colour>("colour");
        QTest::addColumn<Colour>("font");
        // The rows pin both limits of the rule: the mark is dark when the three bytes add up to
        // 300 or more, or when one byte is above 200, and white otherwise. So 299 gives white and
        // 300 dark; blue 201 is dark although its sum is low, while green 200 stays white.
        QTest::newRow("grey 128: sum 384") << MakeColour(128, 128, 128) << kol::kOutlineBlack;
        QTest::newRow("150,100,40: sum 290") << MakeColour(150, 100, 40) << kol::kWhite;
        QTest::newRow("pure red: byte above 200") << MakeColour(255, 0, 0) << kol::kOutlineBlack;
        QTest::newRow("sum 299") << MakeColour(100, 100, 99) << kol::kWhite;
        QTest::newRow("sum 300") << MakeColour(100, 100, 100) << kol::kOutlineBlack;
        QTest::newRow("blue 201") << MakeColour(0, 0, 201) << kol::kOutlineBlack;
        QTest::newRow("green 200") << MakeColour(0, 200, 0) << kol::kWhite;
        QTest::newRow("palette black") << kol::kPaletteBlack << kol::kWhite;
    }
    void circleMarkFontByBrightness()
    {
        QFETCH(Colour, colour);
        QFETCH(Colour, font);
        QCOMPARE(kol::CircleMarkColour(colour), font);
        // Index 1 is the circle marked in the next line as circle 2. The rule is checked first on
        // its own, then in the label's real text colour.
        panel_->setCircleColour(1, colour);
        panel_->MarkCircle(circle(2));
        const QColor shown = panel_->circleMark()->palette().color(QPalette::WindowText);
        QCOMPARE(kol::MakeColour(shown.red(), shown.green(), shown.blue()), font);
    }

    void markEntryAsThePickNeedsIt()
    {
        panel_->MarkSquare(square("yellowSquare"));
        panel_->ClearPaletteMarks();
        QVERIFY(MarkedEntries().isEmpty());
        // Entry 15 is the black square in the search order, and 18 + 4 below is the fifth circle.
        panel_->MarkEntry(15);
        QCOMPARE(MarkedEntries(), QStringList{"blackSquare"});
        panel_->ClearPaletteMarks();
        panel_->MarkEntry(18 + 4);
        QCOMPARE(MarkedEntries(), QStringList{"circle5"});
        CheckCircleMarks(5);
    }

    void pickFromThePictureMarksTheFirstEntry_data()
    {
        QTest::addColumn<Colour>("picked");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("palette black: the black square")
            << kol::kPaletteBlack << QStringList{"blackSquare"};
        // The blue square and circle 1 both have this colour; the square wins because squares come
        // first. In the next row circles 2 and 5 share a colour and the lower one wins.
        QTest::newRow("square before circle") << Colour{0x00FF0000} << QStringList{"blueSquare"};
        QTest::newRow("first circle of the colour") << Colour{0x00123456} << QStringList{"circle2"};
        // A colour found nowhere still removes the earlier mark, unlike outline black below, which
        // leaves the orange square marked.
        QTest::newRow("no entry") << Colour{0x00654321} << QStringList{};
        QTest::newRow("outline black leaves the marks")
            << kol::kOutlineBlack << QStringList{"orangeSquare"};
    }
    void pickFromThePictureMarksTheFirstEntry()
    {
        QFETCH(Colour, picked);
        panel_->setCircleColour(0, 0x00FF0000);
        panel_->setCircleColour(1, 0x00123456);
        panel_->setCircleColour(4, 0x00123456);
        panel_->MarkSquare(square("orangeSquare"));
        kol::Canvas picture(kol::Raster(4, 4));
        kol::Surface surface;
        surface.Resize({40, 30});
        // The colour is put only on the surface. The picture is 4 by 4, so the point 7, 9 lies
        // outside it and the pick has to read the surface.
        surface.canvas().setPixel(7, 9, picked);
        const kol::ViewGeometry view;
        QuietHost host;
        kol::Colouring colouring(picture, surface, view, host);
        colouring.PickColor({7, 9}, *panel_);
        QTEST(MarkedEntries(), "marked");
        if (picked != kol::kOutlineBlack)
            QCOMPARE(host.shown, picked);
        // True only in the row that picks circle 2's colour; it checks that a pick also moves the
        // label, to 196, 145.
        if (panel_->circle(1)->marked())
            QCOMPARE(panel_->circleMark()->pos(), QPoint(164 + 37 - 5, 117 + 37 - 9));
    }

    void circleColoursAndHints()
    {
        // Red is in the lowest byte of a Colour, so 0x00FF8000 is red 0, green 128, blue 255,
        // while the hint's hex text puts red first.
        panel_->setCircleColour(0, 0x00FF8000);
        panel_->setCircleHint(0, QStringLiteral("0,128,255  0080FF"));
        QCOMPARE(panel_->circleColour(0), Colour{0x00FF8000});
        QCOMPARE(circle(1)->toolTip(), QStringLiteral("0,128,255  0080FF"));
        QCOMPARE(panel_->circleHint(1),
                 QStringLiteral("Кликнуть правой кнопкой для выбора палитры"));
    }

    void marksAreDrawn()
    {
        PaletteSquare* red = square("redSquare");
        QImage plain = red->grab().toImage();
        // Without a mark the fill reaches the corner, so the black corners below can come only
        // from the mark's border.
        QCOMPARE(plain.pixelColor(0, 0), QColor(255, 0, 0));
        QCOMPARE(plain.pixelColor(27, 27), QColor(255, 0, 0));
        panel_->MarkSquare(red);
        QImage marked = red->grab().toImage();
        QCOMPARE(marked.pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(marked.pixelColor(53, 53), QColor(Qt::black));
        // The "X" is drawn in the square's font colour somewhere around the centre.
        bool blackInside = false;
        // The scan starts 15 pixels in, which keeps the black border from being taken for the "X",
        // and accepts a hit anywhere because the glyph's exact pixels depend on the font.
        for (int y = 15; y < 40 && !blackInside; ++y) {
            for (int x = 15; x < 40; ++x)
                blackInside = blackInside || marked.pixelColor(x, y) == QColor(Qt::black);
        }
        QVERIFY(blackInside);

        panel_->setCircleColour(0, MakeColour(0, 0, 255));
        const QImage circleShot = circle(1)->grab().toImage();
        QCOMPARE(circleShot.pixelColor(37, 37), QColor(0, 0, 255));
        // The corner lies outside the round shape, so the fill must not reach it. The top of the
        // outline is tested by bounds, more red than blue, and not by an exact shade.
        QVERIFY(circleShot.pixelColor(2, 2) != QColor(0, 0, 255));
        QVERIFY(qRed(circleShot.pixel(37, 0)) > 90 && qBlue(circleShot.pixel(37, 0)) < 60);
    }

    void backgroundClickAndMove()
    {
        QSignalSpy clicks(panel_, &PalettePanel::backgroundClicked);
        QSignalSpy moves(panel_, &PalettePanel::backgroundMouseMoved);
        QWidget* background = panel_->findChild<QWidget*>("paletteBackground");
        QVERIFY(background);
        QCOMPARE(background->geometry(), panel_->rect());
        // The point is near the bottom left, inside the height of 640 set in init() and clear of
        // the entries.
        Mouse(QTest::MouseMove, background, Qt::NoButton, QPoint(5, 630));
        // Moves may arrive late and more than once, so this waits for at least one where the
        // clicks are counted exactly.
        QTRY_VERIFY(moves.size() >= 1);
        Mouse(QTest::MouseClick, background, Qt::LeftButton, QPoint(5, 630));
        QCOMPARE(clicks.size(), 1);
        // A click on a square is not a click on the background.
        Mouse(QTest::MouseClick, square("orangeSquare"), Qt::LeftButton, QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated meta-object code has to
// be included here, after the class.
QTEST_MAIN(PalettePanelTest)
#include "palette_panel_test.moc"
