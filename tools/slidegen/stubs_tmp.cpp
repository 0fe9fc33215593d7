/*
 * Each STUB line defines a slide function that just fills its canvas with teal.
 */
#include "slides.h"
#include "widgets.h"
#define STUB(n) void n(QPainter& p, QSize s) { ui_fill(p, QRect(QPoint(0,0), s), BMP4_TEAL); }
STUB(performance_draw)
STUB(inventory_draw) STUB(discovery_draw) STUB(collectors_draw) STUB(threshold_draw)
STUB(report_draw)
