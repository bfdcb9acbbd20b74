#include "ui/widgets/screen_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace kol {
namespace {

Qt::CursorShape QtShape(Cursor shape)
{
    switch (shape) {
    case Cursor::crCross:
        return Qt::CrossCursor;
    case Cursor::crHourGlass:
        return Qt::WaitCursor;
    case Cursor::crDrag:
        return Qt::DragMoveCursor;
    case Cursor::crMultiDrag:
        return Qt::DragCopyCursor;
    case Cursor::crHelp:
        return Qt::WhatsThisCursor;
    case Cursor::crSizeAll:
        return Qt::SizeAllCursor;
    case Cursor::crDefault:
        break;
    }
    return Qt::ArrowCursor;
}

} // namespace

ScreenCursor::~ScreenCursor()
{
    Set(Cursor::crDefault);
}

void ScreenCursor::Set(Cursor shape)
{
    if (shape == shape_)
        return;
    if (shape == Cursor::crDefault)
        QGuiApplication::restoreOverrideCursor();
    else if (shape_ == Cursor::crDefault)
        QGuiApplication::setOverrideCursor(QCursor(QtShape(shape)));
    else
        QGuiApplication::changeOverrideCursor(QCursor(QtShape(shape)));
    shape_ = shape;
}

} // namespace kol
