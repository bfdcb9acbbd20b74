#include "ui/palette/palette_dialog.h"

#include "ui/palette/edit_char_filter.h"
#include "ui/palette/palette_dialog_rules.h"
#include "ui/widgets/colour_conversion.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/svg_picture.h"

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
    const char* label;
    QColor labelColour;
    QRect labelRect;
    const char* sliderName;
    QRect sliderRect;
    const char* hint;
    const char* editName;
    QRect editRect;
};

const SliderDesign kSliders[3] = {
    {"R", QColor(255, 0, 0), QRect(10, 10, 15, 24), "TrackBar1", QRect(30, 10, 385, 40),
     "Уровень красного", "Edit1", QRect(423, 10, 61, 30)},
    {"G", QColor(0, 128, 0), QRect(10, 69, 16, 24), "TrackBar2", QRect(30, 69, 385, 41),
     "Уровень зелёного", "Edit2", QRect(423, 69, 61, 30)},
    {"B", QColor(0, 0, 128), QRect(10, 128, 14, 24), "TrackBar3", QRect(30, 128, 385, 41),
     "Уровень синего", "Edit3", QRect(423, 128, 61, 30)},
};

// Writes an edit's text only when it changes, so that the caret of a user who is typing
// stays where it is.
void SetEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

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
    if (!chosen.isValid())
        return std::nullopt;
    return ColourOf(chosen);
}

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      chooser_(SystemColourChooser)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Моя палитра"));
    setFixedSize(649, 215);
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));
    BuildControls();
}

