#include "ui/windows/about_window.h"

#include "files/program_version.h"
#include "ui/widgets/design_font.h"
#include "ui/widgets/outer_geometry.h"
#include "ui/widgets/program_title.h"
#include "ui/widgets/svg_picture.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

namespace kol {

namespace {

// The holder of the copyright, as the licence names it.
const char* const kAuthor = QT_TRANSLATE_NOOP("kol::AboutWindow", "Разработчики «Колорашки»");

// One text, with its line breaks, so that a translation breaks its own lines:
// a dedication, what the licence allows, and a closing line of thanks.
const char* const kNote =
    QT_TRANSLATE_NOOP("kol::AboutWindow", "Посвящается всем юным художникам.\n"
                                          "\n"
                                          "Свободная программа (лицензия MIT):\n"
                                          "её можно бесплатно копировать,\n"
                                          "изменять и раздавать, без гарантий.\n"
                                          "\n"
                                          "Спасибо, что выбрали «Колорашку»!");

// The font is set before adjustSize because the size is worked out from text and font; the other
// way round, the label would keep the size of its old font. The label is returned so that calls
// can be nested or assigned.
QLabel* PlaceLabel(QLabel* label, const char* name, const QFont& font, QPoint topLeft)
{
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->adjustSize();
    label->move(topLeft);
    return label;
}

// A caption whose right edge stands at x = 53, right-aligned before its value.
QLabel* RightAlignedCaption(const QString& text, const char* name, int top, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Placed at x = 0 first, only to learn the width: a caption 40 pixels wide then moves to x =
    // 13 and ends at 53, six pixels before the texts at x = 59. One wider than 53 would start left
    // of the window and be cut.
    PlaceLabel(label, name, label->font(), QPoint(0, top));
    label->move(53 - label->width(), top);
    return label;
}

// Changes a copy of the label's palette and sets it back; WindowText is the role a QLabel draws
// plain text with.
void Colour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("О программе"));
    setFixedSize(358, 330);
    // Centred on the screen with its frame at every showing.
    new OuterGeometry(*this, {});
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));

    auto* icon =
        new SvgPicture(QStringLiteral(":/ui/icon.svg"), SvgPicture::Fit::KeepProportions, this);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(30, 20, 39, 39);

    BuildLabels();
    BuildNote();

    auto* close = new QPushButton(tr("Закрыть"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setGeometry(119, 294, 119, 31);
    close->setFont(DesignFont(DesignFamily::MsSansSerif, 15, FontWeight::Bold));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void AboutWindow::BuildLabels()
{
    const QFont title = DesignFont(DesignFamily::TimesNewRoman, 27, FontWeight::Bold);
    const QFont version = DesignFont(DesignFamily::TimesNewRoman, 23, FontWeight::Bold);
    const QFont author = DesignFont(DesignFamily::MsSansSerif, 15, FontWeight::Bold);
    const QFont plain = DesignFont(DesignFamily::MsSansSerif, 15);

    Colour(PlaceLabel(new QLabel(ProgramTitle(), this), "title", title, {103, 12}), Qt::black);
    Colour(
        PlaceLabel(new QLabel(tr("v%1  2016 г.").arg(QString::fromLatin1(kProgramVersion)), this),
                   "version", version, {132, 42}),
        Qt::black);
    RightAlignedCaption(tr("Автор:"), "authorCaption", 76, this);
    PlaceLabel(new QLabel(tr(kAuthor), this), "author", author, {59, 76});
    // The program has no mail address and no web page of its own to name;
    // the licence stands in their place.
    PlaceLabel(new QLabel(tr("Лицензия MIT"), this), "licence", plain, {59, 100});
}

void AboutWindow::BuildNote()
{
    auto* note = new QTextEdit(this);
    note->setObjectName(QStringLiteral("note"));
    note->setGeometry(10, 158, 346, 129);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setFocusPolicy(Qt::NoFocus);
    note->document()->setDocumentMargin(2);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    note->setPalette(palette);
    note->setPlainText(tr(kNote));
}

} // namespace kol
