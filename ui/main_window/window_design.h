#pragma once

#include "core/view.h"
#include "files/program_version.h"
#include "ui/widgets/program_title.h"

#include <QCoreApplication>
#include <QRect>
#include <QSize>
#include <QString>

namespace kol {

// The caption of the window with no picture.
inline QString DesignCaption()
{
    return QCoreApplication::translate("kol::Program", "Колорашка v%1")
        .arg(QString::fromLatin1(kProgramVersion));
}

// The user name label is never narrower than this, so that an empty name can
// still be clicked.
inline constexpr int kUserNameMinimumWidth = 40;

// The bars around the picture area, as the view lays the picture out.
inline constexpr int kTopBar = ViewGeometry::kTopBar;
inline constexpr int kBottomBar = ViewGeometry::kBottomBar;
inline constexpr int kLeftBar = ViewGeometry::kLeftBar;
inline constexpr int kRightBar = ViewGeometry::kRightBar;

// The window of the design: its client area below the menu, and its least
// outer size (with the window manager's frame).
inline constexpr QSize kDesignClient(991, 689);
inline constexpr QSize kMinimumOuter(800, 600);

// Places of the top bar's controls in the design (bar coordinates).
struct TopBarDesign {
    QRect prevButton{15, 7, 54, 27};
    QRect nextButton{89, 7, 54, 27};
    QRect nameCaption{156, 10, 40, 20};
    QRect userName{206, 10, 0, 20};
    QRect nameEdit{204, 6, 195, 28};
    // The gallery and the undo buttons, in the free room between the name
    // edit and the pencil controls.
    QRect galleryButton{404, 7, 54, 27};
    QRect undoButton{464, 7, 54, 27};
    QRect redoButton{520, 7, 54, 27};
    QRect pencilLabel{580, -1, 74, 16};
    QRect eraserLabel{669, -1, 64, 16};
    QRect pencilWidths{578, 14, 77, 24};
    QRect eraserWidths{662, 14, 76, 24};
    QRect zoomButton{754, 7, 29, 27};
};
inline constexpr TopBarDesign kDesign{};

// The least room between the buttons of the top bar and the controls beside
// them.
inline constexpr int kTopBarGap = 4;

// The widths of the pencil and eraser lists; the settings store positions in it.
inline constexpr int kStrokeWidths[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 23, 35, 53, 71};

// A control anchored to the right keeps its design distance to the bar's
// right edge.
inline QRect AnchoredRight(const QRect& design, int barWidth)
{
    QRect placed = design;
    placed.moveLeft(barWidth - (kDesignClient.width() - design.left()));
    return placed;
}

} // namespace kol
