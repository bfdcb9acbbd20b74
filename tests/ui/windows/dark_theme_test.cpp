// The program's windows under a dark desktop theme: they keep the design's
// light button face, so the design's fixed text colours stay readable.
#include "ui/palette/palette_dialog.h"
#include "ui/widgets/design_palette.h"
#include "ui/windows/about_window.h"
#include "ui/windows/help_window.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The palette a dark desktop theme gives the application.
QPalette DarkPalette()
{
    QPalette dark(QColor(230, 230, 230), QColor(53, 53, 53));
    dark.setColor(QPalette::Base, QColor(42, 42, 42));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

// WCAG's relative luminance and contrast ratio (1 to 21).
double Luminance(QColor c)
{
    const auto channel = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double Contrast(QColor a, QColor b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a text as it is drawn: its most common pixel is the
// background, the pixel farthest from it the text.
double DrawnContrast(const QImage& shot, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    const QColor background(std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first);
    double best = 1.0;
    for (const auto& [pixel, count] : counts)
        best = std::max(best, Contrast(QColor(pixel), background));
    return best;
}

QImage Shot(QWidget& window)
{
    window.show();
    QTest::qWait(0);
    return window.grab().toImage();
}

} // namespace

class DarkThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(DarkPalette());
        kol::UseDesignPalette();
    }

    void windowsHaveTheLightButtonFace()
    {
        kol::PaletteDialog dialog;
        kol::AboutWindow about;
        kol::HelpWindow help;
        for (QWidget* window : std::initializer_list<QWidget*>{&dialog, &about}) {
            const QImage shot = Shot(*window);
            QCOMPARE(QColor(shot.pixel(3, shot.height() - 3)), QColor(240, 240, 240));
        }
        QTextEdit* text = help.findChild<QTextEdit*>("helpText");
        QVERIFY(text);
        const QImage shot = Shot(help);
        const QPoint inside = text->geometry().center() + QPoint(0, text->height() / 3);
        QCOMPARE(QColor(shot.pixel(inside)), QColor(Qt::white));
    }

    // The captions that the design colours itself keep a readable contrast:
    // the usual least is 4.5, and 3 for large bold text.
    void designTextsStayReadable()
    {
        kol::PaletteDialog dialog;
        kol::AboutWindow about;
        constexpr double kText = 4.5;
        constexpr double kLargeText = 3.0;
        const struct {
            QWidget* window;
            const char* label;
            double least;
        } texts[] = {
            {&dialog, "redLabel", kLargeText},  {&dialog, "greenLabel", kLargeText},
            {&dialog, "blueLabel", kLargeText}, {&dialog, "hexLabel", kText},
            {&about, "title", kLargeText},      {&about, "version", kLargeText},
            {&about, "licence", kText},         {&about, "authorCaption", kText},
        };
        for (const auto& text : texts) {
            auto* label = text.window->findChild<QLabel*>(text.label);
            QVERIFY2(label, text.label);
            const QImage shot = Shot(*text.window);
            const double contrast = DrawnContrast(shot, label->geometry());
            QVERIFY2(contrast >= text.least,
                     qPrintable(QStringLiteral("%1: %2").arg(text.label).arg(contrast)));
        }
    }
};

QTEST_MAIN(DarkThemeTest)
#include "dark_theme_test.moc"
