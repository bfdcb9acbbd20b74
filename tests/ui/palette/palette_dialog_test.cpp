/*
 * Drives the palette dialog as a user would, with keys, clicks, wheel turns and pastes, and checks
 * that three level sliders, their decimal edits, the hex edit and the reported colour agree. Tests
 * usually set a starting colour, show the dialog and wait until it is active, act on a control
 * found by its object name, then compare all levels through one shared helper. The held-key flags
 * are shared between the test object and the dialog by pointer, so a test can hold Shift without
 * sending a key. Showing the dialog clears those flags, so they have to be set after it is shown.
 */
#include "ui/palette/palette_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

using kol::Colour;
using kol::MakeColour;
using kol::PaletteDialog;

// Qt Test runs the private slots as tests. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row, with init() before and cleanup() after each row, so
// no row sees the levels left by another.
class PaletteDialogTest : public QObject {
    Q_OBJECT

private:
    // Owned by the fixture: made in init(), deleted in cleanup(), and valid only between the two.
    PaletteDialog* dialog_ = nullptr;
    // The keys held as the program's event filter keeps them.
    kol::KeysHeld keys_;
    // The three finders match object name and type together and give null when either differs. The
    // callers use the result directly, so renaming a control in the dialog means changing the
    // names here too.
    QLineEdit* edit(const char* name) { return dialog_->findChild<QLineEdit*>(name); }
    QSlider* slider(const char* name) { return dialog_->findChild<QSlider*>(name); }
    QPushButton* button(const char* name) { return dialog_->findChild<QPushButton*>(name); }
    // Compares the levels, the colour built from them and the text of the decimal edits. The hex
    // text is left out, so a test that cares about it checks hexText() itself. A failed comparison
    // returns from this helper only; the calling test is marked failed but goes on.
    void CheckLevels(int r, int g, int b)
    {
        QCOMPARE(dialog_->redValue(), r);
        QCOMPARE(dialog_->greenValue(), g);
        QCOMPARE(dialog_->blueValue(), b);
        QCOMPARE(dialog_->currentColour(), MakeColour(r, g, b));
        QCOMPARE(edit("redEdit")->text(), QString::number(r));
        QCOMPARE(edit("greenEdit")->text(), QString::number(g));
        QCOMPARE(edit("blueEdit")->text(), QString::number(b));
    }
    // Clicks given to the dialog's window, at a point of the dialog or at the
    // middle of one of its controls, so that Qt hands them to the widget
    // under the cursor as it does for the user's.
    void ClickAt(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // windowHandle() is null until the dialog has a native window, so the dialog has to be
        // shown before any click.
        QTest::mouseClick(dialog_->windowHandle(), button, {}, at);
    }
    void ClickOn(QWidget* control) { ClickAt(control->mapTo(dialog_, control->rect().center())); }
    void ShowActive()
    {
        // open() shows the dialog modally but returns at once, unlike exec(), so the test can go
        // on to act on it. The wait matters because widgets get keyboard focus only in an active
        // window.
        dialog_->open();
        QVERIFY(QTest::qWaitForWindowActive(dialog_));
    }
    // Types text as a user would: one key press per character, Cyrillic included
    // (QTest::keyClicks can only send Latin-1).
    static void Type(QWidget* widget, const QString& text)
    {
        for (QChar c : text) {
            // Qt's key codes for letters and digits equal the Unicode value of the upper-case
            // character, so "a" is sent as key 0x41 while the text passed beside it keeps the
            // lower case.
            const auto key = static_cast<Qt::Key>(c.toUpper().unicode());
            QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), Qt::NoModifier);
        }
    }

