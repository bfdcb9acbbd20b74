#pragma once

#include "core/raster.h"
#include "ui/application/application_windows.h"

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

class QAction;
class QComboBox;
class QMenu;

namespace kol {
class NameChoiceMenu;
}

namespace kol::test {

// The committed fixtures (fixtures/README.md) that a test puts into its
// program folder.
enum class Fixture {
    kAreas,       // areas.bmp, as the template Img/areas.bmp
    kRing,        // ring.gif, as the template Img/ring.gif
    kAreasSample, // areas_sample.bmp, as the prompt sample Img/Help/areas.bmp
};

// Pixels of the template areas.bmp: one inside each of its three areas, left
// to right, and one on the outline between the first two.
inline constexpr QPoint kInA(15, 30);
inline constexpr QPoint kInB(45, 30);
inline constexpr QPoint kInC(75, 30);
inline constexpr QPoint kOnOutline(29, 30);

// The colour of the first palette square.
inline constexpr Colour kRed = 0x000000FF;

// The user of a first start, whose pictures go into the folder of this name.
inline const QString kGuest = QStringLiteral("Гость");

// A program folder in a temporary directory, made the current directory for
// the fixture's life (the program takes its folder from there).
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();

    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const;
    QString img() const { return file(QStringLiteral("Img")); }

    // Copies a fixture made by another tool into the folder (relative path).
    void AddFixture(const QString& fixture, const QString& relative);
    void Add(Fixture fixture);
    // Writes a 24-bit BMP of the raster (taken over unchanged by the opening).
    void AddBmp(const QString& relative, const Raster& raster);
    void AddText(const QString& relative, const QByteArray& bytes);
    QByteArray Read(const QString& relative) const;
    bool Exists(const QString& relative) const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// The path of a committed fixture.
QString FixturePath(const QString& name);

// Bytes in one encoding recoded into another by iconv ("CP1251", "UTF-8"),
// not by our own code page tables; empty when iconv fails.
QByteArray Iconv(const QByteArray& bytes, const QString& from, const QString& to);

// The colour of a pixel of a picture file as Qt's image readers see it, not
// ours; kNoColour when the file cannot be read or has no such pixel.
Colour PixelInFile(const QString& path, QPoint pixel);

// A raster of the three areas of the fixture areas.bmp, drawn in code: 90 x 60,
// outlines two pixels thick around and at columns 29-30 and 59-60.
Raster ThreeAreas();

// The program's windows started on the current program folder, with every
// box and dialog answered by the test. The constructor waits until the first
// activation and the one-time settings step have run.
class RunningProgram {
public:
    RunningProgram();
    ~RunningProgram();

    MainWindow& main() { return windows_->main; }
    ApplicationWindows& windows() { return *windows_; }

    // What the boxes showed.
    QStringList errors;
    QStringList notices;
    // The questions of a closing whose save failed, and the answer to them:
    // true is "Закрыть без сохранения", false "Отмена".
    QStringList closeQuestions;
    bool closeWithoutSavingAnswer = false;
    // The answers the dialogs give.
    std::function<int(QDialog&)> modalAnswer = [](QDialog&) { return int(QDialog::Rejected); };
    QString openAnswer;
    // Shows the open dialog instead of answering with openAnswer when set.
    OpenPictureDialog openDialog;
    std::optional<SaveDialogAnswer> saveAnswer;
    // Shows the save dialog instead of answering with saveAnswer when set.
    SavePictureDialog saveDialog;
    QString lastOpenFolder;
    QString pageSourceAnswer;
    QString lastPageSourceFolder;
    std::optional<SaveDialogRequest> lastSaveRequest;

    // The window client point that shows the picture pixel (px, py).
    QPoint PointOfPixel(int px, int py);
    Colour PixelAt(int px, int py) { return main().session().picture().pixel(px, py); }

