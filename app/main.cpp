#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Колорашка"));
    QWidget window;
    window.show();
    return app.exec();
}
