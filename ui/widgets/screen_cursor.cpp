/*
 * Translates the program's cursor shapes to Qt's and keeps at most one entry of its own on Qt's
 * stack of override cursors.
 */
#include "ui/widgets/screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kol {
namespace {

Qt::CursorShape QtShape(Cursor shape)
{
    switch (shape) {
    case Cursor::kPencil:
        return Qt::CrossCursor;
    case Cursor::kBusy:
        return Qt::WaitCursor;
    case Cursor::kCarryColour:
        return Qt::DragMoveCursor;
    case Cursor::kReplace:
        return Qt::DragCopyCursor;
    case Cursor::kPick:
        return Qt::WhatsThisCursor;
    case Cursor::kPan:
        return Qt::SizeAllCursor;
    case Cursor::kNormal:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

// Takes back a shape still in force, which would otherwise outlive this object.
ScreenCursor::~ScreenCursor()
{
    Set(Cursor::kNormal);
}

void ScreenCursor::Set(Cursor shape)
{
    // Also keeps a repeated kNormal from popping an entry that was never pushed here.
    if (shape == shape_)
        return;
    // Going kNormal, kBusy, kPan, kNormal runs set, change, restore: one push and one pop. A
    // second push would leave kBusy behind after the restore.
    if (shape == Cursor::kNormal)
        QGuiApplication::restoreOverrideCursor();
    else if (shape_ == Cursor::kNormal)
        QGuiApplication::setOverrideCursor(QCursor(QtShape(shape)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(QtShape(shape)));
    shape_ = shape;
}

} // namespace kol
