// The page choice of "Добавить картинку..." on a document of 2000 pages
// (written by tests/pages/fixtures/many_pages_pdf.py): from the file chosen
// to the dialog on the screen, the document opened, the list of its pages
// made and shown, against drawing one of its pages for the import.
#include "figures.h"
#include "pages/page_source.h"
#include "qt_application.h"
#include "ui/windows/page_choice_dialog.h"

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>
#include <optional>

namespace kol::bench {
namespace {

constexpr int kPages = 2000;

// The document, written once into a folder that lives to the end.
QString LongDocument()
{
    static QTemporaryDir* folder = new QTemporaryDir;
    const QString path = folder->filePath(QStringLiteral("book.pdf"));
    if (!QFileInfo::exists(path)) {
        QProcess python;
        python.start(QStringLiteral("python3"),
                     {QStringLiteral(KOL_PAGES_FIXTURES "/many_pages_pdf.py"),
                      QString::number(kPages), path});
        python.waitForFinished(60000);
    }
    return path;
}

void ChoiceShown(benchmark::State& state)
{
    NeedApplication();
    const QString path = LongDocument();
    for (auto _ : state) {
        QString error;
        std::optional<PageSource> source = PageSource::Open(path, &error);
        if (!source || source->pageCount() != kPages) {
            state.SkipWithError("the document did not open");
            break;
        }
        auto choice = std::make_unique<PageChoiceDialog>(*source);
        choice->show();
        while (choice->windowHandle() == nullptr || !choice->windowHandle()->isExposed())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::processEvents();
        // Closing waits for the page being drawn; that is no part of showing.
        state.PauseTiming();
        choice.reset();
        source.reset();
        state.ResumeTiming();
    }
}

void OnePageDrawn(benchmark::State& state)
{
    NeedApplication();
    QString error;
    const std::optional<PageSource> source = PageSource::Open(LongDocument(), &error);
    if (!source) {
        state.SkipWithError("the document did not open");
        return;
    }
    for (auto _ : state) {
        const QImage page = source->Page(0);
        benchmark::DoNotOptimize(page.constBits());
    }
}

const bool kRegistered = [] {
    AddFigure("page_choice_2000_pages", "one_page", ChoiceShown, OnePageDrawn);
    return true;
}();

} // namespace
} // namespace kol::bench
