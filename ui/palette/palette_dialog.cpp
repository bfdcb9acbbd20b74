/*
 * Lets the user mix a colour from red, green and blue levels in a fixed-size dialog. The three
 * sliders hold the levels: the decimal edits, the hex edit and the system colour dialog take
 * effect by moving them, and TakeSliderLevel then brings the edits, currentColour_ and the preview
 * circle into step. The handlers set one another off through signals. These rounds end because a
 * slider signals only a changed value and SetEditText writes only a differing text, so both
 * conditions must stay.
 */
#include "ui/palette/palette_dialog.h"

#include "ui/palette/edit_char_filter.h"
#include "ui/palette/palette_dialog_rules.h"
#include "ui/widgets/colour_conversion.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/outer_geometry.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/wheel_needs_focus.h"

#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

namespace kol {

namespace {

// The preview circle's bounding square on the dialog surface.
const QRect kPreviewSquare(494, 10, 146, 146);

struct SliderDesign {
    const char* labelName;
    const char* label;
    QColor labelColour;
    QRect labelRect;
    const char* sliderName;
    QRect sliderRect;
    const char* hint;
    const char* editName;
    QRect editRect;
};

// The order is red, green, blue, and the same index reaches sliders_, decimalEdits_ and the levels
// read from the hex text. The hints are only marked for translation here; tr() looks them up when
// the controls are built, so the context must stay the dialog's class name.
const SliderDesign kSliders[3] = {
    {"redLabel", "R", QColor(255, 0, 0), QRect(10, 10, 15, 24), "redSlider", QRect(30, 10, 385, 40),
     QT_TRANSLATE_NOOP("kol::PaletteDialog", "Уровень красного"), "redEdit",
     QRect(423, 10, 61, 30)},
    {"greenLabel", "G", QColor(0, 128, 0), QRect(10, 69, 16, 24), "greenSlider",
     QRect(30, 69, 385, 41), QT_TRANSLATE_NOOP("kol::PaletteDialog", "Уровень зелёного"),
     "greenEdit", QRect(423, 69, 61, 30)},
    {"blueLabel", "B", QColor(0, 0, 128), QRect(10, 128, 14, 24), "blueSlider",
     QRect(30, 128, 385, 41), QT_TRANSLATE_NOOP("kol::PaletteDialog", "Уровень синего"), "blueEdit",
     QRect(423, 128, 61, 30)},
};

// Writes an edit's text only when it changes, so that the caret of a user who is typing
// stays where it is.
void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Call this after setText, which moves the caret to the end by itself. With the whole text
// selected, the next typed digit replaces it.
void PlaceCaret(QLineEdit* edit, DecimalCaret caret)
{
    switch (caret) {
    case DecimalCaret::Keep:
        break;
    case DecimalCaret::StartSelectAll:
        edit->setCursorPosition(0);
        edit->selectAll();
        break;
    case DecimalCaret::AfterThird:
        edit->setCursorPosition(3);
        break;
    }
}

QLineEdit* MakeEdit(const char* name, const QRect& rect, const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(rect);
    edit->setFont(DesignFont(DesignFamily::CourierNew, 20));
    return edit;
}

QPushButton* MakeButton(const char* name, const QString& caption, const QRect& rect, int fontPixels,
                        QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    button->setFont(DesignFont(DesignFamily::MsSansSerif, fontPixels, FontWeight::Bold));
    // No button is the dialog's default: Enter in an edit must not close the dialog.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

std::optional<Colour> SystemColourChooser(Colour initial, QWidget* parent)
{
    const QColor chosen = QColorDialog::getColor(QColorOf(initial), parent);
    // A cancelled colour dialog returns an invalid QColor, which becomes "no choice" here.
    if (!chosen.isValid())
        return std::nullopt;
    return ColourOf(chosen);
}

PaletteDialog::PaletteDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      chooser_(SystemColourChooser)
{
    setObjectName(QStringLiteral("paletteDialog"));
    setWindowTitle(tr("Моя палитра"));
    setFixedSize(649, 215);
    // Centred on the screen with its frame at every showing.
    new OuterGeometry(*this, {});
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));
    BuildControls();
}

void PaletteDialog::BuildControls()
{
    for (int i = 0; i < 3; ++i) {
        const SliderDesign& d = kSliders[i];
        auto* label = new QLabel(QLatin1String(d.label), this);
        label->setObjectName(QLatin1String(d.labelName));
        label->setGeometry(d.labelRect);
        label->setFont(DesignFont(DesignFamily::MsSansSerif, 20, FontWeight::Bold));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, d.labelColour);
        label->setPalette(palette);

        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QLatin1String(d.sliderName));
        slider->setGeometry(d.sliderRect);
        // A slider clamps what setValue gives it, so this range bounds a level whichever control
        // it comes from.
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickInterval(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setToolTip(tr(d.hint));
        TakeWheelOnlyWithFocus(slider);
        sliders_[i] = slider;

        decimalEdits_[i] = MakeEdit(d.editName, d.editRect, QStringLiteral("0"), this);
        InstallEditCharRule(decimalEdits_[i], DecimalEditChar);
    }

