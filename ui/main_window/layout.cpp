// The window's regions and the controls of its top bar, at their design places.
#include "files/user_name.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_design.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/edit_char_filter.h"
#include "ui/palette/palette_panel.h"
#include "ui/widgets/bar_panel.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/glyph_button.h"
#include "ui/widgets/outer_geometry.h"
#include "ui/widgets/wheel_needs_focus.h"
#include "ui/windows/prompt_panel.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>

#include <algorithm>
#include <initializer_list>

namespace kol {
namespace {

QFont BoldFont(int pixelSize)
{
    return DesignFont(DesignFamily::MsSansSerif, pixelSize, FontWeight::Bold);
}

void SetTextColour(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

QComboBox* WidthList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    for (int width : kStrokeWidths)
        list->addItem(QString::number(width));
    list->setCurrentIndex(0);
    list->setToolTip(MainWindow::tr("Толщина"));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    list->setPalette(palette);
    TakeWheelOnlyWithFocus(list);
    list->hide();
    return list;
}

// The least room between the two mode labels.
constexpr int kModeLabelGap = 8;
// The least room between the next arrow and the name's caption.
constexpr int kCaptionGap = 4;

ClickLabel* ModeLabel(const QString& text, QWidget* parent)
{
    auto* label = new ClickLabel(text, parent);
    label->setFont(BoldFont(15));
    SetTextColour(label, Qt::yellow);
    label->setToolTip(MainWindow::tr("Можно кликнуть для выключения режима"));
    label->hide();
    return label;
}

} // namespace

void MainWindow::BuildSurfaceAndBars()
{
    clientArea = new PictureSurface(*this, this);
    setCentralWidget(clientArea);
    topBar.panel = new BarPanel(QStringLiteral(":/ui/bar_top.svg"), clientArea);
    bars.bottom = new BarPanel(QStringLiteral(":/ui/bar_bottom.svg"), clientArea);
    bars.left = new BarPanel(QStringLiteral(":/ui/bar_left.svg"), clientArea);
    bars.palette = new PalettePanel(clientArea);
    BuildTopBar();
    overPicture.prompt = new PromptPanel(clientArea);
    overPicture.indicator = new ColourIndicator(clientArea);
}

void MainWindow::BuildTopBar()
{
    topBar.previous = new GlyphButton(QStringLiteral(":/ui/prev.svg"),
                                      QStringLiteral(":/ui/prev_down.svg"), topBar.panel);
    topBar.previous->setToolTip(MainWindow::tr("Предыдущий файл"));
    topBar.next = new GlyphButton(QStringLiteral(":/ui/next.svg"),
                                  QStringLiteral(":/ui/next_down.svg"), topBar.panel);
    topBar.next->setToolTip(MainWindow::tr("Следующий файл"));

    topBar.nameCaption = new QLabel(MainWindow::tr("Имя:"), topBar.panel);
    topBar.nameCaption->setAlignment(Qt::AlignRight | Qt::AlignTop);
    topBar.nameCaption->setFont(BoldFont(17));
    SetTextColour(topBar.nameCaption, Qt::yellow);
    topBar.userName = new ClickLabel(QString(), topBar.panel);
    topBar.userName->setMinimumWidth(kUserNameMinimumWidth);
    topBar.userName->setFont(BoldFont(17));
    SetTextColour(topBar.userName, Qt::white);
    topBar.nameEdit = new QLineEdit(topBar.panel);
    topBar.nameEdit->setFont(BoldFont(17));
    // The name becomes a folder name; file systems allow 255 bytes, and a
    // child's name is far shorter.
    topBar.nameEdit->setMaxLength(kMaxUserNameLength);
    // Line breaks, tabs and other control characters never stand in a folder
    // name; a paste loses them.
    InstallEditCharRule(topBar.nameEdit, [](QChar c) -> std::optional<QChar> {
        if (IsControlCharacter(c))
            return std::nullopt;
        return c;
    });
    topBar.nameEdit->hide();

    // Made before the pencil controls, which then lie over them where a
    // narrow window brings the two together.
    topBar.gallery = new GlyphButton(QStringLiteral(":/ui/gallery.svg"),
                                     QStringLiteral(":/ui/gallery_down.svg"), topBar.panel);
    topBar.gallery->setToolTip(tr("Мои картинки"));
    topBar.undo = new GlyphButton(QStringLiteral(":/ui/undo_button.svg"),
                                  QStringLiteral(":/ui/undo_button_down.svg"), topBar.panel);
    topBar.undo->setToolTip(tr("Отменить"));
    topBar.redo = new GlyphButton(QStringLiteral(":/ui/redo_button.svg"),
                                  QStringLiteral(":/ui/redo_button_down.svg"), topBar.panel);
    topBar.redo->setToolTip(tr("Повторить"));

    topBar.pencilLabel = ModeLabel(MainWindow::tr("Карандаш"), topBar.panel);
    topBar.eraserLabel = ModeLabel(MainWindow::tr("Резинка"), topBar.panel);
    topBar.pencilWidths = WidthList(topBar.panel);
    topBar.eraserWidths = WidthList(topBar.panel);

    topBar.zoomOut = new GlyphButton(QStringLiteral(":/ui/zoom_out.svg"), QString(), topBar.panel);
    topBar.zoomOut->setToolTip(MainWindow::tr("Уменьшить"));
    topBar.zoomOut->hide();
    topBar.zoomIn = new GlyphButton(QStringLiteral(":/ui/zoom_in.svg"), QString(), topBar.panel);
    topBar.zoomIn->setToolTip(MainWindow::tr("Увеличить"));

    for (QToolButton* button : {topBar.previous, topBar.next, topBar.gallery, topBar.undo,
                                topBar.redo, topBar.zoomOut, topBar.zoomIn})
        button->setIconSize(kDesign.prevButton.size());
    TrackHoverOverBars();
}

// A move over a bar, its buttons or its labels ends the gesture on the
// picture (ControlMouseMove). Qt gives a move without a button only to a
// widget that tracks the mouse; these controls track it and leave the move
// to their parents, up to the client area.
void MainWindow::TrackHoverOverBars()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             topBar.panel, bars.bottom, bars.left, topBar.previous, topBar.next, topBar.nameCaption,
             topBar.userName, topBar.gallery, topBar.undo, topBar.redo, topBar.pencilLabel,
             topBar.eraserLabel, topBar.zoomOut, topBar.zoomIn})
        control->setMouseTracking(true);
}

