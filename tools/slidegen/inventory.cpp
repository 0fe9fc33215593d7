// The device inventory of one building, with the cards of the selected
// router and the changes that discovery logged on it.
#include "console.h"
#include "slides.h"
#include "widgets.h"

#include <array>

namespace {

// The lists below hold their rows cell by cell, a row per line.
constexpr std::array<ui_column, 6> device_columns = {{
    {"Device", 68},
    {"Type", 84},
    {"Maker and model", 102},
    {"Serial", 64},
    {"Software", 74},
    {"Location", 122},
}};

} // namespace

// Lays the slide out from the top: a list of fixed height, then two groups sharing the height
// left. The lists are kept in step by hand: the first device runs KOS 9.2(1), the upgrade heading
// the changes, and the card logged for slot 3 is in the card list.
void inventory_draw(QPainter& p, QSize size)
{
    QRect client = console_frame(p, size, "Tavimor Inventory - LEEDS: Wellington House",
                                 {glyph_kind::open, glyph_kind::print, glyph_kind::find, glyph_kind::table,
                                  glyph_kind::note, glyph_kind::report, glyph_kind::help},
                                 {2, 5, 6});
    // The fill and layout below use client as it stands after this call.
    ui_status_bar(p, client, {{112, "Leeds: 212 devices"}, {124, "Inventory: 1,400"}, {132, "14 changes this week"},
                              {0, "Read at 01:30"}});
    ui_fill(p, client, BMP4_SILVER);

    // Eight rows of six cells, as in device_columns. Too few strings would still compile and leave
    // null pointers at the end.
    const std::array<const char*, 48> devices = {
        "leeds-rtr1", "Router", "Kestrel K-900", "K9-40217", "KOS 9.2(1)", "Floor 3, comms room",
        "leeds-rtr2", "Router", "Kestrel K-400", "K4-11873", "KOS 9.1(4)", "Floor 3, riser",
        "lds-sw3", "Switch", "Brightline BL-32", "BL3-05521", "BLS 2.4", "Floor 3, riser",
        "lds-hub31", "Hub", "Fenwick FH-24", "FH24-7781", "FHM 3.1", "Floor 3, riser",
        "lds-hub34", "Hub", "Fenwick FH-12", "FH12-2290", "FHM 3.0", "Floor 3, east wing",
        "lds-ts1", "Terminal server", "Marlow MTS-16", "MT-30918", "MTS 5.2", "Floor 1, comms room",
        "lds-mux1", "Multiplexer", "Corvid CM-8", "CV8-1142", "CMX 2.0", "Floor 1, comms room",
        "LDS-FS1", "File server", "486DX2/66, 32 MB", "GI-00412", "NetWare 3.12", "Floor 3, riser",
    };
    // The 8 counts the device rows, giving 17 + 120 + 6 = 143 pixels; change it together with the
    // array.
    const QRect list(client.left() + 3, client.top() + 3, client.width() - 6, 17 + 15 * 8 + 6);
    ui_list(p, list, device_columns, devices, 0);

    // The parts of the selected router, read from its own MIB.
    const int half = (client.width() - 14) / 2;
    const QRect cards(client.left() + 5, list.bottom() + 12, half, client.bottom() - list.bottom() - 15);
    ui_group(p, cards, "leeds-rtr1: cards and ports");
    constexpr std::array<ui_column, 3> card_columns = {{{"Slot", 30}, {"Card", 58}, {"Ports", 140}}};
    const std::array<const char*, 12> card_rows = {
        "0", "K9-CPU2", "CPU, 16 MB memory",
        "1", "K9-E4", "4 Ethernet, 4 up",
        "2", "K9-S4", "4 serial X.21, 2 up",
        "3", "K9-S4", "4 serial X.21, spare",
    };
    // The larger inset at the top keeps the list clear of the group's title.
    ui_list(p, cards.adjusted(7, 11, -7, -7), card_columns, card_rows, ui_none);

    // Takes the remaining width: in a client 540 wide both groups get 263, and at 541 the odd
    // pixel falls here.
    const QRect changes(cards.right() + 4, cards.top(), client.right() - cards.right() - 9, cards.height());
    ui_group(p, changes, "Changes logged");
    // These widths add up to 228, as do the card columns, since the two groups match in width.
    constexpr std::array<ui_column, 3> change_columns = {{{"Date", 60}, {"Change", 116}, {"By", 52}}};
    const std::array<const char*, 12> change_rows = {
        "14-Mar-95", "KOS 9.1(4) to 9.2(1)", "Discover",
        "02-Mar-95", "Card in slot 3", "Discover",
        "21-Feb-95", "Owner: IT Services", "S. Hale",
        "07-Feb-95", "First read", "Discover",
    };
    ui_list(p, changes.adjusted(7, 11, -7, -7), change_columns, change_rows, ui_none);
}
