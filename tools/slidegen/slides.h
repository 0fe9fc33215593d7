// One drawing function per slide; each paints the whole picture of the
// given size onto p, already prepared for palette-only drawing.
#pragma once

#include <QPainter>
#include <QSize>

void title_draw(QPainter& p, QSize size);     // 300: product, tagline, maker
void maker_draw(QPainter& p, QSize size);     // 301: About box: maker, release, licence
void overview_draw(QPainter& p, QSize size);  // 302: the program group of the modules
void map_network_draw(QPainter& p, QSize size);  // 303: the network of sites
void map_segment_draw(QPainter& p, QSize size);  // 304: one floor, devices and links
void alarms_draw(QPainter& p, QSize size);       // 305: the alarm browser
void performance_draw(QPainter& p, QSize size);  // 306: utilisation over a day
void inventory_draw(QPainter& p, QSize size);    // 307: the device inventory
void discovery_draw(QPainter& p, QSize size);    // 308: a discovery run
void collectors_draw(QPainter& p, QSize size);   // 309: remote collectors
void threshold_draw(QPainter& p, QSize size);    // 310: a threshold
void notify_draw(QPainter& p, QSize size);       // 311: escalation and paging
void report_draw(QPainter& p, QSize size);       // 312: an availability report
void closing_draw(QPainter& p, QSize size);      // 313: prices and where to order
