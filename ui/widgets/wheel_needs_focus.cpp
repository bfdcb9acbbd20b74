#include "ui/widgets/wheel_needs_focus.h"

#include <QEvent>
#include <QWidget>

namespace kol {
namespace {

class WheelNeedsFocus : public QObject {
public:
    using QObject::QObject;

protected:
    // An ignored wheel event that the filter keeps is offered to the parents.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Wheel || static_cast<QWidget*>(watched)->hasFocus())
            return false;
        event->ignore();
        return true;
    }
};

} // namespace

void TakeWheelOnlyWithFocus(QWidget* control)
{
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    control->installEventFilter(new WheelNeedsFocus(control));
}

} // namespace kol
