#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <functional>
#include <new>

class QWidget;

namespace kol {

// Shows one error to the user. The window uses the standard error box; tests
// put a recorder in its place.
using ErrorReport = std::function<void(const QString& message)>;

// The standard error box ("critical") over the given window. In it, as in
// the box below, Ctrl+C copies the texts.
ErrorReport CriticalBoxReport(QWidget* parent);

// Shows why something failed and asks whether to go on all the same; true
// means go on.
using GoOnQuestion = std::function<bool(const QString& message)>;

// The error box of a closing whose picture could not be saved: the message,
// "Закрыть без сохранения" (true) and "Отмена" (false, also Esc and the
// box's close button).
GoOnQuestion CloseWithoutSavingBox(QWidget* parent);

// Runs one event handler to its end. An error it raises is shown with its
// message and the program goes on, as a desktop program should.
template <class Handler> void RunGuarded(const ErrorReport& report, Handler&& handler)
{
    try {
        handler();
    } catch (const std::bad_alloc&) {
        report(QCoreApplication::translate("kol::ErrorBox",
                                           "Не хватает памяти, чтобы выполнить это действие."));
    } catch (const std::exception& error) {
        report(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(QString());
    }
}

} // namespace kol
