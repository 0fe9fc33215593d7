// The plain-Qt anchors of the start-up figures, each the least a Qt program
// does for what it shows:
//   grey    a bare window painted grey
//   text    the same with one line of text in the program's caption font
//   screen  the program's first screen written the ordinary Qt way: a main
//           window with its menu bar and toolbar, an MDI area showing the
//           first picture, and the two-line caption under it, in the
//           program's style and faces
//   round   the same, then every one of the fourteen pictures in turn, each
//           flushed to the screen
// Each shows its window and runs the event loop; the probe ends it at the
// window's first flush (the round after its last picture).
#include "bench/probe.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QStyleFactory>
#include <QToolBar>
#include <QWidget>

#include <cstring>
#include <unistd.h>

namespace {

const QColor grey(0x80, 0x80, 0x80);

// Helvetica at `pixels` pixels, smoothed in grey and hinted up and down
// only, as the program draws it: 13 for its caption (10 points on a 96-dpi
// screen), 12 for its menus and controls (9 points).
QFont helvetica(int pixels)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(pixels);
    f.setStyleHint(QFont::SansSerif);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

class bare_window : public QWidget {
public:
    explicit bare_window(bool with_text) : with_text_(with_text) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), grey);
        if (with_text_) {
            painter.setFont(helvetica(13));
            painter.drawText(10, 20, QStringLiteral("Tavimor Demonstration"));
        }
    }

private:
    bool with_text_;
};

// The MDI area's background: grey, with the picture in the middle of the
// band above the caption, which sits 45 pixels above the bottom edge.
class picture_area : public QMdiArea {
public:
    picture_area() : picture_(QStringLiteral(":/slide300.bmp")), caption_(new QLabel(viewport()))
    {
        setFrameShape(QFrame::NoFrame);
        caption_->setFont(helvetica(13));
        caption_->setText(QStringLiteral(
            "Tavimor 3.0 from Orvane Systems: one console for every router, hub and server you run.\n"
            "It discovers, maps, watches and reports on corporate LANs and WANs of 50 to 5,000 devices."));
    }

    void show_picture(int slide)
    {
        picture_ = QImage(QStringLiteral(":/slide%1.bmp").arg(slide));
        viewport()->update();
    }

protected:
    void resizeEvent(QResizeEvent* ev) override
    {
        QMdiArea::resizeEvent(ev);
        caption_->setGeometry(2, viewport()->height() - 45, viewport()->width() - 4, 42);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), grey);
        const QRect band = viewport()->rect().adjusted(0, 3, 0, -43);
        QRect where = picture_.rect();
        where.moveCenter(band.center());
        painter.drawImage(where.topLeft(), picture_);
    }

private:
    QImage picture_;
    QLabel* caption_;
};

picture_area* shown_area = nullptr;

void full_round()
{
    for (int slide = 301; slide <= 313; ++slide) {
        shown_area->show_picture(slide);
        probe_wait_for_flush();
    }
    shown_area->show_picture(300);
    probe_wait_for_flush();
    _exit(0);
}

int first_screen(bool round)
{
    // The program's widget style and face for its menus and controls.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(helvetica(12));
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Tavimor Demonstration "));
    QMenu* file = main.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* item : {"Reviews", "About...", "Exit", "Print setup"})
        file->addAction(QString::fromLatin1(item));
    QMenu* window = main.menuBar()->addMenu(QStringLiteral("&Window"));
    window->addAction(QStringLiteral("Tile"));
    window->addAction(QStringLiteral("Cascade"));

    QToolBar* tools = main.addToolBar(QStringLiteral("Show"));
    tools->setMovable(false);
    for (int id = 201; id <= 206; ++id)
        tools->addAction(QIcon(QStringLiteral(":/btn%1.bmp").arg(id)), QString());

    shown_area = new picture_area;
    main.setCentralWidget(shown_area);
    if (round)
        probe_set_first_flush_action(full_round);
    main.resize(640, 460 + main.menuBar()->sizeHint().height());
    main.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (const char* mode : {"screen", "round"})
        if (argc > 1 && std::strcmp(argv[1], mode) == 0)
            return first_screen(std::strcmp(mode, "round") == 0);
    bare_window w(argc > 1 && std::strcmp(argv[1], "text") == 0);
    w.resize(640, 480);
    w.show();
    return QApplication::exec();
}
