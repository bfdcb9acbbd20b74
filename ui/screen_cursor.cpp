/*
 * Holds at most one entry on Qt's stack of override cursors: pushed on leaving crDefault, replaced
 * between other shapes, popped on the way back or on destruction.
 */
#include "screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kol {
namespace {

Qt::CursorShape QtShape(CursorShape shape)
{
    switch (shape) {
    case CursorShape::crCross:
        return Qt::CrossCursor;
    case CursorShape::crHourGlass:
        return Qt::WaitCursor;
    case CursorShape::crDrag:
        return Qt::DragMoveCursor;
    case CursorShape::crMultiDrag:
        return Qt::DragCopyCursor;
    case CursorShape::crHelp:
        return Qt::WhatsThisCursor;
    case CursorShape::crSizeAll:
        return Qt::SizeAllCursor;
    case CursorShape::crDefault:
        break;
    }
    return Qt::ArrowCursor;
}

}  // namespace

ScreenCursor::~ScreenCursor()
{
    Set(CursorShape::crDefault);
}

// Going crDrag, crHelp, crDefault makes one set, one change and one restore. Pushing again for
// crHelp would leave crDrag in force after the single restore.
void ScreenCursor::Set(CursorShape shape)
{
    if (shape == shape_)
        return;
    if (shape == CursorShape::crDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (shape_ == CursorShape::crDefault)
        QGuiApplication::setOverrideCursor(QCursor(QtShape(shape)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(QtShape(shape)));
    shape_ = shape;
}

}  // namespace kol
