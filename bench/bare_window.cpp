// The baseline of the start-up figure: the least a Qt program does to show
// a window and paint it once.
#include "bench/bench.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

bool painted = false;

class bare_window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0x80));
        painted = true;
    }
};

} // namespace

int bench_child_bare(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    bare_window w;
    w.resize(640, 480);
    w.show();
    while (!painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}
