#pragma once

#include <QObject>

namespace kol {

// Brings a modal window back at once when it gets minimised. Some window
// managers let dialogs be minimised; a minimised modal window leaves the
// window behind it blocked, and in full screen there is no taskbar to bring
// it back from. Installed on the application, it watches every window.
class ModalWindowsStayUp : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kol
