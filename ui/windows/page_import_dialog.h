#pragma once

#include "pages/line_art.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>

#include <optional>

class QLabel;
class QSlider;

namespace kol {

// "Добавить картинку": the page found elsewhere beside the template it
// becomes, with every area a click would fill in a colour of its own, so that
// two areas that leak into each other through a gap show as one colour. Two
// sliders set the threshold and the width of the gaps to close; the preview
// is made in the background, so the dialog stays responsive on a big page.
class PageImportDialog : public QDialog {
    Q_OBJECT
public:
    // dotsPerInch: the page's pixels per inch of paper, where known; the gap
    // width is then shown in millimetres.
    PageImportDialog(QImage page, const QString& sourceName, QWidget* parent = nullptr,
                     std::optional<double> dotsPerInch = std::nullopt);
    ~PageImportDialog() override;

    LineArtSettings settings() const;
    // The template for the sliders' settings; made now if the preview of
    // these settings is not ready yet.
    QImage lineArt();
    // The preview shows the sliders' settings.
    bool previewReady() const;
    QImage preview() const { return shown_ ? shown_->preview : QImage(); }

    QSlider* thresholdSlider() const { return threshold_; }
    QSlider* gapSlider() const { return gap_; }

private:
    struct Made {
        LineArtSettings settings;
        QImage lineArt;
        QImage preview;
        bool solidAreas = false; // black areas the page did not draw black
    };
    void SettingsChanged();
    void StartMaking();
    void MakingDone();
    void ShowWaiting(bool waiting);

    QImage page_;
    std::optional<double> dotsPerInch_;
    QSize previewBox_;
    QLabel* original_ = nullptr;
    QLabel* template_ = nullptr;
    QLabel* status_ = nullptr;
    QSlider* threshold_ = nullptr;
    QSlider* gap_ = nullptr;
    QLabel* thresholdValue_ = nullptr;
    QLabel* gapValue_ = nullptr;
    QFutureWatcher<Made> making_;
    std::optional<Made> shown_;
};

} // namespace kol
