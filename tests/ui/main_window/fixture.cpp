/*
 * Runs the program's windows inside a test and drives them with simulated mouse, wheel and key
 * input. ProgramFolder gives a test its own current directory and fills it with fixture files, so
 * relative paths resolve there while it lives. RunningProgram opens the main window with hooks
 * that record each question and return answers held in its own fields, so a test sets an answer
 * before the input that triggers the question. Mouse input is given in client area points and sent
 * through the top-level window. The free functions work on single controls and wait for their
 * visible effect, since popups and modal windows appear asynchronously.
 */
#include "fixture.h"

#include "files/raster_image.h"
#include "ui/palette/palette_panel.h"
#include "ui/widgets/click_label.h"
#include "ui/windows/name_choice_menu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QProcess>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

#include <cmath>

namespace kol::test {

// The old directory is read in the initializer, before the body switches to the new one. Img/Help
// is created together with its parent Img, so files can be put in either without further setup.
ProgramFolder::ProgramFolder() : previous_(QDir::currentPath())
{
    QDir(dir_.path()).mkpath(QStringLiteral("Img/Help"));
    QDir::setCurrent(dir_.path());
}

ProgramFolder::~ProgramFolder()
{
    // The destructor body runs before the members are destroyed, so the process has already left
    // the folder when dir_ goes away.
    QDir::setCurrent(previous_);
}

QString ProgramFolder::file(const QString& relative) const
{
    return dir_.path() + QLatin1Char('/') + relative;
}

void ProgramFolder::AddFixture(const QString& fixture, const QString& relative)
{
    QDir().mkpath(QFileInfo(file(relative)).absolutePath());
    // QFile::copy refuses to overwrite, so without this removal a second fixture at the same place
    // would leave the first one there.
    QFile::remove(file(relative));
    QFile::copy(FixturePath(fixture), file(relative));
}

void ProgramFolder::Add(Fixture fixture)
{
    switch (fixture) {
    case Fixture::kAreas:
        AddFixture(QStringLiteral("areas.bmp"), QStringLiteral("Img/areas.bmp"));
        break;
    case Fixture::kRing:
        AddFixture(QStringLiteral("ring.gif"), QStringLiteral("Img/ring.gif"));
        break;
    // The sample keeps the file name areas.bmp but goes under Img/Help, so it can exist beside the
    // kAreas picture without replacing it.
    case Fixture::kAreasSample:
        AddFixture(QStringLiteral("areas_sample.bmp"), QStringLiteral("Img/Help/areas.bmp"));
        break;
    }
}

void ProgramFolder::AddBmp(const QString& relative, const Raster& raster)
{
    // QImage::save creates no folders, so the parent must exist first.
    QDir().mkpath(QFileInfo(file(relative)).absolutePath());
    ToQImage(raster).convertToFormat(QImage::Format_RGB888).save(file(relative), "BMP");
}

// Unlike AddBmp, this creates no parent folder, so the folder must already exist. An existing file
// is truncated, and the bytes are written without line-ending translation.
void ProgramFolder::AddText(const QString& relative, const QByteArray& bytes)
{
    QFile out(file(relative));
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

// A file that is missing or cannot be opened gives the same empty array as an empty file; Exists
// tells the two apart.
QByteArray ProgramFolder::Read(const QString& relative) const
{
    QFile in(file(relative));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool ProgramFolder::Exists(const QString& relative) const
{
    return QFileInfo::exists(file(relative));
}

QString FixturePath(const QString& name)
{
    return QStringLiteral(KOL_MAIN_WINDOW_FIXTURES) + QLatin1Char('/') + name;
}

QByteArray Iconv(const QByteArray& bytes, const QString& from, const QString& to)
{
    QProcess iconv;
    iconv.start(QStringLiteral("iconv"), {QStringLiteral("-f"), from, QStringLiteral("-t"), to});
    iconv.write(bytes);
    // Closing the channel signals end of input. Without it iconv would keep waiting for more bytes
    // and the wait below would run to its 30 second limit.
    iconv.closeWriteChannel();
    if (!iconv.waitForFinished(30000) || iconv.exitStatus() != QProcess::NormalExit ||
        iconv.exitCode() != 0)
        return {};
    return iconv.readAllStandardOutput();
}

Colour PixelInFile(const QString& path, QPoint pixel)
{
    const QImage image(path);
    // An image that failed to load has no size, so this one check covers both an unreadable file
    // and a pixel outside the picture.
    if (!image.valid(pixel))
        return kNoColour;
    const QRgb rgb = image.pixel(pixel);
    return MakeColour(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Draws a two-pixel black frame and two two-pixel walls on white. In columns this leaves three
// separate interiors, 2 to 28, 31 to 58 and 61 to 87, each spanning rows 2 to 57.
Raster ThreeAreas()
{
    Raster raster(90, 60, kWhite);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x) {
            const bool edge = x <= 1 || x >= 88 || y <= 1 || y >= 58;
            const bool wall = x == 29 || x == 30 || x == 59 || x == 60;
            if (edge || wall)
                raster.setPixel(x, y, kOutlineBlack);
        }
    return raster;
}

bool WaitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// The hooks capture this and read the answer fields when called, not now, so a test may change an
// answer at any time after construction. Where a dialog function is set it takes precedence over
// the fixed answer, and the request is recorded either way.
RunningProgram::RunningProgram()
{
    MainWindowHooks hooks;
    hooks.reportError = [this](const QString& message) { errors.append(message); };
    hooks.tellUser = [this](const QString& message) { notices.append(message); };
    hooks.closeWithoutSaving = [this](const QString& message) {
        closeQuestions.append(message);
        return closeWithoutSavingAnswer;
    };
    hooks.runModal = [this](QDialog& dialog) { return modalAnswer(dialog); };
    hooks.chooseOpenFile = [this](QWidget* parent, const QString& folder) {
        lastOpenFolder = folder;
        return openDialog ? openDialog(parent, folder) : openAnswer;
    };
    hooks.choosePageSource = [this](QWidget*, const QString& folder) {
        lastPageSourceFolder = folder;
        return pageSourceAnswer;
    };
    hooks.chooseSaveFile = [this](QWidget* parent, const SaveDialogRequest& request) {
        lastSaveRequest = request;
        return saveDialog ? saveDialog(parent, request) : saveAnswer;
    };
    windows_ = std::make_unique<ApplicationWindows>(std::move(hooks));
    main().show();
    WaitFor([this] { return main().activated() && main().settingsApplied(); });
    // A new window under a cursor that stays still gets no move; the cursor
    // starts off the window with no button held, so that the first move of
    // a test is one, whatever the test before left.
    QTestPrivate::qtestMouseButtons = Qt::NoButton;
    QTest::mouseMove(main().windowHandle(), QPoint(-5, -5));
}

RunningProgram::~RunningProgram()
{
    // Closing here, while all members are still alive, lets hooks called during the close still
    // use the recorded lists and answers.
    Close();
}

// After a successful close, later calls return true without touching the window. A refused close
// leaves closed_ false, so the next call tries again.
bool RunningProgram::Close()
{
    if (closed_)
        return true;
    closed_ = main().close();
    return closed_;
}

// Aims at the middle of a picture pixel, whatever the zoom. With left 10, a shown width of 180 and
// a picture 90 wide, pixel 3 gives 10 + 3.5 * 180 / 90 = 17. Flooring keeps points left of or
// above the client area correct: -0.5 becomes -1, where a plain cast would give 0.
QPoint RunningProgram::PointOfPixel(int px, int py)
{
    const Rect r = main().view().PictureRect();
    const Raster& picture = main().session().picture();
    const double x = r.left + (px + 0.5) * r.width / picture.width();
    const double y = r.top + (py + 0.5) * r.height / picture.height();
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

namespace {

// A mouse event at a client point goes to the top-level window, as the
// desktop sends it, and Qt hands it to the widget under the cursor, or to the
// one that holds the mouse since a press. A move carries the buttons held.
void SendMouse(MainWindow& main, QTest::MouseAction action, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, Qt::KeyboardModifiers keys)
{
    // QTest takes the buttons of a move from this global, so it must be set before the event. For
    // a press or release the held argument has no effect.
    if (action == QTest::MouseMove)
        QTestPrivate::qtestMouseButtons = held;
    QTest::mouseEvent(action, main.windowHandle(), button, keys,
                      main.regions().clientArea->mapTo(&main, at));
}

// Keys go where the desktop sends them: to an open popup menu, which holds
// the keyboard, else to the focused widget of the active window.
QWidget* KeyTarget(MainWindow& main)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    return &main;
}

} // namespace

void RunningProgram::Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    SendMouse(main(), QTest::MousePress, at, button, button, keys);
}

void RunningProgram::Move(QPoint at, Qt::MouseButtons held, Qt::KeyboardModifiers keys)
{
    SendMouse(main(), QTest::MouseMove, at, Qt::NoButton, held, keys);
}

void RunningProgram::Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    SendMouse(main(), QTest::MouseRelease, at, button, Qt::NoButton, keys);
}

void RunningProgram::Click(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    Press(at, button, keys);
    Release(at, button, keys);
}

void RunningProgram::Wheel(QPoint at, int delta, Qt::KeyboardModifiers keys, Qt::MouseButtons held)
{
    WheelOver(main().regions().clientArea, at, delta, keys, held);
}

void WheelOver(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers keys,
               Qt::MouseButtons held)
{
    QWidget* window = widget->window();
    const QPoint inWindow = widget->mapTo(window, at);
    // The delta is an angle in eighths of a degree, so 120 is 15 degrees, one notch of a common
    // wheel. The pixel delta stays empty.
    QWheelEvent event(QPointF(inWindow), QPointF(window->mapToGlobal(inWindow)), QPoint(),
                      QPoint(0, delta), held, keys, Qt::NoScrollPhase, false);
    // Marked as coming from the desktop, the event is forwarded to the widget
    // under the cursor and then offered to its parents, as a real turn is.
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(window->windowHandle(), &event);
}

void ClickOn(QWidget* control, Qt::MouseButton button, Qt::KeyboardModifiers keys)
{
    QWidget* window = control->window();
    QTest::mouseClick(window->windowHandle(), button, keys,
                      control->mapTo(window, control->rect().center()));
}

// The text must match an item exactly, including case. QVERIFY returns only from this function, so
// after a failure the caller still runs on.
void ChooseItem(QComboBox* list, const QString& text)
{
    const int index = list->findText(text);
    QVERIFY(index >= 0);
    // The open list takes no click within a double-click time of opening, so
    // that the release of the opening click cannot choose an item. The test
    // waits that time out, made short for the choice: no hand is slow here.
    constexpr int kShortDoubleClick = 40;
    const int doubleClick = QApplication::doubleClickInterval();
    QApplication::setDoubleClickInterval(kShortDoubleClick);
    // The guard also restores the interval when a QVERIFY below returns early.
    const auto restore =
        qScopeGuard([doubleClick] { QApplication::setDoubleClickInterval(doubleClick); });
    ClickOn(list);
    QAbstractItemView* items = list->view();
    QVERIFY(WaitFor([items] { return items->isVisible(); }));
    QTest::qWait(kShortDoubleClick + 10);
    // The open list is a window of its own, so the click is mapped into that window and not the
    // one holding the combo box.
    QWidget* itemsWindow = items->window();
    const QRect item = items->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(itemsWindow->windowHandle(), Qt::LeftButton, {},
                      items->viewport()->mapTo(itemsWindow, item.center()));
    // Waiting for the list to close keeps the test's next input from landing in the popup.
    QVERIFY(WaitFor([items] { return !items->isVisible(); }));
}

void ClickMenuItem(QMenu* menu, QAction* item)
{
    QVERIFY(menu->isVisible());
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                      menu->actionGeometry(item).center());
}

NameChoiceMenu* ShownNameList(MainWindow& window)
{
    NameChoiceMenu* list = nullptr;
    // The child is looked up again on each try, because the menu may be created only after the
    // wait begins. The final check returns null if the time ran out with the menu absent or still
    // hidden.
    WaitFor([&] {
        list = window.findChild<NameChoiceMenu*>();
        return list != nullptr && list->isVisible();
    });
    return list != nullptr && list->isVisible() ? list : nullptr;
}

NameChoiceMenu* OpenNameList(MainWindow& window)
{
    ClickOn(window.regions().topBar.userName);
    return ShownNameList(window);
}

// Needs the name list to be open or about to open; OpenNameEdit does the opening click first.
void ChooseNewName(MainWindow& window)
{
    NameChoiceMenu* list = ShownNameList(window);
    QVERIFY(list != nullptr);
    ClickMenuItem(list, list->newNameItem());
    QVERIFY(WaitFor([&] { return !window.regions().topBar.nameEdit->isHidden(); }));
}

void OpenNameEdit(MainWindow& window)
{
    ClickOn(window.regions().topBar.userName);
    ChooseNewName(window);
}

// Returns at once, so call it before the input that opens the modal window: the timer then fires
// inside that window's own event loop. If no active modal window appears within 3 seconds, the
// action is not run, so a test should check the action's effect.
void WhenModalShown(const std::function<void(QWidget* modal)>& action)
{
    auto* poll = new QTimer(qApp);
    const QDeadlineTimer deadline(3000);
    QObject::connect(poll, &QTimer::timeout, [poll, deadline, action] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool shown =
            modal != nullptr && modal->isVisible() && QApplication::activeWindow() == modal;
        if (!shown && !deadline.hasExpired())
            return;
        // Stopped before the action runs, since an action that processes events would otherwise
        // let the timer fire again and repeat it.
        poll->stop();
        poll->deleteLater();
        if (!shown)
            return;
        action(modal);
        // A dialog still open 3 seconds after the action is rejected, so a blocked test can go on.
        // With the dialog as context, the call is dropped if the dialog is destroyed first.
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            QTimer::singleShot(3000, dialog, [dialog] { dialog->reject(); });
    });
    poll->start(20);
}

void RunningProgram::Key(int key, Qt::KeyboardModifiers keys)
{
    QTest::keyClick(KeyTarget(main()), static_cast<Qt::Key>(key), keys);
}

// Sends text without a key code, through the main window and not KeyTarget. Each UTF-16 unit gets
// its own press and release, so "ab" makes four events.
void RunningProgram::Type(const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, main().windowHandle(), Qt::Key_unknown, QString(c), {});
        QTest::sendKeyEvent(QTest::Release, main().windowHandle(), Qt::Key_unknown, QString(c), {});
    }
}

void RunningProgram::KeyDown(int key, Qt::KeyboardModifiers keys)
{
    QTest::keyPress(KeyTarget(main()), static_cast<Qt::Key>(key), keys);
}

// The target is looked up anew, so if focus moved since KeyDown, the release goes to the newly
// focused widget.
void RunningProgram::KeyUp(int key, Qt::KeyboardModifiers keys)
{
    QTest::keyRelease(KeyTarget(main()), static_cast<Qt::Key>(key), keys);
}

void MainWindowTestCase::Select(int square)
{
    ClickOn(main().regions().bars.palette->square(square));
}

} // namespace kol::test
