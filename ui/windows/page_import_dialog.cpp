/*
 * Lets the user tune how a page becomes a template, with a preview made on a worker thread. One
 * making runs at a time: SettingsChanged() starts it when none is running, and MakingDone() stores
 * the result in shown_ and starts another if the sliders have moved since. shown_ carries the
 * settings it was made with, and comparing these with settings() is how the dialog knows whether a
 * result is still current.
 */
#include "ui/windows/page_import_dialog.h"

#include "pages/area_preview.h"
#include "pages/solid_areas.h"
#include "ui/widgets/program_title.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QtConcurrent/QtConcurrentRun>

namespace kol {
namespace {

constexpr QSize kPreviewBox(460, 560);

QLabel* PictureBox(const QString& name, QWidget* parent)
{
    auto* box = new QLabel(parent);
    box->setObjectName(name);
    // The size is fixed so that the dialog does not jump as previews arrive; the 4 extra pixels
    // leave room for the frame around a picture of the full preview size.
    box->setFixedSize(kPreviewBox + QSize(4, 4));
    box->setAlignment(Qt::AlignCenter);
    box->setFrameShape(QFrame::StyledPanel);
    return box;
}

QSlider* Slider(const QString& name, int minimum, int maximum, int value, QWidget* parent)
{
    auto* slider = new QSlider(Qt::Horizontal, parent);
    slider->setObjectName(name);
    // The range comes before the value, since a slider clamps its value to the range it has at
    // that moment, 0 to 99 at first.
    slider->setRange(minimum, maximum);
    slider->setValue(value);
    // The preview follows the slider when it is let go, not at every pixel
    // of a drag.
    slider->setTracking(false);
    return slider;
}

// The gap width in millimetres of the paper where the page's resolution is
// known, else in pixels.
QString GapText(int pixels, std::optional<double> dotsPerInch)
{
    // A resolution of zero or less counts as unknown, which also keeps it out of the division.
    if (!dotsPerInch || *dotsPerInch <= 0)
        return PageImportDialog::tr("%1 пикс.").arg(pixels);
    // An inch is 25.4 mm: 12 pixels at 300 dots per inch are 12 * 25.4 / 300 = 1.016, shown with
    // one decimal as 1.0.
    const double millimetres = pixels * 25.4 / *dotsPerInch;
    return PageImportDialog::tr("%1 мм").arg(TextsLocale().toString(millimetres, 'f', 1));
}

} // namespace

PageImportDialog::PageImportDialog(QImage page, const QString& sourceName, QWidget* parent,
                                   std::optional<double> dotsPerInch)
    : QDialog(parent), page_(std::move(page)), dotsPerInch_(dotsPerInch)
{
    setObjectName(QStringLiteral("pageImportDialog"));
    setWindowTitle(tr("Добавить картинку: %1").arg(sourceName));

    original_ = PictureBox(QStringLiteral("originalPicture"), this);
    original_->setPixmap(QPixmap::fromImage(
        page_.scaled(kPreviewBox, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    template_ = PictureBox(QStringLiteral("templatePreview"), this);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("previewStatus"));

    threshold_ = Slider(QStringLiteral("thresholdSlider"), kMinThreshold, kMaxThreshold,
                        kDefaultThreshold, this);
    // Both the upper end and the start value depend on the page's size, so page_ must be set by
    // now.
    gap_ = Slider(QStringLiteral("gapSlider"), 0, MaxGapWidth(page_.size()),
                  DefaultGapWidth(page_.size()), this);
    thresholdValue_ = new QLabel(this);
    gapValue_ = new QLabel(this);
    gapValue_->setObjectName(QStringLiteral("gapValue"));

    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("Добавить"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("Отмена"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Картинка"), this), 0, 0);
    grid->addWidget(new QLabel(tr("Шаблон: каждая область своим цветом"), this), 0, 1, 1, 2);
    grid->addWidget(original_, 1, 0);
    grid->addWidget(template_, 1, 1, 1, 2);
    grid->addWidget(status_, 2, 0, 1, 3);
    grid->addWidget(new QLabel(tr("Порог (насколько светлые линии считать):"), this), 3, 0);
    grid->addWidget(threshold_, 3, 1);
    grid->addWidget(thresholdValue_, 3, 2);
    grid->addWidget(new QLabel(tr("Закрывать разрывы в линиях шириной до:"), this), 4, 0);
    grid->addWidget(gap_, 4, 1);
    grid->addWidget(gapValue_, 4, 2);
    grid->addWidget(buttons, 5, 0, 1, 3);

    connect(threshold_, &QSlider::valueChanged, this, [this] { SettingsChanged(); });
    connect(gap_, &QSlider::valueChanged, this, [this] { SettingsChanged(); });
    // Connected before the first making starts, so that its end cannot be missed. The call below
    // fills the value labels and starts that first making.
    connect(&making_, &QFutureWatcher<Made>::finished, this, [this] { MakingDone(); });
    SettingsChanged();
}

PageImportDialog::~PageImportDialog()
{
    // Closing the dialog during a making blocks until it ends, so no work on the page goes on
    // after the dialog is gone.
    making_.waitForFinished();
}

LineArtSettings PageImportDialog::settings() const
{
    // An unknown resolution is passed on as 0.
    return {threshold_->value(), gap_->value(), dotsPerInch_.value_or(0)};
}

bool PageImportDialog::previewReady() const
{
    return shown_ && shown_->settings == settings() && !making_.isRunning();
}

QImage PageImportDialog::lineArt()
{
    // Waiting does not run MakingDone(), which needs the event loop, so shown_ may still hold an
    // earlier result. The comparison decides: on a mismatch the template is made here, on the
    // calling thread, and the caller gets the current settings either way.
    making_.waitForFinished();
    if (shown_ && shown_->settings == settings())
        return shown_->lineArt;
    return MakeLineArt(page_, settings());
}

void PageImportDialog::SettingsChanged()
{
    thresholdValue_->setText(QString::number(threshold_->value()));
    gapValue_->setText(GapText(gap_->value(), dotsPerInch_));
    // While a making runs only the labels change; MakingDone() picks up the new values.
    if (!making_.isRunning())
        StartMaking();
}

void PageImportDialog::StartMaking()
{
    ShowWaiting(true);
    // The page and the settings are captured by value on the GUI thread, so the worker touches
    // neither the sliders nor the dialog. Copying a QImage shares its pixels and is cheap.
    making_.setFuture(QtConcurrent::run([page = page_, settings = settings()] {
        Made made{settings, MakeLineArt(page, settings), {}};
        made.preview = AreaPreview(made.lineArt, kPreviewBox);
        made.solidAreas = HasSolidAreasNotDrawnBlack(page, made.lineArt);
        return made;
    }));
}

// A slider moved while the preview was being made: the preview of the
// newest settings is made next.
void PageImportDialog::MakingDone()
{
    // Set before ShowWaiting(), which reads its solidAreas. An outdated preview is shown too,
    // until the next one replaces it. Three moves during one making lead to just one more, with
    // the last values.
    shown_ = making_.result();
    template_->setPixmap(QPixmap::fromImage(shown_->preview));
    if (shown_->settings != settings()) {
        StartMaking();
        return;
    }
    ShowWaiting(false);
}

void PageImportDialog::ShowWaiting(bool waiting)
{
    template_->setCursor(waiting ? Qt::BusyCursor : Qt::ArrowCursor);
    if (waiting)
        status_->setText(tr("Подождите, шаблон готовится..."));
    else if (shown_ && shown_->solidAreas)
        status_->setText(tr("Часть картинки стала сплошной чёрной: передвиньте "
                            "ползунок порога влево."));
    else
        status_->setText(tr("Если две области одного цвета, между ними есть "
                            "разрыв: передвиньте ползунок разрывов вправо."));
}

} // namespace kol
