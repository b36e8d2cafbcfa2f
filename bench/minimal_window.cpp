// The smallest Qt Widgets program that shows one window: the yardstick for
// the program's fixed start-up cost (bench/startup.sh). It shows a window with
// a label and ends as soon as the window has been painted, as the program
// does with --quit-when-shown.

#include <cstdlib>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

namespace {

class QuitWhenPainted final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Ends there and then, as sippora --quit-when-shown does.
            QMetaObject::invokeMethod(qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Sippora")));
    QuitWhenPainted quitWhenPainted;
    window.installEventFilter(&quitWhenPainted);
    window.show();
    return QApplication::exec();
}
