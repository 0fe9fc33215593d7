// What the maps of one slide hold, noted while they are drawn: the links
// and nodes, and the boxes of the labels and legends. A label that covers a
// link or a node hides the very thing the operator looks for, so the
// generator refuses such a picture instead of writing it.
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

// Forgets everything noted so far; called before each slide is drawn.
void sheet_begin();

// A link from a to b, width pixels wide (casing included), where p draws it.
void sheet_note_link(const QPainter& p, QPoint a, QPoint b, int width);
// A node of a network drawn as a small box.
void sheet_note_node(const QPainter& p, QRect box);
// The box of a label or legend, and what it says (for the message).
void sheet_note_label(const QPainter& p, QRect box, const QString& text);

// The box of the pixels that text drawn by p into r with these flags would
// ink, in p's coordinates; empty when it inks none.
QRect sheet_ink_box(const QPainter& p, QRect r, int flags, const QString& text);

// One message for each label that covers a link, a node or another label
// noted since sheet_begin; none when the layout is sound.
std::vector<std::string> sheet_faults();

// Whether the box (in pixels, both edges included) touches the band of a
// link from a to b, width pixels wide.
bool sheet_box_meets_link(QRect box, QPoint a, QPoint b, int width);
