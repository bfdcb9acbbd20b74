// The window's regions and the controls of its top bar, at their design places.
#include "ui/main_window/main_window.h"
#include "ui/main_window/window_design.h"
#include "ui/palette/colour_indicator.h"
#include "ui/palette/palette_panel.h"
#include "ui/widgets/bar_panel.h"
#include "ui/widgets/click_label.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/glyph_button.h"
#include "ui/windows/prompt_panel.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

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
    list->setToolTip(QStringLiteral("Толщина"));
    QPalette palette = list->palette();
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    list->setPalette(palette);
    list->hide();
    return list;
}

// The least room between the two mode labels.
constexpr int kModeLabelGap = 8;

ClickLabel* ModeLabel(const QString& text, QWidget* parent)
{
    auto* label = new ClickLabel(text, parent);
    label->setFont(BoldFont(15));
    SetTextColour(label, Qt::yellow);
    label->setToolTip(QStringLiteral("Можно кликнуть для выключения режима"));
    label->hide();
    return label;
}

} // namespace

void TForm1::BuildSurfaceAndBars()
{
    ClientArea = new PictureSurface(*this, this);
    setCentralWidget(ClientArea);
    Panel20 = new BarPanel(QStringLiteral(":/ui/bar_top.svg"), ClientArea);
    Panel2 = new BarPanel(QStringLiteral(":/ui/bar_bottom.svg"), ClientArea);
    Panel19 = new BarPanel(QStringLiteral(":/ui/bar_left.svg"), ClientArea);
    Panel1 = new PalettePanel(ClientArea);
    BuildTopBar();
    PanelPrompt = new PromptPanel(ClientArea);
    PanelVD = new ColourIndicator(ClientArea);
}

void TForm1::BuildTopBar()
{
    SpeedButton1 = new GlyphButton(QStringLiteral(":/ui/prev.svg"),
                                   QStringLiteral(":/ui/prev_down.svg"), Panel20);
    SpeedButton1->setToolTip(QStringLiteral("Предыдущий файл"));
    SpeedButton2 = new GlyphButton(QStringLiteral(":/ui/next.svg"),
                                   QStringLiteral(":/ui/next_down.svg"), Panel20);
    SpeedButton2->setToolTip(QStringLiteral("Следующий файл"));

    Label2 = new QLabel(QStringLiteral("Имя:"), Panel20);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label2->setFont(BoldFont(17));
    SetTextColour(Label2, Qt::yellow);
    Label3 = new ClickLabel(kGuestName, Panel20);
    Label3->setFont(BoldFont(17));
    SetTextColour(Label3, Qt::white);
    Edit1 = new QLineEdit(Panel20);
    Edit1->setFont(BoldFont(17));
    // The name becomes a folder name; file systems allow 255 bytes, and a
    // child's name is far shorter.
    Edit1->setMaxLength(kMaxUserNameLength);
    Edit1->hide();

    LabelPencil = ModeLabel(QStringLiteral("Карандаш"), Panel20);
    Label1 = ModeLabel(QStringLiteral("Резинка"), Panel20);
    ComboBox1 = WidthList(Panel20);
    ComboBox2 = WidthList(Panel20);

    SpeedButton3 = new GlyphButton(QStringLiteral(":/ui/zoom_out.svg"), QString(), Panel20);
    SpeedButton3->setToolTip(QStringLiteral("Уменьшить"));
    SpeedButton3->hide();
    SpeedButton4 = new GlyphButton(QStringLiteral(":/ui/zoom_in.svg"), QString(), Panel20);
    SpeedButton4->setToolTip(QStringLiteral("Увеличить"));

    for (QToolButton* button : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})
        button->setIconSize(kDesign.prevButton.size());
}

// Lays the bars out around the picture area and keeps the right-anchored
// controls of the top bar at their design distance from the bar's right edge.
void TForm1::PlaceBars()
{
    const int w = ClientArea->width();
    const int h = ClientArea->height();
    Panel20->setGeometry(0, 0, w, kTopBar);
    Panel2->setGeometry(0, h - kBottomBar, w, kBottomBar);
    Panel19->setGeometry(0, kTopBar, kLeftBar, h - kTopBar - kBottomBar);
    Panel1->setGeometry(w - kRightBar, kTopBar, kRightBar, h - kTopBar - kBottomBar);

    SpeedButton1->setGeometry(kDesign.prevButton);
    SpeedButton2->setGeometry(kDesign.nextButton);
    // The caption is right-aligned: a wider fallback font grows it to the left.
    QRect caption = kDesign.nameCaption;
    caption.setLeft(caption.right() + 1 - std::max(caption.width(), Label2->sizeHint().width()));
    Label2->setGeometry(caption);
    Label3->move(kDesign.userName.topLeft());
    Label3->adjustSize();
    Edit1->setGeometry(kDesign.nameEdit);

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
    const QRect eraserLabel = widened(Label1, kDesign.eraserLabel);
    QRect pencilLabel = widened(LabelPencil, kDesign.pencilLabel);
    pencilLabel.moveRight(std::min(pencilLabel.right(), eraserLabel.left() - kModeLabelGap));
    anchorRight(LabelPencil, pencilLabel);
    anchorRight(Label1, eraserLabel);
    anchorRight(ComboBox1, kDesign.pencilWidths);
    anchorRight(ComboBox2, kDesign.eraserWidths);
    anchorRight(SpeedButton3, kDesign.zoomButton);
    anchorRight(SpeedButton4, kDesign.zoomButton);
}

// The outer size of the design, centred on the screen. The frame is the
// desktop's, so the client area gets its design size and the window grows by
// the menu bar; the minimum keeps the same relation to 800 x 600.
void TForm1::PlaceAtDesignSize()
{
    const int menu = menuBar()->sizeHint().height();
    setMinimumSize(kMinimumOuter.width() - kFrame.width(),
                   kMinimumOuter.height() - kFrame.height() + menu);
    resize(kDesignClient.width(), kDesignClient.height() + menu);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect placed(QPoint(), size());
        placed.moveCenter(screen->availableGeometry().center());
        move(placed.topLeft());
    }
}

} // namespace kol
