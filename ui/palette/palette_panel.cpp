/*
 * Builds the palette's fixed squares, user circles and the "X" label from design tables, then
 * switches their marks on request. Clicks travel outward: each child's signal is re-emitted with
 * the child itself as argument, and no mark changes until the owner calls back into the marking
 * methods. Squares and circles also form one numbered list, squares first, through which a colour
 * search reads and marks entries. The single "X" label is shared by all circles, so it is moved
 * and recoloured whenever a circle is marked.
 */
#include "ui/palette/palette_panel.h"

#include "files/settings.h"
#include "ui/palette/palette_circle.h"
#include "ui/palette/palette_square.h"
#include "ui/widgets/colour_conversion.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/svg_picture.h"

#include <QLabel>

namespace kol {

namespace {

// One row of the square table. The hint holds the untranslated text, because the table is built
// statically; BuildSquares passes it through tr() when the widget is made. Colours are in
// 0x00BBGGRR order, so 0x000000FF is red.
struct SquareDesign {
    const char* name;
    QRect rect;
    const char* hint;
    Colour colour;
    Colour fontColour;
};

constexpr Colour kBlack = 0x00000000;

// In the order in which a pick looks for its colour.
const SquareDesign kSquares[PalettePanel::kSquareCount] = {
    {"redSquare",
     {16, 11, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Красный  (Каждый)"),
     0x000000FF,
     kBlack},
    {"orangeSquare",
     {16, 79, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Оранжевый  (Охотник)"),
     0x00008CFF,
     kBlack},
    {"yellowSquare",
     {16, 148, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Жёлтый  (Желает)"),
     0x0000FFFF,
     kBlack},
    {"greenSquare",
     {16, 217, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Зелёный  (Знать)"),
     0x00008000,
     kBlack},
    {"blueSquare",
     {16, 286, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Голубой  (Где)"),
     0x00FF0000,
     kBlack},
    {"darkBlueSquare",
     {16, 353, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Синий  (Сидит)"),
     0x008B0000,
     kBlack},
    {"violetSquare",
     {16, 422, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Фиолетовый  (Фазан)"),
     0x00D30094,
     kBlack},
    {"pinkSquare",
     {90, 11, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Розовый"),
     0x00CBC0FF,
     kBlack},
    {"lightGreenSquare",
     {90, 218, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Светло-зелёный"),
     0x0000FC7C,
     kBlack},
    {"lightBlueSquare",
     {90, 286, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Светло-голубой"),
     0x00E6D8AD,
     kBlack},
    {"aquamarineSquare",
     {90, 354, 54, 55},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Аквамарин (Зеленовато-голубой)"),
     0x00D4FF7F,
     kBlack},
    {"brickRedSquare",
     {90, 148, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Красный кирпич"),
     0x002A2AA5,
     kBlack},
    {"lightGreySquare",
     {16, 491, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Светло-серый"),
     0x00D3D3D3,
     kBlack},
    {"greySquare",
     {90, 491, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Серый"),
     0x00808080,
     kBlack},
    {"whiteSquare",
     {16, 560, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Белый"),
     0x00FFFFFF,
     kBlack},
    {"blackSquare",
     {90, 560, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Чёрный"),
     0x00010101,
     kWhite},
    {"redOrangeSquare",
     {90, 78, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Красно-оранжевый"),
     0x000045FF,
     kBlack},
    {"brownSquare",
     {90, 422, 54, 54},
     QT_TRANSLATE_NOOP("kol::PalettePanel", "Коричневый"),
     0x0013458B,
     kWhite},
};

// Index order is top to bottom and is the order that circle indexes and entry numbers rely on. The
// fourth circle is 73 high instead of 74, so code that places things over a circle reads its
// geometry.
const QRect kCircles[PalettePanel::kCircleCount] = {
    {164, 11, 74, 74},  {164, 117, 74, 74}, {164, 223, 74, 74},
    {164, 329, 74, 73}, {164, 434, 74, 74}, {164, 540, 74, 74},
};

// The square that carries the caption "X" in the window design (green).
constexpr int kDesignMarkedSquare = 3;

} // namespace

// Both tests are needed: pure red (255, 0, 0) sums to 255, below 300, yet its 255 exceeds 200, so
// the mark is black. Blue 139 alone sums to 139 and gives white. The sum limit is strict: (100,
// 100, 100) makes 300 and gives black.
Colour CircleMarkColour(Colour c)
{
    const int r = RedOf(c);
    const int g = GreenOf(c);
    const int b = BlueOf(c);
    const bool dark = r + g + b < 300 && r <= 200 && g <= 200 && b <= 200;
    return dark ? kWhite : kBlack;
}

PalettePanel::PalettePanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("palettePanel"));
    setFixedWidth(kWidth);
    // Created before the other children, so it lies at the bottom of the stacking order and the
    // squares and circles are drawn over it and get their own clicks.
    background_ =
        new SvgPicture(QStringLiteral(":/ui/bar_right.svg"), SvgPicture::Fit::Stretch, this);
    background_->setObjectName(QStringLiteral("paletteBackground"));
    connect(background_, &SvgPicture::clicked, this, &PalettePanel::backgroundClicked);
    connect(background_, &SvgPicture::mouseMoved, this, &PalettePanel::backgroundMouseMoved);
    BuildSquares();
    BuildCircles();
    BuildCircleMark();
}

void PalettePanel::BuildSquares()
{
    for (int i = 0; i < kSquareCount; ++i) {
        const SquareDesign& d = kSquares[i];
        auto* square = new PaletteSquare(d.colour, d.fontColour, tr(d.hint), this);
        square->setObjectName(QLatin1String(d.name));
        square->setGeometry(d.rect);
        connect(square, &PaletteSquare::clicked, this,
                [this, square] { emit squareClicked(square); });
        squares_[i] = square;
    }
    // Sets the bare caption without border or bevel, so marked() still returns false for this
    // square.
    squares_[kDesignMarkedSquare]->setCaption(QStringLiteral("X"));
}

void PalettePanel::BuildCircles()
{
    for (int i = 0; i < kCircleCount; ++i) {
        auto* circle = new PaletteCircle(this);
        // Object names count from 1 while indexes count from 0: circles_[0] is "circle1".
        circle->setObjectName(QStringLiteral("circle%1").arg(i + 1));
        circle->setGeometry(kCircles[i]);
        circle->setHint(kDefaultCircleHint);
        connect(circle, &PaletteCircle::pressed, this,
                [this, circle](Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
                    emit circlePressed(circle, button, modifiers);
                });
        circles_[i] = circle;
    }
}

void PalettePanel::BuildCircleMark()
{
    circleMark_ = new QLabel(QStringLiteral("X"), this);
    circleMark_->setObjectName(QStringLiteral("circleMark"));
    circleMark_->setFont(DesignFont(DesignFamily::Arial, 20, FontWeight::Bold));
    // The fixed size goes with the offsets 5 and 9 in MarkCircle; change them together.
    circleMark_->resize(13, 24);
    circleMark_->setAttribute(Qt::WA_TranslucentBackground);
    // A press on the "X" is a press on the circle under it.
    circleMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
    circleMark_->hide();
}

void PalettePanel::resizeEvent(QResizeEvent* event)
{
    // No layout manages the children, so the background has to be fitted by hand; squares and
    // circles keep their design coordinates at every size.
    background_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void PalettePanel::ClearPaletteMarks()
{
    circleMark_->hide();
    for (PaletteCircle* circle : circles_) {
        circle->setMarked(false);
        circle->setPenWidth(1);
    }
    for (PaletteSquare* square : squares_)
        square->setMarked(false);
}

// Leaves earlier marks standing, so a caller that wants a single selection runs ClearPaletteMarks
// first.
void PalettePanel::MarkSquare(PaletteSquare* square)
{
    square->setMarked(true);
}

// Clears the other marks itself, unlike MarkSquare. The loop also resets the chosen circle, which
// is why its own mark and pen width are set after it.
void PalettePanel::MarkCircle(PaletteCircle* circle)
{
    for (PaletteCircle* c : circles_) {
        c->setMarked(false);
        c->setPenWidth(1);
    }
    const QRect r = circle->geometry();
    // For the first circle (164, 11, 74, 74) the label goes to x = 164 + 37 - 5 = 196 and y = 11 +
    // 37 - 9 = 39.
    circleMark_->move(r.left() + r.width() / 2 - 5, r.top() + r.height() / 2 - 9);
    QPalette palette = circleMark_->palette();
    // The circle's colour is read at this moment, so a new colour has to be set before the circle
    // is marked.
    palette.setColor(QPalette::WindowText, QColorOf(CircleMarkColour(circle->colour())));
    circleMark_->setPalette(palette);
    circleMark_->show();
    circleMark_->raise();
    circle->setMarked(true);
    circle->setPenWidth(2);
    for (PaletteSquare* square : squares_)
        square->setMarked(false);
}

// Entry 17 is the last square and entry 18 maps to circles_[0]. An index outside 0..23, negative
// ones included, makes at() throw std::out_of_range.
Colour PalettePanel::EntryColour(int index) const
{
    if (index < kSquareCount)
        return squares_.at(index)->colour();
    return circles_.at(index - kSquareCount)->colour();
}

// The two branches differ in effect: a circle replaces the marks already shown, a square adds its
// mark to them.
void PalettePanel::MarkEntry(int index)
{
    if (index < kSquareCount)
        MarkSquare(squares_.at(index));
    else
        MarkCircle(circles_.at(index - kSquareCount));
}

Colour PalettePanel::circleColour(int index) const
{
    return circles_.at(index)->colour();
}

// Changes the circle alone; the "X" over it keeps its font colour until MarkCircle runs again.
void PalettePanel::setCircleColour(int index, Colour colour)
{
    circles_.at(index)->setColour(colour);
}

QString PalettePanel::circleHint(int index) const
{
    return circles_.at(index)->hint();
}

void PalettePanel::setCircleHint(int index, const QString& hint)
{
    circles_.at(index)->setHint(hint);
}

} // namespace kol
