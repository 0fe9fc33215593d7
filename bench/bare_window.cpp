// The baselines of the start-up figure: the least a Qt program does to show
// a window and paint it once, with and without a line of text (the first
// text a Qt program draws pays for reading the machine's font database).
#include "bench/bench.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

bool painted = false;

class bare_window : public QWidget {
public:
    explicit bare_window(bool with_text) : with_text_(with_text) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        if (with_text_)
            painter.drawText(10, 20, QStringLiteral("Tavimor Demonstration"));
        painted = true;
    }

private:
    bool with_text_;
};

} // namespace

int bench_child_bare(int argc, char** argv, bool with_text)
{
    QApplication qapp(argc, argv);
    bare_window w(with_text);
    w.resize(640, 480);
    w.show();
    while (!painted)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}
