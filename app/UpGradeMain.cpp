#include <QApplication>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("UpGrade"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("UpGrade"));
    window.show();
    return app.exec();
}
