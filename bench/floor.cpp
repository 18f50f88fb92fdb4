// The floor that the program's start-up and memory are held against: a bare
// Qt label that shows the time and repaints it once a second, of the size and
// caption given (the program's window's), so that both have as much to paint.
//   floor [WIDTH HEIGHT [CAPTION]]
#include <QApplication>
#include <QLabel>
#include <QTime>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QLabel label;
    label.setAlignment(Qt::AlignCenter);
    if (arguments.size() >= 3)
        label.resize(arguments.at(1).toInt(), arguments.at(2).toInt());
    if (arguments.size() >= 4)
        label.setWindowTitle(arguments.at(3));
    const auto show = [&label] {
        label.setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    };
    show();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &label, show);
    timer.start(1000);
    label.show();
    return app.exec();
}
