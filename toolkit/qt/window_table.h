// The Qt backend's own record of every window, shared by its modules
// (windows, drawing, application, testing). Other backend modules reach
// windows only through tk_qt.h. The record adds the window's widgets and
// images to the neutral record of the core's window tree.
#pragma once

#include "toolkit/core/region.h"
#include "toolkit/core/window_tree.h"
#include "toolkit/qt/ansi_text.h"
#include "toolkit/qt/draw_ops.h"
#include "toolkit/qt/tk_qt.h"
#include "toolkit/tk_app.h"
#include "toolkit/tk_types.h"

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <map>
#include <vector>

class QAction;
class QPainter;
class QApplication;
class QMenuBar;

namespace tkqt {

struct window_rec : tkcore::window_node {
    QPointer<QWidget> client; // the client area; null for the screen and image windows
    QPointer<QWidget> frame;  // the outermost widget: frame, main window or the client itself

    QImage image; // what the drawing calls paint into, no larger than a screen
    // A window that draws through keeps no image while its list of what
    // it drew since it was last covered whole stays short: the list is
    // painted into Qt's backing store at each paint (draw_ops.h).
    bool through = false;
    std::vector<draw_op> drawn;
    QSize canvas; // the size of the image, or of the image the list stands for
    QSize sized;  // the client size the handler was last told of
    // A printer page has no image: while one of its pages is open, drawing
    // goes straight to the printer's painter, clipped to `page`.
    QPainter* page_painter = nullptr;
    QRect page;
    int dpi = 96;
    draw_tools tools{};
    font_desc font{};
    QFont qfont;
    pnt pen_pos{};

    tkcore::region dirty;           // invalidated, waiting for its E_UPDATE
    bool in_update = false;         // its handler is drawing an E_UPDATE
    tkcore::region drawn_in_update; // what it drew meanwhile, beyond the paint's region
    bool on_top = false;    // stays above the framed windows beside it

    std::map<std::int16_t, QPointer<QAction>> menu_items;
    // A document window or dialog: the widget that had the keyboard focus
    // when it opened, which gets the focus back when it closes.
    QPointer<QWidget> opener;
};

// The live record of a window, or null. A record may vanish inside any
// handler call: look it up again after each one.
window_rec* find_window(win_id win);
// As find_window, but sets the last-error code to TK_ERR_BAD_ARG when null.
window_rec* checked_window(win_id win);

// Calls the window's handler when its event mask lets the event through.
using tkcore::deliver;

// Qt's rectangles as the core's boxes and back.
tkcore::box box_of(const QRect& r);
QRect rect_of(const tkcore::box& b);
// The whole client area waits for an E_UPDATE.
void dirty_all(window_rec& w);

// Shows what was drawn into `area` of the backing image (outside E_UPDATE,
// where the paint that follows the handler shows it anyway).
void show_drawn(window_rec& w, const QRect& area);

// Device pixels a pixel of the backing image of a window shown in `widget`
// (null: on the primary screen): Qt's device pixel ratio, in whole pixels.
int backing_scale(const QWidget* widget);
// The device pixels a pixel of a backing image holds, and its size in
// pixels (the windows' coordinates).
int image_scale(const QImage& image);
QSize image_size(const QImage& image);

// The whole client area of a window, in its own coordinates. Its backing
// image may be smaller: see backing_size.
QRect client_area(const window_rec& w);

// Deletes the widgets of destroyed windows. Call it only where no handler
// is running (the top of the event loop, between test steps).
void flush_deletions();

win_id screen_window();
// Every live window but the screen, in creation order. Unlike tk_win_list
// it asks nothing of the application's allocator, so the backend's own
// walks (the focus chain, the close of every window) cannot fail there.
std::vector<win_id> live_windows();

// The window whose outer frame (a document window's or a dialog's) is `w`,
// or NULL_WIN.
win_id framed_window_of(const QWidget* w);
// The innermost window whose client area or frame holds `w`, or NULL_WIN.
win_id window_holding(const QWidget* w);

// ---- The keyboard focus (focus_chain.cpp) -----------------------------------

// The task window, document window or dialog that `win` lies in (itself
// when it is one), or NULL_WIN.
win_id frame_of(win_id win);
// The task window, document window or dialog that holds the keyboard focus;
// NULL_WIN when the focus is in none of them.
win_id focus_frame();
// Moves the focus to the next (or previous) tab stop: the tab stops of the
// task window come first, then those of each document window and dialog in
// the order they opened, each window's in reading order; the last leads
// back to the first.
void focus_step(bool forward);
// Gives the focus to the first tab stop of a framed window, if it has one.
void focus_first(win_id frame);
// A document window or dialog that held the focus has gone: the focus goes
// back to `opener` when it can still take it, else to the first tab stop of
// the document window or dialog now in front, else of the task window.
void focus_return(QWidget* opener);

// Fills the task window's menu bar from MENU resource `menu_id` and keeps
// its items by command number; choosing one sends E_COMMAND.
void build_menu_bar(QMenuBar& bar, window_rec& w, std::int16_t menu_id);

// The task window's parts, made by the application start.
win_id create_task_window(event_handler eh, const tk_config& config, bool fill_screen);

// ---- The application (app.cpp) --------------------------------------------

// The Qt application, made once on the given platform (null: Qt's choice),
// from the command line that tk_cmdline_parse read, if any.
QApplication* start_application(const char* platform);
// The command line of tk_cmdline_parse (cmdline.cpp): its count and words
// for the application object (null when none was read); the program's name
// (null when none was given); whether it names Qt's -style; and its second
// reading, once the application object has taken Qt's options off it.
int* command_line_count();
char** command_line_words();
const char* program_command();
bool command_line_names_style();
void command_line_reread();
// Sets Qt's scale factor for the application object still to be made, as
// tk_app_set_scale asked; a factor that fits the screen opens the display
// for a moment to learn the screen's size.
void set_scale_factor(std::int32_t scale, int argc, char** argv);
// Makes the application object, which opens the display; when none can be
// opened, says so in one line and ends the process with exit code 1.
QApplication* make_application(int& argc, char** argv);
// Hands the icon of tk_app_set_icon to the application object, once one exists.
void apply_app_icon();
// Starts watching the user's input in every window (input_watch.cpp).
void watch_input();
// Sends E_COMMAND with the command number to the window, with the keyboard's
// Shift and Control as they are now.
void send_command(win_id win, std::int16_t tag);
// Keeps the screen awake (keep_awake.cpp): asks the desktop's screen saver
// to hold off in the application's name, and suspends the X server's own;
// the stop ends both, once the task window is gone.
void keep_awake_start(const QString& app_name, const QString& reason);
void keep_awake_stop();
// Keeps what the configuration says and creates the task window.
win_id app_open(std::uint32_t flags, event_handler eh, const tk_config& config);
// Destroys every window that is left, each with its E_DESTROY.
void app_close();
// Asks the task window whether the program may end (E_QUIT with the query
// flag); when its handler allows it, E_QUIT without the flag follows.
// Returns whether quitting was allowed.
bool app_quit_request();
std::int16_t app_about_box_id();
QString app_name(); // the title of message boxes
// The menu item `tag` of the window's menu bar, or null.
QAction* menu_action(win_id win, std::int16_t tag);

} // namespace tkqt