    auto* hexLabel = new QLabel(QStringLiteral("HEX:"), this);
    hexLabel->setObjectName(QStringLiteral("hexLabel"));
    // A fallback font wider than the design's widens the caption to the right,
    // into the room before the edit, so that its colon shows.
    hexLabel->setGeometry(39, 187, std::max(30, hexLabel->sizeHint().width()), 16);
    hexEdit_ = MakeEdit("hexEdit", QRect(79, 177, 99, 30), QStringLiteral("000000"), this);
    InstallEditCharRule(hexEdit_, HexEditChar);

    chooserButton_ =
        MakeButton("chooserButton", tr("Выбрать цвет"), QRect(236, 177, 130, 31), 15, this);
    cancelButton_ = MakeButton("cancelButton", tr("Отмена"), QRect(423, 177, 100, 31), 13, this);
    okButton_ = MakeButton("okButton", tr("ОК"), QRect(542, 177, 99, 31), 13, this);
    cancelButton_->setIcon(SvgIcon(QStringLiteral(":/ui/cancel.svg"), QSize(16, 16)));
    okButton_->setIcon(SvgIcon(QStringLiteral(":/ui/ok.svg"), QSize(16, 16)));

    QWidget* order[] = {sliders_[0],   decimalEdits_[0], sliders_[1], decimalEdits_[1],
                        sliders_[2],   decimalEdits_[2], hexEdit_,    chooserButton_,
                        cancelButton_, okButton_};
    // Each call puts the second widget right after the first, so the pairs are linked from front
    // to back.
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // The handlers are connected last because each of them reaches across several controls, which
    // must all exist by then. Nothing needs synchronising at this point: the sliders start at 0
    // and the edits already read "0" and "000000".
    for (int i = 0; i < 3; ++i) {
        connect(sliders_[i], &QSlider::valueChanged, this, [this, i] { TakeSliderLevel(i); });
        connect(decimalEdits_[i], &QLineEdit::textChanged, this, [this, i] { TakeDecimalText(i); });
    }
    connect(hexEdit_, &QLineEdit::textChanged, this, [this] { TakeHexText(); });
    connect(chooserButton_, &QPushButton::clicked, this, [this] { ChooseFromSystem(); });
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(okButton_, &QPushButton::clicked, this, [this] { ConfirmColour(); });
}

// The levels are read from the sliders and not from the edits, whose text may be unfinished while
// the user types.
int PaletteDialog::redValue() const
{
    return sliders_[0]->value();
}

int PaletteDialog::greenValue() const
{
    return sliders_[1]->value();
}

int PaletteDialog::blueValue() const
{
    return sliders_[2]->value();
}

QString PaletteDialog::hexText() const
{
    return hexEdit_->text();
}

QString PaletteDialog::CircleHint() const
{
    return FormatCircleHint(redValue(), greenValue(), blueValue(), hexText());
}

// An empty chooser is accepted: ChooseFromSystem then behaves as if the choice had been cancelled.
void PaletteDialog::setColourChooser(ColourChooser chooser)
{
    chooser_ = std::move(chooser);
}

void PaletteDialog::SetSliders(Colour start)
{
    SetSlidersFromProgram(start);
}

void PaletteDialog::SetSlidersFromProgram(Colour colour)
{
    // Moves made by the program are not the user's slider moves, so Shift must not
    // carry them over to the other sliders (a slider may still have the focus).
    const bool wasSettingLevels = settingLevels_;
    settingLevels_ = true;
    // Each setValue that changes a level runs TakeSliderLevel at once, so currentColour_ passes
    // through mixtures of old and new levels and is right only after the last of the three.
    sliders_[2]->setValue(BlueOf(colour));
    sliders_[1]->setValue(GreenOf(colour));
    sliders_[0]->setValue(RedOf(colour));
    // The earlier value is put back instead of false, so that a nested call does not end the outer
    // one's protection.
    settingLevels_ = wasSettingLevels;
}

