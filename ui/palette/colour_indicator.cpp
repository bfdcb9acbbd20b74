#include "ui/palette/colour_indicator.h"

#include "core/flood_fill.h"
#include "ui/widgets/colour_conversion.h"

#include <QPainter>

namespace kol {

namespace {

constexpr Colour kMagenta = 0x00FF00FF;

// A point inside the body, from which the fill starts.
constexpr int kBodyX = 5;
constexpr int kBodyY = 8;

// The picture row by row: W white, K black, M magenta.
const char* const kRows[] = {
    "WKKKKKKKKW", "KWWWWWWWWK", "KWWWWWWWWK", "KWWWWWWWWK", "KKKWKKWKKK",
    "KMMKMMKMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK",
    "KMMMMMMMMK", "KMMMMMMMMK", "KMMMMMMMMK", "KKKKKKKKKK",
};

Colour ColourOfLetter(char letter)
{
    switch (letter) {
    case 'K':
        return kOutlineBlack;
    case 'M':
        return kMagenta;
    default:
        return kWhite;
    }
}

// Draws the picture with its black left out, so that the panel's white shows
// there.
class IndicatorImage : public QWidget {
public:
    IndicatorImage(const Raster& picture, QWidget* parent) : QWidget(parent), picture_(picture)
    {
        setObjectName(QStringLiteral("indicatorImage"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int y = 0; y < picture_.height(); ++y) {
            for (int x = 0; x < picture_.width(); ++x) {
                const Colour c = picture_.pixel(x, y);
                if (c != kOutlineBlack)
                    painter.fillRect(x, y, 1, 1, QColorOf(c));
            }
        }
    }

private:
    const Raster& picture_;
};

} // namespace

Raster IndicatorPicture()
{
    const int height = static_cast<int>(std::size(kRows));
    Raster picture(10, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, ColourOfLetter(kRows[y][x]));
    }
    return picture;
}

ColourIndicator::ColourIndicator(QWidget* parent) : QWidget(parent), picture_(IndicatorPicture())
{
    setObjectName(QStringLiteral("colourIndicator"));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAttribute(Qt::WA_TransparentForMouseEvents);

    image_ = new IndicatorImage(picture_, this);
    image_->setGeometry(0, 0, picture_.width(), picture_.height());
    resize(picture_.width(), picture_.height());
    hide();

    restTimer_.setObjectName(QStringLiteral("restTimer"));
    restTimer_.setInterval(100);
    connect(&restTimer_, &QTimer::timeout, this, [this] { ShowAfterRest(); });
}

// The fill starts from the fixed shape each time: a body once filled with
// outline black (a copy carried from an outline) would otherwise stop every
// later fill at its first pixel.
void ColourIndicator::ShowIndicatorColor(Colour colour)
{
    picture_ = IndicatorPicture();
    FillScratch scratch;
    BorderFill(picture_, kBodyX, kBodyY, colour, scratch);
    image_->update();
}

void ColourIndicator::FollowCursor(QPoint globalCursor, bool cursorMoved)
{
    const QPoint corner = globalCursor + QPoint(4, 18);
    move(parentWidget() ? parentWidget()->mapFromGlobal(corner) : corner);
    if (!cursorMoved)
        return;
    hide();
    restTimer_.stop();
    restTimer_.start();
}

void ColourIndicator::HideAndStop()
{
    restTimer_.stop();
    if (isVisible())
        hide();
}

void ColourIndicator::ShowAfterRest()
{
    restTimer_.stop();
    const bool show = !showWhen_ || showWhen_();
    setVisible(show);
    if (show)
        raise();
}

} // namespace kol
