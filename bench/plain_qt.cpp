/*
 * Builds one main window and keeps it, with its MDI area and two labels, in file-level pointers
 * that the slide, document-opening and arranging functions share. plain_show has to run before
 * those functions, because the pointers are null until it does. The other document functions work
 * on the QMdiSubWindow that an open function returned, until plain_doc_close deletes it. The two
 * print functions use none of this state: they write a PDF and return the size they then read back
 * from disk.
 */
#include "bench/plain_qt.h"

#include <QFile>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QPointer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Becomes null by itself if the window is deleted, so the next plain_show builds a new one. The
// raw pointers below belong to that window's widget tree and are only as good as it is.
QPointer<QMainWindow> main_window;
QMdiArea* area = nullptr;
QLabel* picture = nullptr;
QLabel* caption = nullptr;

// Converts points to pixels at 96 dpi in whole numbers, rounding down: 10 points give 960 / 72 =
// 13 pixels, 12 give 16.
QFont helvetica(int points)
{
    QFont f(QStringLiteral("Helvetica"));
    f.setPixelSize(points * 96 / 72);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    f.setHintingPreference(QFont::PreferVerticalHinting);
    return f;
}

} // namespace

void plain_show()
{
    if (main_window != nullptr)
        return;
    main_window = new QMainWindow;
    main_window->menuBar()->addMenu(QStringLiteral("&File"));
    main_window->menuBar()->addMenu(QStringLiteral("&Window"));
    area = new QMdiArea;
    area->setBackground(QColor(0x80, 0x80, 0x80));
    main_window->setCentralWidget(area);
    // Parented to the viewport, the labels lie on the area's background and are no subwindows, so
    // tiling and cascading leave them alone.
    picture = new QLabel(area->viewport());
    picture->setGeometry(0, 40, 640, 377);
    picture->setAlignment(Qt::AlignCenter);
    caption = new QLabel(area->viewport());
    caption->setFont(helvetica(10));
    caption->setGeometry(2, 415, 636, 42);
    // The menu bar's height is added on top, which leaves 460 pixels for the area; the caption
    // ends at 415 + 42 = 457.
    main_window->resize(640, 460 + main_window->menuBar()->sizeHint().height());
    main_window->show();
}

void plain_slide(int index, const QString& text)
{
    // Index 0 reads slide300.bmp and 13 reads slide313.bmp. Loading through QImage decodes the
    // file on every call, where a QPixmap given the file name could come from Qt's pixmap cache.
    const QImage image(QStringLiteral(":/slide%1.bmp").arg(300 + index));
    picture->setPixmap(QPixmap::fromImage(image));
    caption->setText(text);
}

QMdiSubWindow* plain_doc_open(const QString& text, int width, int height)
{
    auto* edit = new QPlainTextEdit;
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(helvetica(10));
    edit->setPlainText(text);
    // The subwindow takes ownership of the edit, which is then what doc->widget() returns.
    QMdiSubWindow* sub = area->addSubWindow(edit);
    sub->resize(width, height);
    sub->show();
    return sub;
}

QMdiSubWindow* plain_doc_window_open(const QString& text, int width, int height)
{
    // Here doc->widget() is this container and not the edit, which matters to functions that cast
    // it.
    auto* client = new QWidget;
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* tools = new QToolBar;
    tools->addAction(QIcon(QStringLiteral(":/btn211.bmp")), QString());
    tools->addAction(QIcon(QStringLiteral(":/btn212.bmp")), QString());
    auto* sizes = new QComboBox;
    // The lists and buttons are connected to nothing; they add only the cost of being built, laid
    // out and painted.
    for (const char* size : {"10", "12", "14", "18", "24"})
        sizes->addItem(QString::fromLatin1(size));
    auto* families = new QComboBox;
    for (const char* family : {"Helvetica", "Times", "Courier"})
        families->addItem(QString::fromLatin1(family));
    tools->addWidget(sizes);
    tools->addWidget(families);
    column->addWidget(tools);
    auto* edit = new QPlainTextEdit;
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setFont(helvetica(10));
    edit->setPlainText(text);
    column->addWidget(edit);
    QMdiSubWindow* sub = area->addSubWindow(client);
    sub->resize(width, height);
    sub->show();
    return sub;
}

