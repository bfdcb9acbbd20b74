#include "ui/windows/error_report.h"

#include "ui/widgets/program_title.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace kol {

namespace {

// The context of this file's texts for the translators.
class ErrorBoxTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::ErrorBox)
};

} // namespace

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
        QPushButton* close = box.addButton(ErrorBoxTexts::tr("Закрыть без сохранения"),
                                           QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(ErrorBoxTexts::tr("Отмена"), QMessageBox::RejectRole);
        box.setInformativeText(ErrorBoxTexts::tr("Рисунок не сохранён."));
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == close;
    };
}

} // namespace kol
