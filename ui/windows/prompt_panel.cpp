#include "ui/windows/prompt_panel.h"

#include "files/picture_decoding.h"
#include "files/raster_image.h"
#include "ui/widgets/design_font.h"

#include <QEvent>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kol {

namespace {

constexpr int kFrame = 6;
constexpr int kBevel = 3;
constexpr int kLargeSide = 200;
const QSize kMaxLargeSize(450, 425);
const QRect kDesignGeometry(56, 106, 232, 276);
// The "X" button keeps this distance between its left edge and the panel's right edge.
constexpr int kCloseButtonFromRight = 232 - 207;

const char* const kHint =
    QT_TRANSLATE_NOOP("kol::PromptPanel", "Подсказка по раскраске (можно перетаскивать)");
const char* const kNoSample = QT_TRANSLATE_NOOP("kol::PromptPanel", "нет файла подсказки");

// The sample scaled to fit with its proportions, from the top-left corner.
// Mouse events go through it to the panel, which drags.
class PromptImage : public QWidget {
public:
    PromptImage(const QImage& picture, QWidget* parent) : QWidget(parent), picture_(picture)
    {
        setObjectName(QStringLiteral("promptImage"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (picture_.isNull())
            return;
        const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRect(QPoint(0, 0), fitted), picture_);
    }

private:
    const QImage& picture_;
};

// Three nested one-pixel rectangles: light above and left, dark below and right for a
// raised bevel, the other way round for a lowered one.
void DrawBevel(QPainter& painter, QRect r, bool raised)
{
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    for (int i = 0; i < kBevel; ++i) {
        painter.setPen(raised ? light : dark);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(raised ? dark : light);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
        r.adjust(1, 1, -1, -1);
    }
}

QToolButton* MakeButton(const char* name, const QString& caption, const QString& hint,
                        const QRect& rect, int fontPixels, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setGeometry(rect);
    button->setFont(DesignFont(DesignFamily::MsSansSerif, fontPixels, FontWeight::Bold));
    return button;
}

} // namespace

QSize PromptPanelSize(QSize sample, PromptSizeMode mode)
{
    const int w = sample.width();
    const int h = sample.height();
    const bool enlarged = mode == PromptSizeMode::Enlarged;
    if (w > kLargeSide || h > kLargeSide) {
        const QSize size = enlarged ? QSize(w + 2 * kFrame, h + 2 * kFrame)
                                    : QSize(w / 2 + 2 * kFrame, h / 2 + 2 * kFrame);
        if (size.width() > kMaxLargeSize.width() || size.height() > kMaxLargeSize.height())
            return kMaxLargeSize;
        return size;
    }
    const int factor = enlarged ? 2 : 1;
    return QSize(factor * w + 2 * kFrame, factor * h + 2 * kFrame);
}

PromptPanel::PromptPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("promptPanel"));
    setToolTip(tr(kHint));
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));
    setMouseTracking(true);
    setAutoFillBackground(true);
    image_ = new PromptImage(picture_, this);
    image_->hide();
    BuildButtons();
    setGeometry(kDesignGeometry);
    LayOutChildren();
    hide();
    if (parent)
        parent->installEventFilter(this);
}

void PromptPanel::BuildButtons()
{
    closeButton_ = MakeButton("closeButton", QStringLiteral("X"), tr("Закрыть подсказку"),
                              QRect(207, 7, 17, 18), 15, this);
    enlargeButton_ = MakeButton("enlargeButton", QStringLiteral("+"), tr("Увеличить в 2 раза"),
                                QRect(7, 7, 18, 18), 17, this);
    reduceButton_ = MakeButton("reduceButton", QStringLiteral("-"), tr("Уменьшить в 2 раза"),
                               QRect(7, 7, 18, 18), 17, this);
    reduceButton_->hide();
    connect(closeButton_, &QToolButton::clicked, this, [this] { RequestClose(); });
    connect(enlargeButton_, &QToolButton::clicked, this, [this] { Enlarge(); });
    connect(reduceButton_, &QToolButton::clicked, this, [this] { Reduce(); });
}

PromptLoadResult PromptPanel::LoadPromptPicture(const QString& samplePath)
{
    samplePath_ = samplePath;
    if (samplePath.isEmpty() || !QFileInfo(samplePath).isFile()) {
        caption_ = tr(kNoSample);
        image_->hide();
        update();
        return {};
    }
    caption_.clear();
    image_->show();
    update();
    QString error;
    std::optional<DecodedPicture> decoded = ReadPictureFile(samplePath, &error);
    if (!decoded)
        return {false, error};
    picture_ = ToQImage(decoded->raster);
    image_->update();
    resize(PromptPanelSize(picture_.size(), sizeMode_));
    LayOutChildren();
    return {};
}

bool PromptPanel::pictureShown() const
{
    return image_->isVisibleTo(this) && !picture_.isNull();
}

void PromptPanel::RequestClose()
{
    promptDragging_ = false;
    emit closeRequested();
}

