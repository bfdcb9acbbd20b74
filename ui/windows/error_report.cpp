#include "ui/windows/error_report.h"

#include "ui/widgets/program_title.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>

namespace kol {
namespace {

// Ctrl+C puts the box's texts on the clipboard, as the error box of the
// desktop the program was first made for does, so that the message can be
// passed on as it stands.
void CopyTextsOnCtrlC(QMessageBox& box)
{
    auto* copy = new QShortcut(QKeySequence::Copy, &box);
    QObject::connect(copy, &QShortcut::activated, &box, [&box] {
        QString texts = box.text();
        if (!box.informativeText().isEmpty())
            texts += QLatin1Char('\n') + box.informativeText();
        QGuiApplication::clipboard()->setText(texts);
    });
}

// The context of this file's texts for the translators.
class ErrorBoxTexts {
    Q_DECLARE_TR_FUNCTIONS(kol::ErrorBox)
};

} // namespace

ErrorReport CriticalBoxReport(QWidget* parent)
{
    QPointer<QWidget> owner(parent);
    return [owner](const QString& message) {
        QMessageBox box(QMessageBox::Critical, ProgramTitle(), message, QMessageBox::Ok,
                        owner.data());
        CopyTextsOnCtrlC(box);
        box.exec();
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
        CopyTextsOnCtrlC(box);
        box.exec();
        return box.clickedButton() == close;
    };
}

} // namespace kol