// Lays the bars out around the picture area and keeps the right-anchored
// controls of the top bar at their design distance from the bar's right edge.
void MainWindow::PlaceBars()
{
    const int w = clientArea->width();
    const int h = clientArea->height();
    topBar.panel->setGeometry(0, 0, w, kTopBar);
    bars.bottom->setGeometry(0, h - kBottomBar, w, kBottomBar);
    bars.left->setGeometry(0, kTopBar, kLeftBar, h - kTopBar - kBottomBar);
    bars.palette->setGeometry(w - kRightBar, kTopBar, kRightBar, h - kTopBar - kBottomBar);

    topBar.previous->setGeometry(kDesign.prevButton);
    topBar.next->setGeometry(kDesign.nextButton);
    // The caption is right-aligned: a wider fallback font or a longer word in
    // another language grows it to the left, as far as the arrows leave room;
    // beyond that the caption, the name and its edit move to the right.
    QRect caption = kDesign.nameCaption;
    caption.setLeft(caption.right() + 1 -
                    std::max(caption.width(), topBar.nameCaption->sizeHint().width()));
    const int overArrows =
        std::max(0, kDesign.nextButton.right() + 1 + kCaptionGap - caption.left());
    caption.translate(overArrows, 0);
    topBar.nameCaption->setGeometry(caption);
    topBar.userName->move(kDesign.userName.topLeft() + QPoint(overArrows, 0));
    topBar.nameEdit->setGeometry(kDesign.nameEdit.translated(overArrows, 0));
    PlaceUserNameAndButtons();

    const auto anchorRight = [w](QWidget* control, const QRect& design) {
        control->setGeometry(AnchoredRight(design, w));
    };
    // The mode labels widen about their design centre when the fallback font
    // needs more room than the design's.
    const auto widened = [](QWidget* label, QRect design) {
        const int width = std::max(design.width(), label->sizeHint().width());
        design.adjust((design.width() - width) / 2, 0, 0, 0);
        design.setWidth(width);
        return design;
    };
    // A widened pencil label gives way to the left, so that the two words
    // keep apart.
    const QRect eraserLabel = widened(topBar.eraserLabel, kDesign.eraserLabel);
    QRect pencilLabel = widened(topBar.pencilLabel, kDesign.pencilLabel);
    pencilLabel.moveRight(std::min(pencilLabel.right(), eraserLabel.left() - kModeLabelGap));
    anchorRight(topBar.pencilLabel, pencilLabel);
    anchorRight(topBar.eraserLabel, eraserLabel);
    anchorRight(topBar.pencilWidths, kDesign.pencilWidths);
    anchorRight(topBar.eraserWidths, kDesign.eraserWidths);
    anchorRight(topBar.zoomOut, kDesign.zoomButton);
    anchorRight(topBar.zoomIn, kDesign.zoomButton);
}

// The user name takes the width of its text, and the gallery and undo buttons
// keep their
// design place while there is room for them: a narrower window brings them
// left, to stay clear of the pencil controls, but never over the user name,
// and a long name pushes them right, but never over the zoom button; a name
// longer still is cut off before them.
void MainWindow::PlaceUserNameAndButtons()
{
    const int w = topBar.panel->width();
    topBar.userName->adjustSize();
    const int groupLeft = kDesign.galleryButton.left();
    const int groupWidth = kDesign.redoButton.right() + 1 - groupLeft;
    const int pencilLeft = AnchoredRight(kDesign.pencilWidths, w).left();
    const int zoomLeft = AnchoredRight(kDesign.zoomButton, w).left();
    const int nameRight = topBar.userName->geometry().right() + 1;
    int left = std::min(groupLeft, pencilLeft - kTopBarGap - groupWidth);
    left = std::max(left, nameRight + kTopBarGap);
    left = std::max(std::min(left, zoomLeft - kTopBarGap - groupWidth), topBar.userName->x());
    const int shift = left - groupLeft;
    topBar.gallery->setGeometry(kDesign.galleryButton.translated(shift, 0));
    topBar.undo->setGeometry(kDesign.undoButton.translated(shift, 0));
    topBar.redo->setGeometry(kDesign.redoButton.translated(shift, 0));
    if (nameRight + kTopBarGap > left)
        topBar.userName->resize(
            std::max(kUserNameMinimumWidth, left - kTopBarGap - topBar.userName->x()),
            topBar.userName->height());
}

// The client area gets its design size and the window grows by the menu bar;
// the frame is the desktop's. The window is centred on the screen with that
// frame at its first showing, and its minimum is 800 x 600 with the frame.
void MainWindow::PlaceAtDesignSize()
{
    resize(kDesignClient.width(), kDesignClient.height() + menuBar()->sizeHint().height());
    OuterGeometry::Wanted outer;
    outer.minimumSize = kMinimumOuter;
    outer.centre = OuterGeometry::Centre::kAtFirstShow;
    new OuterGeometry(*this, outer);
}

} // namespace kol
