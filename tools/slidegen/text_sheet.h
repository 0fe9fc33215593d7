// What the texts of one slide need to be read, checked on what is drawn:
// every face keeps the dots of i and j apart from their stems, and every
// text shows all its ink, inside its box with a pixel of air, untouched by
// anything drawn after it. The generator refuses a picture that fails.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <optional>
#include <string>
#include <vector>

// Forgets the faces and texts noted so far; called before each slide.
void text_sheet_begin();

// The colour of the shadow the texts noted from now on cast (none: they
// cast none); a text's shadow may lie under and around it.
void text_sheet_shadow(std::optional<QColor> shadow);

// A face the slide draws with (every font of the widgets passes here).
void text_sheet_note_font(const QFont& font);

// A text that p is about to draw into box with these flags, in its pen's
// colour. Its ink must lie inside box, which drawing clips it to, and a
// pixel inside the panel p clips to (or the picture).
void text_sheet_note(const QPainter& p, QRect box, int flags, const QString& text);
// A text drawn from a baseline point; it must stay a pixel inside box, in
// p's coordinates, and inside what p clips to (a null box: the picture).
void text_sheet_note_at(const QPainter& p, QPoint baseline, const QString& text, QRect box);

// Whether the face renders c with its dot apart from its stem, at 1x and
// without smoothing, as the slides draw it.
bool text_sheet_dot_apart(const QFont& font, QChar c);

// One message for each face that runs a dot into its stem and for each
// text that is clipped, crowds its box or is drawn over in picture; none
// when the slide reads well.
std::vector<std::string> text_sheet_faults(const QImage& picture);