private slots:
    void init()
    {
        dialog_ = new PaletteDialog;
        keys_ = {};
        // The dialog is given the address of a member of this fixture, which outlives each dialog;
        // a test changes the flags through keys_ and the dialog sees it at once.
        dialog_->setKeysHeld(&keys_);
        // Answers "no colour" straight away, so nothing waits for a choice unless a test sets a
        // chooser of its own.
        dialog_->setColourChooser([](Colour, QWidget*) { return std::optional<Colour>(); });
    }
    void cleanup()
    {
        delete dialog_;
        dialog_ = nullptr;
    }

    void startsBlackAndSetsSlidersFromAColour()
    {
        QCOMPARE(dialog_->windowTitle(), QStringLiteral("Моя палитра"));
        CheckLevels(0, 0, 0);
        QCOMPARE(dialog_->hexText(), QStringLiteral("000000"));
        dialog_->SetSliders(MakeColour(255, 128, 0));
        CheckLevels(255, 128, 0);
        QCOMPARE(dialog_->hexText(), QStringLiteral("FF8000"));
        // The hint joins the decimal levels and the hex text with two spaces; 128 appears as 80 in
        // the hex part.
        QCOMPARE(dialog_->CircleHint(), QStringLiteral("255,128,0  FF8000"));
    }

    // Each row names the edit, the keys typed and the text and levels expected afterwards. A level
    // that the edit does not govern must keep its starting value, which is why the three starting
    // values differ.
    void typing_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        // The dialog starts at 10, 20, 30 and the edit's text is selected before typing.
        QTest::newRow("digits") << "redEdit"
                                << "42"
                                << "42" << 42 << 20 << 30;
        QTest::newRow("letters and signs dropped") << "greenEdit"
                                                   << "a-1.b 2+"
                                                   << "12" << 10 << 12 << 30;
        QTest::newRow("300 becomes 255") << "blueEdit"
                                         << "300"
                                         << "255" << 10 << 20 << 255;
        QTest::newRow("leading zero dropped") << "redEdit"
                                              << "07"
                                              << "7" << 7 << 20 << 30;
        QTest::newRow("hex lower case") << "hexEdit"
                                        << "ff8000"
                                        << "FF8000" << 255 << 128 << 0;
        QTest::newRow("hex other letters dropped") << "hexEdit"
                                                   << "1g2h3x4z56"
                                                   << "123456" << 0x12 << 0x34 << 0x56;
        // Fewer than six digits stay in the edit as typed but leave the colour alone, so a
        // half-typed number does not make the sliders jump.
        QTest::newRow("hex five digits move nothing") << "hexEdit"
                                                      << "ABCDE"
                                                      << "ABCDE" << 10 << 20 << 30;
        QTest::newRow("hex seventh digit cut") << "hexEdit"
                                               << "1234567"
                                               << "123456" << 0x12 << 0x34 << 0x56;
    }
    void typing()
    {
        QFETCH(QString, editName);
        QFETCH(QString, keys);
        dialog_->SetSliders(MakeColour(10, 20, 30));
        ShowActive();
        QLineEdit* target = edit(editName.toLatin1().constData());
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, keys);
        // QTEST compares with the column of that name in the current row, so these strings have to
        // match the names given to addColumn.
        QTEST(target->text(), "text");
        QTEST(dialog_->redValue(), "red");
        QTEST(dialog_->greenValue(), "green");
        QTEST(dialog_->blueValue(), "blue");
    }

    void tooLargeNumberPutsCaretAfterThird()
    {
        ShowActive();
        QLineEdit* redEdit = edit("redEdit");
        redEdit->setFocus();
        redEdit->selectAll();
        QTest::keyClicks(redEdit, "999");
        QCOMPARE(redEdit->text(), QStringLiteral("255"));
        // The cap replaces the typed 999 by 255, and the caret has to end behind the new text, at
        // position 3, for further keys to land at its end.
        QCOMPARE(redEdit->cursorPosition(), 3);
        QCOMPARE(slider("redSlider")->value(), 255);
    }

    void deletingAllDigitsGivesSelectedZero()
    {
        dialog_->SetSliders(MakeColour(45, 0, 0));
        ShowActive();
        QLineEdit* redEdit = edit("redEdit");
        redEdit->setFocus();
        redEdit->end(false);
        QTest::keyClick(redEdit, Qt::Key_Backspace);
        QCOMPARE(redEdit->text(), QStringLiteral("4"));
        QTest::keyClick(redEdit, Qt::Key_Backspace);
        QCOMPARE(redEdit->text(), QStringLiteral("0"));
        // The selection needs a check of its own: typing 7 behind an unselected 0 would also end
        // as 7, because a leading zero is dropped.
        QCOMPARE(redEdit->selectedText(), QStringLiteral("0"));
        QCOMPARE(dialog_->redValue(), 0);
        QTest::keyClick(redEdit, Qt::Key_7);
        QCOMPARE(redEdit->text(), QStringLiteral("7"));
        QCOMPARE(dialog_->redValue(), 7);
    }

    // The Cyrillic letters are those on the A to F keys of the Russian layout: ф, и, с, в, у, а.
    // Thus "аа8000" gives FF8000, while ж, я and щ share no key with a hex digit and vanish.
    void russianLayoutLetters_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        QTest::newRow("lower case") << QStringLiteral("фисвуа") << "ABCDEF";
        QTest::newRow("upper case") << QStringLiteral("ФИСВУА") << "ABCDEF";
        QTest::newRow("ff8000 on the Russian layout") << QStringLiteral("аа8000") << "FF8000";
        QTest::newRow("other Cyrillic dropped") << QStringLiteral("ж0я1щ2фф3") << "012AA3";
    }
    void russianLayoutLetters()
    {
        QFETCH(QString, keys);
        QFETCH(QString, text);
        ShowActive();
        QLineEdit* hexEdit = edit("hexEdit");
        hexEdit->setFocus();
        hexEdit->selectAll();
        Type(hexEdit, keys);
        QCOMPARE(hexEdit->text(), text);
        // Works because every expected text has exactly six digits. For 012AA3 the shifts and
        // masks give 0x01, 0x2A and 0xA3.
        const int rgb = text.toInt(nullptr, 16);
        QCOMPARE(dialog_->currentColour(), MakeColour(rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF));
    }

    // A paste brings the whole text at once, so cleaning and capping must cope with input that
    // typing could not build up. The dialog starts black here, so untouched levels are 0.
    void pastedText_data()
    {
        QTest::addColumn<QString>("editName");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::newRow("decimal keeps digits") << "redEdit"
                                              << "1a2b"
                                              << "12" << 12 << 0 << 0;
        QTest::newRow("decimal minus dropped, then capped") << "greenEdit"
                                                            << "-300"
                                                            << "255" << 0 << 255 << 0;
        QTest::newRow("decimal nothing usable") << "blueEdit"
                                                << "abc"
                                                << "0" << 0 << 0 << 0;
        // These 24 digits do not fit an int, yet must still be capped at 255 like any other number
        // that is too large.
        QTest::newRow("decimal very long number") << "redEdit"
                                                  << "123456789012345678901234"
                                                  << "255" << 255 << 0 << 0;
        QTest::newRow("hex mapped and cleaned")
            << "hexEdit" << QStringLiteral("#аа80 00zz") << "FF8000" << 255 << 128 << 0;
        QTest::newRow("hex too long is cut") << "hexEdit"
                                             << "0123456789"
                                             << "012345" << 0x01 << 0x23 << 0x45;
        QTest::newRow("hex too short moves nothing") << "hexEdit"
                                                     << "fff"
                                                     << "FFF" << 0 << 0 << 0;
    }
    void pastedText()
    {
        QFETCH(QString, editName);
        QFETCH(QString, clipboard);
        ShowActive();
        QLineEdit* target = edit(editName.toLatin1().constData());
        target->setFocus();
        target->selectAll();
        // The clipboard is shared by the whole desktop session, so it is filled just before the
        // paste.
        QApplication::clipboard()->setText(clipboard);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        QTEST(target->text(), "text");
        QTEST(dialog_->redValue(), "red");
        QTEST(dialog_->greenValue(), "green");
        QTEST(dialog_->blueValue(), "blue");
    }

    void shiftMovesAllSlidersTogether()
    {
        dialog_->SetSliders(MakeColour(100, 240, 10));
        ShowActive();
        QSlider* red = slider("redSlider");
        red->setFocus();
        // Set after ShowActive(), because showing the dialog clears the flag.
        keys_.dialogShift = true;
        for (int i = 0; i < 30; ++i)
            QTest::keyClick(red, Qt::Key_Right);
        // Thirty steps take red from 100 to 130 and blue from 10 to 40, while green stops at 255
        // after fifteen. Stopping at the limit does not hold the others back.
        CheckLevels(130, 255, 40);

        keys_.dialogShift = false;
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(red, Qt::Key_Right);
        CheckLevels(135, 255, 40);
    }

    void shiftMovesOthersDownToZero()
    {
        dialog_->SetSliders(MakeColour(50, 5, 200));
        ShowActive();
        QSlider* blue = slider("blueSlider");
        blue->setFocus();
        keys_.dialogShift = true;
        QTest::keyClick(blue, Qt::Key_End);
        // End lifts blue from 200 to 255, and the same 55 is added to the others: 50 becomes 105
        // and 5 becomes 60. Home then takes 255 off each, and the others stop at 0.
        CheckLevels(105, 60, 255);
        QTest::keyClick(blue, Qt::Key_Home);
        CheckLevels(0, 0, 0);
    }

    void typedNumberWithShiftMovesOnlyItsSlider()
    {
        dialog_->SetSliders(MakeColour(100, 240, 10));
        ShowActive();
        QLineEdit* redEdit = edit("redEdit");
        redEdit->setFocus();
        redEdit->selectAll();
        keys_.dialogShift = true;
        QTest::keyClicks(redEdit, "150");
        // Red rises by 50. Had Shift applied, green would have reached 255 and blue 60, but a
        // typed number moves its own level only.
        CheckLevels(150, 240, 10);
        QLineEdit* hexEdit = edit("hexEdit");
        hexEdit->setFocus();
        hexEdit->selectAll();
        QTest::keyClicks(hexEdit, "204060");
        CheckLevels(0x20, 0x40, 0x60);
    }

    void flagsAreClearedOnEveryShow()
    {
        // The second round shows that a dialog hidden and shown again clears the flags too, not
        // just one shown for the first time.
        for (int round = 0; round < 2; ++round) {
            keys_.dialogShift = true;
            keys_.ctrl = true;
            dialog_->show();
            QVERIFY(!keys_.dialogShift);
            QVERIFY(!keys_.ctrl);
            dialog_->hide();
        }
    }

    // Accepting turns pure black into 0x00010101 and leaves other colours alone. The row "red 1
    // stays" also fixes the byte order: red is the lowest byte of a Colour, though it comes first
    // in the hex text.
    void okReturnsPaletteBlackForBlack_data()
    {
        QTest::addColumn<Colour>("chosen");
        QTest::addColumn<Colour>("result");
        QTest::addColumn<QString>("hex");
        QTest::newRow("pure black") << Colour{0} << Colour{0x00010101} << "010101";
        QTest::newRow("red 1 stays") << Colour{0x00000001} << Colour{0x00000001} << "010000";
        QTest::newRow("white") << Colour{0x00FFFFFF} << Colour{0x00FFFFFF} << "FFFFFF";
    }
    void okReturnsPaletteBlackForBlack()
    {
        QFETCH(Colour, chosen);
        QFETCH(Colour, result);
        dialog_->SetSliders(chosen);
        ShowActive();
        ClickOn(button("okButton"));
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QVERIFY(!dialog_->isVisible());
        // The changed colour is held by the closed dialog itself, in its levels and its texts, so
        // a caller reading it after OK gets the replaced black.
        QCOMPARE(dialog_->currentColour(), result);
        QTEST(dialog_->hexText(), "hex");
        CheckLevels(kol::RedOf(result), kol::GreenOf(result), kol::BlueOf(result));
    }

    void cancelAndEscReject()
    {
        dialog_->SetSliders(MakeColour(1, 2, 3));
        ShowActive();
        ClickOn(button("cancelButton"));
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(!dialog_->isVisible());

        ShowActive();
        QLineEdit* redEdit = edit("redEdit");
        redEdit->setFocus();
        QTest::keyClick(redEdit, Qt::Key_Escape);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        // Rejected is 0, which is also the result of a dialog just opened, so visibility is what
        // proves that Esc closed it.
        QVERIFY(!dialog_->isVisible());
    }

    void enterInAnEditDoesNotClose()
    {
        ShowActive();
        QLineEdit* greenEdit = edit("greenEdit");
        greenEdit->setFocus();
        // A QDialog normally answers Return by clicking its default button; in an edit the key
        // must not end the dialog.
        QTest::keyClick(greenEdit, Qt::Key_Return);
        QVERIFY(dialog_->isVisible());
    }

    void colourChooserFromButtonAndPreview()
    {
        QList<Colour> asked;
        std::optional<Colour> answer = MakeColour(200, 100, 50);
        // Both locals are captured by reference: the test reads the colours asked for and changes
        // the next answer without setting a new chooser. The dialog keeps this function until
        // cleanup(), so it must not be called once the test has returned.
        dialog_->setColourChooser([&](Colour initial, QWidget*) {
            asked.append(initial);
            return answer;
        });
        dialog_->SetSliders(MakeColour(1, 2, 3));
        ShowActive();
        // Shift held with a slider focused: the chosen colour must arrive unchanged.
        slider("redSlider")->setFocus();
        keys_.dialogShift = true;

        ClickAt(QPoint(567, 83));
        QCOMPARE(asked, QList<Colour>{MakeColour(1, 2, 3)});
        CheckLevels(200, 100, 50);

        // None of these three may ask for a colour: a right click inside the preview, then left
        // clicks just past its right and bottom edges. The area starts at 494, 10 and is 147
        // pixels each way, so 641 and 157 are the first points outside.
        ClickAt(QPoint(567, 83), Qt::RightButton);
        ClickAt(QPoint(641, 83));
        ClickAt(QPoint(567, 157));
        QCOMPARE(asked.size(), 1);

        answer = std::nullopt;
        ClickOn(button("chooserButton"));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.last(), MakeColour(200, 100, 50));
        CheckLevels(200, 100, 50);

        answer = MakeColour(0, 0, 0);
        // The very corner of the area still opens the chooser. The black chosen stays 0, 0, 0, as
        // the replacement of black belongs to OK.
        ClickAt(QPoint(494, 10));
        CheckLevels(0, 0, 0);
    }

    void previewShowsTheCurrentColour()
    {
        dialog_->SetSliders(MakeColour(12, 200, 99));
        dialog_->show();
        const QImage shot = dialog_->grab().toImage();
        QCOMPARE(shot.pixelColor(567, 83), QColor(12, 200, 99));
        // The middle of the top edge is dark, and the next check finds a point near the corner
        // without the colour, so the colour does not fill the whole square that takes clicks.
        QVERIFY(qGray(shot.pixel(494 + 73, 10)) < 64);
        QVERIFY(shot.pixelColor(496, 12) != QColor(12, 200, 99));
    }

    // A slider takes the wheel only while it holds the focus; a turn over
    // another one moves nothing.
    void theWheelMovesOnlyTheFocusedSlider()
    {
        dialog_->SetSliders(MakeColour(100, 100, 100));
        ShowActive();
        slider("redSlider")->setFocus();
        auto turn = [this](QSlider* over) {
            const QPoint at = over->mapTo(dialog_, over->rect().center());
            QWheelEvent event(QPointF(at), QPointF(dialog_->mapToGlobal(at)), QPoint(),
                              QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            // Turns from the window system carry this mark, and Qt handles wheel events without it
            // differently, so the mark is needed for the turn to travel as a real one does.
            QSpontaneKeyEvent::setSpontaneous(&event);
            qApp->notify(dialog_->windowHandle(), &event);
        };
        turn(slider("greenSlider"));
        turn(slider("blueSlider"));
        CheckLevels(100, 100, 100);
        QVERIFY(slider("redSlider")->hasFocus());
        turn(slider("redSlider"));
        // Only a change is asked for, because the distance moved per notch depends on the wheel
        // settings.
        QVERIFY(dialog_->redValue() != 100);
        QCOMPARE(dialog_->greenValue(), 100);
    }

    // The caption is drawn whole, colon included, and stays left of its edit.
    void hexCaptionShowsItsColon()
    {
        ShowActive();
        const auto* caption = dialog_->findChild<QLabel*>("hexLabel");
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->text(), QStringLiteral("HEX:"));
        // Measured in the label's own font, so the check follows whatever font the test machine
        // supplies.
        const int needed = QFontMetrics(caption->font()).horizontalAdvance(caption->text());
        QVERIFY2(
            caption->contentsRect().width() >= needed,
            qPrintable(QStringLiteral("%1 < %2").arg(caption->contentsRect().width()).arg(needed)));
        // right() is the last column inside the rectangle, so the edit may begin at the very next
        // pixel.
        QVERIFY(caption->geometry().right() < edit("hexEdit")->geometry().left());
    }

    void tabOrder()
    {
        ShowActive();
        slider("redSlider")->setFocus();
        // The list ends with the slider it started from, which shows that the order is a closed
        // ring.
        const QStringList expected = {"redEdit",  "greenSlider", "greenEdit",     "blueSlider",
                                      "blueEdit", "hexEdit",     "chooserButton", "cancelButton",
                                      "okButton", "redSlider"};
        for (const QString& name : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PaletteDialogTest)
#include "palette_dialog_test.moc"