PromptLoadResult PromptPanel::Enlarge()
{
    return SwitchSizeMode(PromptSizeMode::Enlarged);
}

PromptLoadResult PromptPanel::Reduce()
{
    return SwitchSizeMode(PromptSizeMode::Normal);
}

PromptLoadResult PromptPanel::SwitchSizeMode(PromptSizeMode mode)
{
    promptDragging_ = false;
    sizeMode_ = mode;
    reduceButton_->setVisible(mode == PromptSizeMode::Enlarged);
    enlargeButton_->setVisible(mode == PromptSizeMode::Normal);
    const PromptLoadResult result = LoadPromptPicture(samplePath_);
    if (!result.ok)
        emit loadFailed(result.message);
    return result;
}

namespace {

int ClampedInto(int value, int low, int length, int size)
{
    // 64 bits: a screen edge plus a panel size can pass the ends of int.
    const std::int64_t high = std::max<std::int64_t>(low, std::int64_t{low} + length - size);
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
}

} // namespace

QPoint PromptPlaceOnScreen(QPoint stored, QSize panel, const QRect& screen)
{
    return {ClampedInto(stored.x(), screen.left(), screen.width(), panel.width()),
            ClampedInto(stored.y(), screen.top(), screen.height(), panel.height())};
}

void PromptPanel::setPromptPosition(QPoint topLeft)
{
    move(topLeft);
    promptLeft_ = topLeft.x();
    promptTop_ = topLeft.y();
}

void PromptPanel::RestorePromptPosition()
{
    move(promptLeft_, promptTop_);
}

void PromptPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    DrawBevel(painter, rect(), true);
    DrawBevel(painter, rect().adjusted(kBevel, kBevel, -kBevel, -kBevel), false);
    if (!caption_.isEmpty()) {
        painter.setPen(palette().color(QPalette::WindowText));
        // A narrow panel wraps the caption rather than cutting it.
        painter.drawText(rect().adjusted(kBevel, kBevel, -kBevel, -kBevel),
                         Qt::AlignCenter | Qt::TextWordWrap, caption_);
    }
}

void PromptPanel::resizeEvent(QResizeEvent* event)
{
    LayOutChildren();
    RememberRelativeCentre();
    QFrame::resizeEvent(event);
}

// Run also right after every resize of the panel: a hidden panel gets its resize event
// only when it is shown, and its children must fit it before that.
void PromptPanel::LayOutChildren()
{
    image_->setGeometry(rect().adjusted(kFrame, kFrame, -kFrame, -kFrame));
    closeButton_->move(width() - kCloseButtonFromRight, closeButton_->y());
    closeButton_->raise();
    enlargeButton_->raise();
    reduceButton_->raise();
}

void PromptPanel::mousePressEvent(QMouseEvent* event)
{
    promptDragging_ = true;
    setCursor(Qt::SizeAllCursor);
    event->accept();
}

void PromptPanel::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMovedOverPrompt();
    if (!promptDragging_)
        return;
    // Measured from the main window's outer corner, as the panel lives in its coordinates.
    const QPoint p = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    if (promptDragMoved_) {
        move(pos() + (p - promptDragLast_));
        promptLeft_ = x();
        promptTop_ = y();
    } else {
        promptDragMoved_ = true;
    }
    promptDragLast_ = p;
}

void PromptPanel::mouseReleaseEvent(QMouseEvent* event)
{
    promptDragging_ = false;
    promptDragMoved_ = false;
    unsetCursor();
    event->accept();
}

bool PromptPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        KeepCentreOnParentResize(resize->oldSize(), resize->size());
    }
    return QFrame::eventFilter(watched, event);
}

void PromptPanel::KeepCentreOnParentResize(QSize oldSize, QSize newSize)
{
    // The panel has no anchors: like a floating control of the window design it keeps
    // its centre at the same relative place in the window when the window changes size.
    // The place is remembered as a fraction, so that many small resizes add no rounding.
    // A hidden panel is left alone: every way of showing it places it anew.
    if (!isVisible() || oldSize.isEmpty() || newSize.isEmpty() || relativeCentre_.isNull())
        return;
    const double nx = relativeCentre_.x() * newSize.width() - width() / 2.0;
    const double ny = relativeCentre_.y() * newSize.height() - height() / 2.0;
    followingParent_ = true;
    move(static_cast<int>(std::lround(nx)), static_cast<int>(std::lround(ny)));
    followingParent_ = false;
}

void PromptPanel::RememberRelativeCentre()
{
    const QWidget* parent = parentWidget();
    if (followingParent_ || !parent || parent->width() <= 0 || parent->height() <= 0)
        return;
    relativeCentre_ =
        QPointF((x() + width() / 2.0) / parent->width(), (y() + height() / 2.0) / parent->height());
}

void PromptPanel::moveEvent(QMoveEvent* event)
{
    RememberRelativeCentre();
    QFrame::moveEvent(event);
}

void PromptPanel::showEvent(QShowEvent* event)
{
    RememberRelativeCentre();
    QFrame::showEvent(event);
}

} // namespace kol
