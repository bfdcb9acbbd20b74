#pragma once

#include <QLabel>

namespace kol {

// A label of the top bar that answers a click and reports the mouse coming
// and going (the user name underlines itself on hover). An empty label with
// an underlined font draws the underline across its width, so that hovering
// an empty name still shows where to click.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void clicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kol
