// The plain-Qt anchors of the start-up figures, each the least a Qt program
// does for what it shows:
//   grey    a bare window painted grey
//   text    the same with one line of text in the program's caption font
//   screen  the program's first screen written the ordinary Qt way: a main
//           window with its menu bar and toolbar, an MDI area showing the
//           first picture, and the two-line caption under it
// Each shows its window and runs the event loop; the probe ends it at the
// window's first flush.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QPainter>
#include <QToolBar>
#include <QWidget>

#include <cstring>

namespace {

const QColor grey(0x80, 0x80, 0x80);

// The program's caption font: Helvetica at 10 points on a 96-dpi screen,
// smoothed in grey and hinted up and down only, as the program draws it.
QFont caption_font()
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(13);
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
            painter.setFont(caption_font());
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
        caption_->setFont(caption_font());
        caption_->setText(QStringLiteral(
            "Tavimor 3.0 from Orvane Systems: one console for every router, hub and server you run.\n"
            "It discovers, maps, watches and reports on corporate LANs and WANs of 50 to 5,000 devices."));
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

int first_screen()
{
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

    main.setCentralWidget(new picture_area);
    main.resize(640, 460 + main.menuBar()->sizeHint().height());
    main.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "screen") == 0)
        return first_screen();
    bare_window w(argc > 1 && std::strcmp(argv[1], "text") == 0);
    w.resize(640, 480);
    w.show();
    return QApplication::exec();
}