    // Mouse events on the client area, as the desktop delivers them.
    void Press(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void Move(QPoint at, Qt::MouseButtons held = Qt::NoButton,
              Qt::KeyboardModifiers keys = Qt::NoModifier);
    void Release(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void Click(QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers keys = Qt::NoModifier);
    // A wheel turn at a client point, through the window so that it travels
    // as a real one does (widget under the cursor, then its parents).
    void Wheel(QPoint at, int delta, Qt::KeyboardModifiers keys = Qt::NoModifier,
               Qt::MouseButtons held = Qt::NoButton);
    // A key press and release through the window, as the desktop sends it.
    void Key(int key, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void KeyDown(int key, Qt::KeyboardModifiers keys = Qt::NoModifier);
    void KeyUp(int key, Qt::KeyboardModifiers keys = Qt::NoModifier);
    // Text typed into the focused control through the window, one key a
    // character (QTest's own typing sends Latin-1 alone).
    void Type(const QString& text);

    // Closes the main window as the close box does; false when it stayed open.
    bool Close();

private:
    std::unique_ptr<ApplicationWindows> windows_;
    bool closed_ = false;
};

// A wheel turn over a widget of any window, sent to its top-level window
// so that it travels as a real one does (widget under the cursor, then its
// parents).
void WheelOver(QWidget* widget, QPoint at, int delta, Qt::KeyboardModifiers keys = Qt::NoModifier,
               Qt::MouseButtons held = Qt::NoButton);

// A click at the middle of a control of any window, given to its top-level
// window so that Qt picks the control under the cursor.
void ClickOn(QWidget* control, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers keys = Qt::NoModifier);

// Chooses the item with this text in a drop-down list as a user does: a
// click opens the list, a click on the item takes it.
void ChooseItem(QComboBox* list, const QString& text);

// A click on an item of an open menu, given to the menu's window at the
// item's place.
void ClickMenuItem(QMenu* menu, QAction* item);

// The list of names that a click on the user name opens, once it shows;
// nullptr when none showed.
NameChoiceMenu* ShownNameList(MainWindow& window);
NameChoiceMenu* OpenNameList(MainWindow& window);

// The name edit opened as a child opens it: a click on the name, then
// "Новое имя..." at the end of the list (ChooseNewName: the list is open).
void OpenNameEdit(MainWindow& window);
void ChooseNewName(MainWindow& window);

// Runs the action on the modal window once one is shown and active (the
// program's modal loop is running then); a window still open after a few
// seconds is rejected, so that a test never hangs on it.
void WhenModalShown(const std::function<void(QWidget* modal)>& action);

// Waits for a condition while the event loop runs.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 5000);

// What every test class of the main window holds: a program folder and the
// program started on it, with short ways to reach them and to colour.
class MainWindowTestCase : public QObject {
protected:
    std::unique_ptr<ProgramFolder> folder_;
    std::unique_ptr<RunningProgram> program_;

    ProgramFolder& folder() { return *folder_; }
    // A new program folder with these fixtures in it.
    void NewFolder(std::initializer_list<Fixture> fixtures = {})
    {
        folder_ = std::make_unique<ProgramFolder>();
        for (Fixture fixture : fixtures)
            folder_->Add(fixture);
    }
    RunningProgram& program() { return *program_; }
    MainWindow& main() { return program_->main(); }
    void Start() { program_ = std::make_unique<RunningProgram>(); }
    // Ends the program before its folder goes.
    void Stop()
    {
        program_.reset();
        folder_.reset();
    }
    // The window client point that shows a picture pixel, and the pixel's colour.
    QPoint At(QPoint pixel) { return program_->PointOfPixel(pixel.x(), pixel.y()); }
    Colour Pixel(QPoint pixel) { return program_->PixelAt(pixel.x(), pixel.y()); }
    // The colour the window shows there, with the previews over the picture.
    Colour ShownPixel(QPoint pixel)
    {
        const QPoint at = At(pixel);
        return main().windowSurface().DisplayedColour(at.x(), at.y());
    }
    // Chooses a palette square by its place in the search order.
    void Select(int square);
    void FillWith(int square, QPoint pixel)
    {
        Select(square);
        program().Click(At(pixel), Qt::LeftButton);
    }
};

} // namespace kol::test
