#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace kol {

// One of the window's bars: a panel with a decorative picture stretched over
// it. The picture is rendered once per size, so repaints only copy it.
class BarPanel : public QWidget {
    Q_OBJECT
public:
    BarPanel(const QString& picture, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QPixmap rendered_;
};

} // namespace kol
