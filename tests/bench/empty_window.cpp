// The floor for the app's start-up time and memory: a window with the same application attributes.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(0x00, 0x95, 0x30));
    window.setFixedSize(1280, 800);
    window.show();
    return QApplication::exec();
}
