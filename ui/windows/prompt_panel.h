#pragma once

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QSize>

class QToolButton;

namespace kol {

// The two sizes of the prompt: normal while "+" is shown, enlarged while "-" is shown.
enum class PromptSizeMode { Normal, Enlarged };

// The prompt panel's outer size for a sample of w x h pixels (6 px of frame on each side):
// large samples (w or h above 200) at half size, or full size when enlarged, at most
// 450 x 425; small samples at full size, or doubled when enlarged.
QSize PromptPanelSize(QSize sample, PromptSizeMode mode);

// A stored place of the prompt brought onto the screen: the panel's top-left corner, in
// its parent's coordinates, moved just enough for the whole panel to lie on the screen
// (given in the same coordinates); a panel larger than the screen keeps its top-left
// corner on it. Any int is taken, the ends of the range included, without overflow.
QPoint PromptPlaceOnScreen(QPoint stored, QSize panel, const QRect& screen);

// The result of loading a sample: ok, or a failure with a message for the user.
struct PromptLoadResult {
    bool ok = true;
    QString message;
};

// The colouring prompt, a floating panel on the main window's client widget showing a
// coloured sample scaled with its proportions from the top-left of its inner area. The
// buttons: "X" (closeRequested: the main window runs TogglePrompt), "+" and "-" (switch
// the size mode and reload the last sample). Any mouse button drags the panel; the first
// move after a press only records where the cursor is, the panel follows from the second
// move on. Every mouse move over the panel emits mouseMovedOverPrompt first (the main window
// ends a gesture and notes that the cursor is over the prompt). The panel starts hidden at (56,
// 106), 232 x 276. It has no anchors: when its parent changes size, a shown panel keeps its centre
// at the same relative place.
class PromptPanel : public QFrame {
    Q_OBJECT
public:
    explicit PromptPanel(QWidget* parent);

    // Loads the sample at samplePath (the main window forms it from the current file), sizes
    // the panel by the size mode and keeps its top-left corner. A missing file shows
    // "нет файла подсказки" with the picture hidden and the size kept (that is not a
    // failure). An unreadable file keeps the previous picture and size, leaves the caption
    // empty and returns a failure; the caller decides whether to show it.
    PromptLoadResult LoadPromptPicture(const QString& samplePath);

    PromptSizeMode sizeMode() const { return sizeMode_; }
    QString caption() const { return caption_; }
    bool pictureShown() const;
    const QImage& picture() const { return picture_; }

    // "X": ends a drag, then asks the main window to hide the prompt.
    void RequestClose();
    // "+" and "-": end a drag, switch the size mode and reload the last sample. A failure
    // is returned and also emitted as loadFailed (the main window shows it).
    PromptLoadResult Enlarge();
    PromptLoadResult Reduce();

    // The remembered position, in the parent's coordinates.
    int PromptLeft() const { return promptLeft_; }
    int PromptTop() const { return promptTop_; }
    // Moves the panel and remembers the position (F2, the settings).
    void setPromptPosition(QPoint topLeft);
    // Puts the panel back at the remembered position (after full screen, before closing).
    void RestorePromptPosition();

    bool PromptDragging() const { return promptDragging_; }
    // A mouse move over the window surface ends a drag this way.
    void setPromptDragging(bool dragging) { promptDragging_ = dragging; }

signals:
    void closeRequested();
    void mouseMovedOverPrompt();
    void loadFailed(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildButtons();
    void LayOutChildren();
    PromptLoadResult SwitchSizeMode(PromptSizeMode mode);
    void KeepCentreOnParentResize(QSize oldSize, QSize newSize);
    void RememberRelativeCentre();

    QWidget* image_ = nullptr;
    QToolButton* closeButton_ = nullptr;
    QToolButton* enlargeButton_ = nullptr;
    QToolButton* reduceButton_ = nullptr;
    QImage picture_;
    QString caption_;
    QString samplePath_;
    PromptSizeMode sizeMode_ = PromptSizeMode::Normal;
    int promptLeft_ = 0;
    int promptTop_ = 0;
    bool promptDragging_ = false;
    bool promptDragMoved_ = false;
    QPoint promptDragLast_;
    // The panel's centre as a fraction of the parent's size; null until first placed.
    QPointF relativeCentre_;
    bool followingParent_ = false;
};

} // namespace kol
