#include "ui/windows/about_window.h"

#include "ui/widgets/design_font.h"
#include "ui/widgets/svg_picture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

namespace kol {

namespace {

const char* const kAuthor = "Мастерская «Колорашка»";
const char* const kEmail = "kolorashka@example.org";
const char* const kWeb = "https://kolorashka.example.org";

const char* const kNoteLines[] = {
    "Посвящается всем юным художникам.", "",
    "Спасибо родителям и воспитателям,", "которые раскрашивали вместе с детьми",
    "и подсказывали, что улучшить.",     "",
    "Спасибо, что выбрали «Колорашку»!",
};

// A label that reports a press of any mouse button, as the links need.
class PressLabel : public QLabel {
public:
    PressLabel(const QString& text, std::function<void()> onPress, QWidget* parent)
        : QLabel(text, parent), onPress_(std::move(onPress))
    {
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        onPress_();
        event->accept();
    }

private:
    std::function<void()> onPress_;
};

QLabel* PlaceLabel(QLabel* label, const char* name, const QFont& font, QPoint topLeft)
{
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->adjustSize();
    label->move(topLeft);
    return label;
}

// A caption whose right edge stands at x = 53, as the captions before the author and the
// links are right-aligned to one line.
QLabel* RightAlignedCaption(const QString& text, const char* name, int top, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    PlaceLabel(label, name, label->font(), QPoint(0, top));
    label->move(53 - label->width(), top);
    return label;
}

void Colour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      opener_([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(358, 330);
    setFont(DesignFont(DesignFamily::MsSansSerif, 14));

    auto* image1 =
        new SvgPicture(QStringLiteral(":/ui/icon.svg"), SvgPicture::Fit::KeepProportions, this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(30, 20, 39, 39);

    BuildLabels();
    BuildNote();

    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("BitBtn1"));
    close->setGeometry(119, 294, 119, 31);
    close->setFont(DesignFont(DesignFamily::MsSansSerif, 15, FontWeight::Bold));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAbout::BuildLabels()
{
    const QFont title = DesignFont(DesignFamily::TimesNewRoman, 27, FontWeight::Bold);
    const QFont version = DesignFont(DesignFamily::TimesNewRoman, 23, FontWeight::Bold);
    const QFont author = DesignFont(DesignFamily::MsSansSerif, 15, FontWeight::Bold);
    QFont link = DesignFont(DesignFamily::MsSansSerif, 15);
    link.setUnderline(true);

    Colour(PlaceLabel(new QLabel(QStringLiteral("Колорашка"), this), "Label1", title, {103, 12}),
           Qt::black);
    Colour(
        PlaceLabel(new QLabel(QStringLiteral("v1.2  2016 г."), this), "Label2", version, {132, 42}),
        Qt::black);
    RightAlignedCaption(QStringLiteral("Автор:"), "Label3", 76, this);
    PlaceLabel(new QLabel(QString::fromUtf8(kAuthor), this), "Label4", author, {59, 76});
    RightAlignedCaption(QStringLiteral("e-mail:"), "Label5", 100, this);
    RightAlignedCaption(QStringLiteral("www:"), "Label6", 126, this);

    label7_ = PlaceLabel(new PressLabel(
                             QString::fromLatin1(kEmail), [this] { Label7MouseDown(); }, this),
                         "Label7", link, {59, 100});
    label8_ = PlaceLabel(new PressLabel(
                             QString::fromLatin1(kWeb), [this] { Label8MouseDown(); }, this),
                         "Label8", link, {59, 126});
    for (QLabel* label : {label7_, label8_}) {
        Colour(label, Qt::blue);
        label->setCursor(Qt::PointingHandCursor);
    }
}

void TFormAbout::BuildNote()
{
    auto* note = new QTextEdit(this);
    note->setObjectName(QStringLiteral("RichEdit1"));
    note->setGeometry(10, 158, 346, 129);
    note->setReadOnly(true);
    note->setFrameShape(QFrame::NoFrame);
    note->setFocusPolicy(Qt::NoFocus);
    note->document()->setDocumentMargin(2);
    QPalette palette = note->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    note->setPalette(palette);
    QStringList lines;
    for (const char* line : kNoteLines)
        lines << QString::fromUtf8(line);
    note->setPlainText(lines.join(QLatin1Char('\n')));
}

void TFormAbout::setUrlOpener(UrlOpener opener)
{
    opener_ = std::move(opener);
}

void TFormAbout::Label7MouseDown()
{
    opener_(QUrl(QStringLiteral("mailto:") + label7_->text()));
}

void TFormAbout::Label8MouseDown()
{
    opener_(QUrl(label8_->text()));
}

} // namespace kol