void PaletteDialog::TakeSliderLevel(int index)
{
    QSlider* slider = sliders_[index];
    bool oldReadable = false;
    // The edit still shows the level from before this move, so it must be read before the loop
    // below overwrites it.
    const int oldValue = decimalEdits_[index]->text().toInt(&oldReadable);

    for (int i = 0; i < 3; ++i)
        SetEditText(decimalEdits_[i], QString::number(sliders_[i]->value()));
    currentColour_ = MakeColour(redValue(), greenValue(), blueValue());
    update(kPreviewSquare);
    SetEditText(hexEdit_, HexColourText(redValue(), greenValue(), blueValue()));

    const bool shiftHeld = keys_ != nullptr && keys_->dialogShift;
    // Only the slider the user is moving has the focus. The moves made below run this handler for
    // the other sliders, which stop here and do not carry the change back.
    if (!shiftHeld || settingLevels_ || !slider->hasFocus() || !oldReadable)
        return;
    // With Shift held, a move from 100 to 110 gives a delta of 10: another slider at 20 goes to
    // 30, and one at 250 stops at 255. The distance between the sliders is then lost, and moving
    // back does not restore it.
    const int delta = slider->value() - oldValue;
    for (int i = 0; i < 3; ++i) {
        if (i != index)
            sliders_[i]->setValue(std::clamp(sliders_[i]->value() + delta, 0, 255));
    }
}

// FixDecimalText must leave its own result unchanged, or the handler would go on calling itself.
// When the fix holds no value, the slider keeps its last level.
void PaletteDialog::TakeDecimalText(int index)
{
    QLineEdit* edit = decimalEdits_[index];
    const DecimalEditFix fix = FixDecimalText(edit->text());
    if (fix.text != edit->text()) {
        // Setting the corrected text runs this handler again, which moves the slider.
        edit->setText(fix.text);
        PlaceCaret(edit, fix.caret);
        return;
    }
    if (fix.value)
        sliders_[index]->setValue(*fix.value);
}

void PaletteDialog::TakeHexText()
{
    const QString text = hexEdit_->text();
    if (text.size() > 6) {
        // Setting the shortened text runs this handler again, which reads it.
        hexEdit_->setText(text.left(6));
        hexEdit_->setCursorPosition(6);
        return;
    }
    // An unfinished code moves nothing; the sliders keep the last colour until the sixth character
    // is there.
    if (text.size() < 6)
        return;
    const int caret = hexEdit_->cursorPosition();
    const std::optional<std::array<int, 3>> levels = ParseHexColour(text);
    if (!levels)
        return;
    // The three levels are read before any slider moves: each move rewrites this text.
    for (int i = 0; i < 3; ++i)
        sliders_[i]->setValue((*levels)[i]);
    // The first slider move rewrites the edit with the new red and the old green and blue, which
    // throws the caret to the end. The position saved above lets the user go on typing in the
    // middle of the code.
    hexEdit_->setCursorPosition(caret);
}

void PaletteDialog::ChooseFromSystem()
{
    const std::optional<Colour> chosen = chooser_ ? chooser_(currentColour_, this) : std::nullopt;
    if (!chosen)
        return;
    // The chooser was given currentColour_ as its starting colour, so a cancelled choice returns
    // above with the colour and the sliders as they were.
    currentColour_ = *chosen;
    SetSlidersFromProgram(*chosen);
}

void PaletteDialog::ConfirmColour()
{
    // Outline black is the colour at which a border fill stops, so it is not accepted as a colour
    // to paint with. The sliders move to the nearly black (1, 1, 1) before accept(), so the level
    // getters already give the replacement when the dialog closes.
    if (currentColour_ == kOutlineBlack)
        SetSlidersFromProgram(MakeColour(1, 1, 1));
    accept();
}

void PaletteDialog::showEvent(QShowEvent* event)
{
    if (keys_ != nullptr) {
        // A Shift flag left set from before this showing would make the first slider move carry
        // the other two along. Without keys_ that linked movement is off altogether.
        keys_->dialogShift = false;
        keys_->ctrl = false;
    }
    QDialog::showEvent(event);
}

void PaletteDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColorOf(currentColour_));
    // Half a pixel of inset keeps the 1 px outline within the square, from 494 to 640 across.
    // TakeSliderLevel repaints just that square, so an outline reaching beyond it could leave
    // traces.
    painter.drawEllipse(QRectF(kPreviewSquare).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PaletteDialog::mousePressEvent(QMouseEvent* event)
{
    // The test is against the bounding square, so a click in a corner outside the circle, such as
    // (495, 11), opens the chooser too.
    if (event->button() == Qt::LeftButton && kPreviewSquare.contains(event->position().toPoint())) {
        ChooseFromSystem();
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace kol