void plain_doc_close(QMdiSubWindow* doc)
{
    // Deletes at once, without waiting for the event loop, and takes the contents along; the
    // pointer must not be used afterwards.
    delete doc;
}

void plain_doc_font(QMdiSubWindow* doc, int points)
{
    doc->widget()->setFont(helvetica(points));
}

void plain_doc_resize(QMdiSubWindow* doc, int width, int height)
{
    doc->resize(width, height);
}

bool plain_doc_find(QMdiSubWindow* doc, const QString& word)
{
    // The cast holds only for a window from plain_doc_open, whose widget is the edit itself.
    auto* edit = static_cast<QPlainTextEdit*>(doc->widget());
    // find searches onward from the cursor and moves it to the match, so without this a repeated
    // call would start at the previous hit.
    edit->moveCursor(QTextCursor::Start);
    return edit->find(word);
}

void plain_doc_wrap(QMdiSubWindow* doc, bool wrap)
{
    // Needs a window from plain_doc_open, for the same cast as in plain_doc_find.
    static_cast<QPlainTextEdit*>(doc->widget())
        ->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void plain_tile()
{
    area->tileSubWindows();
}

void plain_cascade()
{
    area->cascadeSubWindows();
}

qint64 plain_print_handout(const QList<plain_handout_page>& pages, const QString& file, int dpi)
{
    {
        QPdfWriter writer(file);
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::LosslessImageRendering, true);
        QFont helvetica(QStringLiteral("Helvetica"));
        // Scaled to the writer's resolution, rounded down: at 300 dpi, 3000 / 72 = 41 pixels.
        helvetica.setPixelSize(10 * dpi / 72);
        painter.setFont(helvetica);
        const int line_height = painter.fontMetrics().height();
        for (qsizetype n = 0; n < pages.size(); ++n) {
            // The writer starts with a page open, so only later pages ask for one.
            if (n > 0)
                writer.newPage();
            int y = 75;
            for (int slide : pages[n].slides) {
                const QImage image(QStringLiteral(":/slide%1.bmp").arg(300 + slide));
                painter.drawImage(QRectF(50, y, 2 * image.width(), 2 * image.height()), image);
                // A picture 100 pixels high takes 200, so after a start at 75 the next item goes
                // to 315. Nothing here breaks a page; the caller's division into pages decides
                // what goes on each.
                y += 2 * image.height() + 40;
            }
            for (const QString& text : pages[n].texts) {
                painter.drawText(50, y, text);
                y += line_height;
            }
        }
    }
    // Read after the block has closed: the painter is destroyed first, then the writer, which
    // completes the file.
    return QFile(file).size();
}

qint64 plain_print(const QStringList& lines, const QString& file, int dpi)
{
    {
        QPdfWriter writer(file);
        writer.setResolution(dpi);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&writer);
        QFont courier(QStringLiteral("Courier"));
        courier.setPixelSize(10 * dpi / 72);
        painter.setFont(courier);
        const int line_height = painter.fontMetrics().height();
        const int page_height = writer.height();
        int y = 75;
        for (const QString& line : lines) {
            // y is the baseline, so the descent is added to keep the tails of letters on the page.
            // With a descent of 10 and a height of 3000, a baseline at 2990 still fits and one at
            // 2991 starts a new page.
            if (y + painter.fontMetrics().descent() > page_height) {
                writer.newPage();
                y = 75;
            }
            painter.drawText(50, y, line);
            y += line_height;
        }
    }
    return QFile(file).size();
}
