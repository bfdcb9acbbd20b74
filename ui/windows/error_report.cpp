#include "ui/windows/error_report.h"

#include "ui/widgets/program_title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kol {

ErrorReport CriticalBoxReport(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const QString& message) {
        QMessageBox::critical(owner.data(), ProgramTitle(), message);
    };
}

GoOnQuestion CloseWithoutSavingBox(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const QString& message) {
        QMessageBox box(QMessageBox::Critical, ProgramTitle(), message, QMessageBox::NoButton,
                        owner.data());
        QPushButton* close =
            box.addButton(QStringLiteral("Закрыть без сохранения"), QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
        box.setInformativeText(QStringLiteral("Рисунок не сохранён."));
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == close;
    };
}

} // namespace kol
