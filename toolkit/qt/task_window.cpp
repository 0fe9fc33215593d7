// The task window: the main window with its menu bar, whose client area
// is the document area that holds the framed windows.
#include "toolkit/core/tk_core.h"
#include "toolkit/qt/accessible.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/qt/window_parts.h"
#include "toolkit/qt/window_table.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QScreen>

namespace tkqt {

win_id create_task_window(event_handler eh, const tk_config& config, bool fill_screen)
{
    auto* main = new QMainWindow;
    main->setWindowTitle(text_of(config.task_title, -1));
    auto* mdi = new QMdiArea;
    mdi->setFrameShape(QFrame::NoFrame);
    mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mdi->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    main->setCentralWidget(mdi);
    // The platform keeps a backing store as large as the window: a window
    // manager may let the user drag the window far past any screen.
    main->setMaximumSize(screen_extent());
    the_mdi = mdi;

    auto w = new_record(W_TASK, screen_window(), 0, -1, eh, 0);
    QWidget* client = mdi->viewport();
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    client->setMouseTracking(true);
    client->setFocusPolicy(Qt::ClickFocus);
    // A screen reader finds the task window's client, and all that is in
    // it, under the document area.
    accessible_mark(mdi, face_kind::area);
    accessible_mark(client, face_kind::client);
    w->client = client;
    w->frame = main;
    build_menu_bar(*main->menuBar(), *w, config.menu_bar_id);

    const QScreen* screen = QGuiApplication::primaryScreen();
    if (fill_screen && screen != nullptr) {
        // The size is set before the window shows, so that E_CREATE already
        // lays out the caption for the whole screen.
        main->setWindowFlag(Qt::FramelessWindowHint);
        main->setGeometry(screen->geometry());
        main->showFullScreen();
        keep_full_screen(main);
    } else {
        // Room for the largest slide between the toolbar band and the caption.
        const QSize wanted(tkcore::TASK_DESIGN_WIDTH, tkcore::TASK_DESIGN_CLIENT_HEIGHT);
        main->resize(wanted.width(), wanted.height() + main->menuBar()->sizeHint().height());
        if (screen != nullptr) {
            QRect g = main->frameGeometry();
            g.moveCenter(screen->availableGeometry().center());
            main->move(g.topLeft());
        }
        main->show();
    }
    w->sized = client->size();
    w->through = true;
    canvas_resize(*w, backing_size(w->sized), backing_scale(client));
    dirty_all(*w);
    client->installEventFilter(events_filter());
    main->installEventFilter(events_filter());
    the_task = add_record(std::move(w));
    send_simple(the_task, E_CREATE);
    return the_task;
}

} // namespace tkqt