void TForm2::BuildControls()
{
    for (int i = 0; i < 3; ++i) {
        const SliderDesign& d = kSliders[i];
        auto* label = new QLabel(QLatin1String(d.label), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setGeometry(d.labelRect);
        label->setFont(DesignFont(DesignFamily::MsSansSerif, 20, FontWeight::Bold));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, d.labelColour);
        label->setPalette(palette);

        auto* slider = new QSlider(Qt::Horizontal, this);
        slider->setObjectName(QLatin1String(d.sliderName));
        slider->setGeometry(d.sliderRect);
        slider->setRange(0, 255);
        slider->setSingleStep(1);
        slider->setPageStep(1);
        slider->setTickInterval(1);
        slider->setTickPosition(QSlider::TicksBelow);
        slider->setToolTip(QString::fromUtf8(d.hint));
        trackBars_[i] = slider;

        decimalEdits_[i] = MakeEdit(d.editName, d.editRect, QStringLiteral("0"), this);
        InstallEditCharRule(decimalEdits_[i], DecimalEditChar);
    }

    auto* label4 = new QLabel(QStringLiteral("HEX:"), this);
    label4->setObjectName(QStringLiteral("Label4"));
    label4->setGeometry(39, 187, 30, 16);
    Edit4_ = MakeEdit("Edit4", QRect(79, 177, 99, 30), QStringLiteral("000000"), this);
    InstallEditCharRule(Edit4_, HexEditChar);

    Button1_ =
        MakeButton("Button1", QStringLiteral("Выбрать цвет"), QRect(236, 177, 130, 31), 15, this);
    BitBtn2_ = MakeButton("BitBtn2", QStringLiteral("Отмена"), QRect(423, 177, 100, 31), 13, this);
    BitBtn1_ = MakeButton("BitBtn1", QStringLiteral("ОК"), QRect(542, 177, 99, 31), 13, this);
    BitBtn2_->setIcon(SvgIcon(QStringLiteral(":/ui/cancel.svg"), QSize(16, 16)));
    BitBtn1_->setIcon(SvgIcon(QStringLiteral(":/ui/ok.svg"), QSize(16, 16)));

    QWidget* order[] = {trackBars_[0], decimalEdits_[0], trackBars_[1], decimalEdits_[1],
                        trackBars_[2], decimalEdits_[2], Edit4_,        Button1_,
                        BitBtn2_,      BitBtn1_};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (int i = 0; i < 3; ++i) {
        connect(trackBars_[i], &QSlider::valueChanged, this, [this, i] { TrackBarChange(i); });
        connect(decimalEdits_[i], &QLineEdit::textChanged, this,
                [this, i] { DecimalEditChange(i); });
    }
    connect(Edit4_, &QLineEdit::textChanged, this, [this] { Edit4Change(); });
    connect(Button1_, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(BitBtn2_, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn1_, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

int TForm2::redValue() const
{
    return trackBars_[0]->value();
}

int TForm2::greenValue() const
{
    return trackBars_[1]->value();
}

int TForm2::blueValue() const
{
    return trackBars_[2]->value();
}

QString TForm2::hexText() const
{
    return Edit4_->text();
}

QString TForm2::CircleHint() const
{
    return FormatCircleHint(redValue(), greenValue(), blueValue(), hexText());
}

void TForm2::setColourChooser(ColourChooser chooser)
{
    chooser_ = std::move(chooser);
}

void TForm2::SetSliders(Colour start)
{
    SetSlidersFromProgram(start);
}

void TForm2::SetSlidersFromProgram(Colour colour)
{
    // Moves made by the program are not the user's slider moves, so Shift must not
    // carry them over to the other sliders (a slider may still have the focus).
    const bool wasSettingLevels = settingLevels_;
    settingLevels_ = true;
    trackBars_[2]->setValue(BlueOf(colour));
    trackBars_[1]->setValue(GreenOf(colour));
    trackBars_[0]->setValue(RedOf(colour));
    settingLevels_ = wasSettingLevels;
}

void TForm2::TrackBarChange(int index)
{
    QSlider* slider = trackBars_[index];
    bool oldReadable = false;
    const int oldValue = decimalEdits_[index]->text().toInt(&oldReadable);

    for (int i = 0; i < 3; ++i)
        SetEditText(decimalEdits_[i], QString::number(trackBars_[i]->value()));
    currentColour_ = MakeColour(redValue(), greenValue(), blueValue());
    update(kPreviewSquare);
    SetEditText(Edit4_, HexColourText(redValue(), greenValue(), blueValue()));

    if (!dialogShiftHeld_ || settingLevels_ || !slider->hasFocus() || !oldReadable)
        return;
    const int delta = slider->value() - oldValue;
    for (int i = 0; i < 3; ++i) {
        if (i != index)
            trackBars_[i]->setValue(std::clamp(trackBars_[i]->value() + delta, 0, 255));
    }
}

void TForm2::DecimalEditChange(int index)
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
        trackBars_[index]->setValue(*fix.value);
}

void TForm2::Edit4Change()
{
    const QString text = Edit4_->text();
    if (text.size() > 6) {
        // Setting the shortened text runs this handler again, which reads it.
        Edit4_->setText(text.left(6));
        Edit4_->setCursorPosition(6);
        return;
    }
    if (text.size() < 6)
        return;
    const int caret = Edit4_->cursorPosition();
    const std::optional<std::array<int, 3>> levels = ParseHexColour(text);
    if (!levels)
        return;
    // The three levels are read before any slider moves: each move rewrites this text.
    for (int i = 0; i < 3; ++i)
        trackBars_[i]->setValue((*levels)[i]);
    Edit4_->setCursorPosition(caret);
}

void TForm2::Button1Click()
{
    const std::optional<Colour> chosen = chooser_ ? chooser_(currentColour_, this) : std::nullopt;
    if (!chosen)
        return;
    currentColour_ = *chosen;
    SetSlidersFromProgram(*chosen);
}

void TForm2::BitBtn1Click()
{
    if (currentColour_ == kOutlineBlack)
        SetSlidersFromProgram(MakeColour(1, 1, 1));
    accept();
}

void TForm2::showEvent(QShowEvent* event)
{
    dialogShiftHeld_ = false;
    ctrlHeld_ = false;
    QDialog::showEvent(event);
}

void TForm2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QColorOf(currentColour_));
    painter.drawEllipse(QRectF(kPreviewSquare).adjusted(0.5, 0.5, -0.5, -0.5));
}

void TForm2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && kPreviewSquare.contains(event->position().toPoint())) {
        Button1Click();
        return;
    }
    QDialog::mousePressEvent(event);
}

} // namespace kol
