#include "ui/windows/error_report.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace kol {

ErrorReport CriticalBoxReport(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const QString& message) {
        QMessageBox::critical(owner.data(), QApplication::applicationName(), message);
    };
}

} // namespace kol
