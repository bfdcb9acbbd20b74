// The error boxes as a user meets them: shown modally, answered with keys.
#include "ui/windows/error_report.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace kol;

namespace {

// Runs keys on the message box once it is shown and active, from the box's
// own modal loop.
void WhenBoxShown(const std::function<void(QMessageBox*)>& keys)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, keys] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || QApplication::activeWindow() != box)
            return;
        poll->deleteLater();
        keys(box);
    });
    poll->start(10);
}

} // namespace

class ErrorReportTest : public QObject {
    Q_OBJECT

private slots:
    // Ctrl+C in the box copies what it says; Enter closes it.
    void theErrorBoxCopiesItsMessage()
    {
        QGuiApplication::clipboard()->clear();
        const QString message =
            QStringLiteral("Не удалось записать файл «a.gif»: на диске нет места");
        WhenBoxShown([](QMessageBox* box) {
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        CriticalBoxReport(nullptr)(message);
        QCOMPARE(QGuiApplication::clipboard()->text(), message);
    }

    // The closing's question copies the reason and what it means; Enter
    // keeps the window open.
    void theClosingQuestionCopiesItsTexts()
    {
        QGuiApplication::clipboard()->clear();
        WhenBoxShown([](QMessageBox* box) {
            QTest::keyClick(box->windowHandle(), Qt::Key_C, Qt::ControlModifier);
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
        });
        QVERIFY(!CloseWithoutSavingBox(nullptr)(QStringLiteral("причина")));
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("причина\nРисунок не сохранён."));
    }
};

QTEST_MAIN(ErrorReportTest)
#include "error_report_test.moc"
