// The toolkit's basic records: window handles, rectangles, points, colours,
// fonts, drawing tools and the event record every handler receives.
#pragma once

#include <cstdint>

// Opaque 32-bit window handle; 0 is no window. Handles are never reused
// within a run, so a stale handle is refused instead of reaching a dead window.
using win_id = std::int32_t;
inline constexpr win_id NULL_WIN = 0;

// Application data attached to a window: wide enough for a pointer, because
// control creation hands a record's address through it.
using tk_data = std::intptr_t;

// Pixel rectangles are half-open: the column `right` and the row `bottom`
// lie just outside.
struct rect {
    std::int16_t top;
    std::int16_t left;
    std::int16_t bottom;
    std::int16_t right;
};

struct pnt {
    std::int16_t v;
    std::int16_t h;
};

// High byte: palette index; low three bytes: red, green, blue.
using color = std::uint32_t;
inline constexpr color COLOR_RED = 0x01FF0000;
inline constexpr color COLOR_GREEN = 0x0200FF00;
inline constexpr color COLOR_BLUE = 0x030000FF;
inline constexpr color COLOR_CYAN = 0x0400FFFF;
inline constexpr color COLOR_MAGENTA = 0x05FF00FF;
inline constexpr color COLOR_YELLOW = 0x06FFFF00;
inline constexpr color COLOR_BLACK = 0x07000000;
inline constexpr color COLOR_DK_GRAY = 0x08404040;
inline constexpr color COLOR_GRAY = 0x09808080;
inline constexpr color COLOR_LT_GRAY = 0x0AC0C0C0;
inline constexpr color COLOR_WHITE = 0x0BFFFFFF;

// Font families and styles. Style 0 and 1 are both the plain face; the
// other bits add weight and slant.
enum : std::int16_t {
    FONT_FAMILY_DEFAULT = 0,
    FONT_FAMILY_COURIER = 1,
    FONT_FAMILY_TIMES = 2,
    FONT_FAMILY_HELVETICA = 8,
};
enum : std::int16_t {
    FONT_STYLE_DEFAULT = 0,
    FONT_STYLE_PLAIN = 1,
    FONT_STYLE_BOLD = 2,
    FONT_STYLE_ITALIC = 4,
};

// Size in points; 0 is the toolkit's default size for the family.
struct font_desc {
    std::int16_t family;
    std::int16_t style;
    std::int16_t size;
};

struct font_metrics {
    std::int16_t leading;
    std::int16_t ascent;
    std::int16_t descent;
};

enum : std::int16_t { PAT_HOLLOW = 0, PAT_SOLID = 1 };

struct pen_tool {
    std::int16_t width;
    std::int16_t pattern;
    color fore;
};

struct brush_tool {
    std::int16_t pattern;
    color fore;
};

// A window's current drawing tools. `back` is the background behind text,
// and the colour a child control takes as its parent's background.
struct draw_tools {
    pen_tool pen;
    brush_tool brush;
    color fore;
    color back;
    std::int16_t opaque_text;
};

// Event codes.
enum : std::int16_t {
    E_CREATE = 0,
    E_DESTROY = 1,
    E_FOCUS = 2,
    E_SIZE = 3,
    E_UPDATE = 4,
    E_CLOSE = 5,
    E_MOUSE_DOWN = 6,
    E_MOUSE_UP = 7,
    E_MOUSE_MOVE = 8,
    E_MOUSE_DBL = 9,
    E_CHAR = 10,
    E_COMMAND = 13,
    E_FONT = 14,
    E_CONTROL = 15,
    E_TIMER = 16,
    E_QUIT = 17,
    E_USER = 18,
};

// Window and control types.
enum : std::int16_t {
    W_DOC = 1,       // framed child window inside the task window's client area
    W_PLAIN = 2,     // plain child window
    W_TASK = 6,      // the task window itself
    W_NO_BORDER = 7, // borderless child window, the kind every custom control is
    W_MODELESS = 9,  // modeless dialog
    W_SCREEN = 11,   // the screen
    W_PRINT = 12,    // a print job's page
    WC_PUSHBUTTON = 10,
    WC_TEXT = 11,    // static text in a dialog
    WC_LISTBOX = 12,
    WC_HSCROLL = 13,
    WC_VSCROLL = 14,
    WC_LISTBUTTON = 18,
    WC_LISTEDIT = 19,
    WC_EDIT = 17, // a one-line text field
};

