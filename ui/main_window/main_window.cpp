#include "ui/main_window/main_window.h"

#include "ui/main_window/window_design.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_panel.h"
#include "ui/palette/palette_square.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/design_font.h"
#include "ui/windows/prompt_panel.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>

namespace kol {
namespace {

MainWindowHooks WithDefaults(MainWindowHooks hooks, QWidget* window)
{
    if (!hooks.reportError)
        hooks.reportError = CriticalBoxReport(window);
    if (!hooks.tellUser)
        hooks.tellUser = [window](const QString& message) {
            QMessageBox::warning(window, kProgramTitle, message);
        };
    if (!hooks.chooseOpenFile)
        hooks.chooseOpenFile = ShowOpenPictureDialog;
    if (!hooks.chooseSaveFile)
        hooks.chooseSaveFile = ShowSavePictureDialog;
    if (!hooks.runModal)
        hooks.runModal = [](QDialog& dialog) { return dialog.exec(); };
    return hooks;
}

// The picture box's picture until the first opening: white with a small mark.
Raster InitialPicture()
{
    Raster raster(100, 100, kWhite);
    for (int d = -4; d <= 4; ++d) {
        raster.setPixel(50 + d, 50, kFrameGrey);
        raster.setPixel(50, 50 + d, kFrameGrey);
    }
    return raster;
}

} // namespace

TForm1::TForm1(MainWindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), hooks_(WithDefaults(std::move(hooks), this)),
      colouring_(picture_, surface_, view_, *this), pencil_(picture_, view_)
{
    guardReport_ = [this](const QString& message) {
        SetCursor(Cursor::crDefault);
        hooks_.reportError(message);
    };
    picture_.raster() = InitialPicture();
    setWindowTitle(kDesignCaption);
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));
    BuildSurfaceAndBars();
    ClientArea->SetRaster(&surface_.raster());
    BuildMenu();
    BuildTimers();
    ConnectControls();
    PlaceAtDesignSize();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildTimers()
{
    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    Timer1->start();

    PromptHold = new QTimer(this);
    PromptHold->setSingleShot(true);
    PromptHold->setInterval(300);

    TimerFirstStart = new QTimer(this);
    TimerFirstStart->setInterval(500);
    connect(TimerFirstStart, &QTimer::timeout, this,
            [this] { Guarded([this] { TimerFirstStartTimer(); }); });
}

void TForm1::ConnectControls()
{
    const auto guardedCall = [this](void (TForm1::*handler)()) {
        return [this, handler] { Guarded([&] { (this->*handler)(); }); };
    };
    connect(LabelPencil, &ClickLabel::clicked, this, guardedCall(&TForm1::ActionPencilExecute));
    connect(Label1, &ClickLabel::clicked, this, guardedCall(&TForm1::ActionPencilExecute));
    connect(ComboBox1, &QComboBox::activated, this, guardedCall(&TForm1::ComboBox1Change));
    connect(ComboBox2, &QComboBox::activated, this, guardedCall(&TForm1::ComboBox2Change));
    connect(SpeedButton3, &QToolButton::clicked, this, guardedCall(&TForm1::SpeedButton3Click));
    connect(SpeedButton4, &QToolButton::clicked, this, guardedCall(&TForm1::SpeedButton4Click));
    connect(SpeedButton1, &QToolButton::clicked, this, guardedCall(&TForm1::SpeedButton1Click));
    connect(SpeedButton2, &QToolButton::clicked, this, guardedCall(&TForm1::SpeedButton2Click));
    connect(Label3, &ClickLabel::clicked, this, guardedCall(&TForm1::Label3Click));
    connect(Label3, &ClickLabel::entered, this, guardedCall(&TForm1::Label3MouseEnter));
    connect(Label3, &ClickLabel::left, this, guardedCall(&TForm1::Label3MouseLeave));
    Edit1->installEventFilter(this);
    ConnectPanels();
}

void TForm1::ConnectPanels()
{
    connect(Panel1, &PalettePanel::squareClicked, this,
            [this](PaletteSquare* square) { Guarded([&] { Panel3Click(square); }); });
    connect(Panel1, &PalettePanel::circlePressed, this,
            [this](PaletteCircle* circle, Qt::MouseButton button, Qt::KeyboardModifiers keys) {
                Guarded([&] { Shape1MouseDown(circle, button, keys); });
            });
    connect(Panel1, &PalettePanel::backgroundClicked, this, GuardedSlot([this] { Image4Click(); }));
    connect(Panel1, &PalettePanel::backgroundMouseMoved, this,
            GuardedSlot([this] { EndGesture(); }));
    connect(PanelPrompt, &PromptPanel::closeRequested, this,
            GuardedSlot([this] { ActionPromptExecute(); }));
    connect(PanelPrompt, &PromptPanel::mouseMovedOverPrompt, this,
            GuardedSlot([this] { PromptMouseMoved(); }));
    connect(PanelPrompt, &PromptPanel::loadFailed, this,
            [this](const QString& message) { guardReport_(message); });
    PanelVD->setShowWhen([this] { return NColorFill->isChecked(); });
}

void TForm1::SetSecondaryWindows(TFormAbout* about, TForm2* palette, TForm3* help)
{
    formAbout_ = about;
    form2_ = palette;
    form3_ = help;
}

} // namespace kol
