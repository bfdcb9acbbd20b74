#pragma once

#include <QMargins>
#include <QObject>
#include <QSize>
#include <QTimer>

#include <optional>

class QWidget;

namespace kol {

// Sizes and centres a top-level window by its outer rectangle, the one with
// the frame that the window manager puts around it (caption and borders).
// That frame is known only once the window manager has framed the window:
// each showing places the window by the frame last seen (none before the
// first), and the window is placed again as soon as the frame turns out
// different (looked for during the first second after each showing).
class OuterGeometry : public QObject {
    Q_OBJECT
public:
    enum class Centre { kAtFirstShow, kAtEveryShow };
    struct Wanted {
        // The outer size the window first gets; none keeps its own size.
        std::optional<QSize> size;
        std::optional<QSize> minimumSize;
        Centre centre = Centre::kAtEveryShow;
    };

    // Watches `window`, and lives as long as it does.
    OuterGeometry(QWidget& window, Wanted wanted);

    // The frame's widths on each side, as last seen; none before the first
    // framing and on desktops without a window manager.
    QMargins frame() const { return frame_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kFramePollInterval = 10; // ms
    static constexpr int kFramePolls = 100;
    // No frame side is wider than this.
    static constexpr int kMostFrame = 200;

    void Place(bool firstTime);
    void LookForFrame();
    QMargins FrameNow() const;

    QWidget& window_;
    Wanted wanted_;
    QMargins frame_;
    QTimer framePoll_;
    int framePolls_ = 0;
    bool shownBefore_ = false;
};

} // namespace kol