// Window style flags.
enum : std::uint32_t {
    WSF_SIZE = 0x0001,       // the user can resize it
    WSF_CLOSE = 0x0002,      // it has a close box
    WSF_DISABLED = 0x0010,   // takes no input
    WSF_INVISIBLE = 0x0020,  // never shown
    WSF_TITLE = 0x0080,      // it has a title bar
    WSF_NO_MENUBAR = 0x0800, // a child window without menu bar
};

// Scroll-bar actions carried by E_CONTROL from a scroll bar.
enum : std::int16_t {
    SC_LINE_UP = 1,
    SC_LINE_DOWN = 2,
    SC_PAGE_UP = 3,
    SC_PAGE_DOWN = 4,
    SC_THUMB_TRACK = 5, // the thumb is being dragged
    SC_THUMB = 6,       // the thumb was released at a position
};

// What the user did in a text field (WC_EDIT).
enum : std::int16_t {
    EDIT_CHANGED = 1, // its text changed
    EDIT_ENTER = 2,   // Return (or Enter) was pressed in it
    EDIT_ESCAPE = 3,  // Escape was pressed in it
};

struct control_info {
    std::int16_t id;
    std::int16_t type; // WC_* of the control
    win_id win;
    union {
        struct {
            std::int16_t action; // SC_*
            std::int16_t pos;
        } scroll;
        struct {
            std::int16_t dbl_click; // a list box item was double-clicked
        } list;
        struct {
            std::int16_t sel; // a list button or list edit changed its selection
        } choice;
        struct {
            std::int16_t action; // EDIT_*
            std::int16_t shift;  // Shift was held with Return
        } edit;
    } v;
};

// Mouse buttons count from 0 (left); `shift` and `control` are 0 or 1.
struct mouse_info {
    pnt where;
    std::int16_t button;
    std::int16_t shift;
    std::int16_t control;
};

struct event {
    std::int16_t type;
    union {
        mouse_info mouse;
        struct {
            std::int16_t ch;
            std::int16_t shift;
            std::int16_t control;
        } chr;
        struct {
            std::int16_t active; // 1 gaining the focus, 0 losing it
        } focus;
        struct {
            std::int16_t width;
            std::int16_t height;
        } size;
        struct {
            rect area;
        } update;
        struct {
            std::int16_t tag;
            std::int16_t shift;
            std::int16_t control;
        } cmd;
        struct {
            font_desc font;
        } font;
        control_info ctl;
        struct {
            std::int32_t id;
        } timer;
        struct {
            std::int16_t query; // 1: only asks whether quitting is allowed
        } quit;
        struct {
            std::int32_t id;
            void* ptr;
        } user;
    } v;
};

// Every window's handler; returns 0.
using event_handler = std::int32_t (*)(win_id win, event* ev);

// Attributes, read and set with tk_attr_get / tk_attr_set.
enum : std::int32_t {
    ATTR_COLOR_DISPLAY = 101,
    ATTR_SCREEN_WINDOW = 300,
    ATTR_TASK_WINDOW = 301,
    ATTR_CASCADE_H = 408,
    ATTR_CASCADE_V = 409,
    ATTR_NATIVE_HANDLE = 602, // with a control window: its native handle
    ATTR_MEMORY_LOW_HOOK = 701,
    ATTR_INSTANCE = 10001,
    ATTR_MDI = 10003,
};

// Last-error codes.
enum : std::int16_t {
    TK_ERR_NONE = 0,
    TK_ERR_NO_MEMORY = 1,
    TK_ERR_INVALID_OP = 3,
    TK_ERR_BAD_ARG = 4,
    TK_ERR_NOT_FOUND = 6,
};
