#include "icon_art.h"

#include <array>

// The main toolbar's buttons are 31 pixels square and shrink a 32-pixel
// picture into the 24 pixels inside their bevels, dropping one row and one
// column in every four; those pictures are therefore drawn on the 24-pixel grid and
// widened to 32, so that the button shows each pixel as drawn. The Exit
// picture and the document toolbar's fit their faces and are drawn as they
// are shown. The background is the button face's light grey.

namespace {

// A left arrow, light above and dark below.
constexpr std::string_view previous_rows[] = {
    "........................",
    "...........k............",
    "..........kk............",
    ".........klk............",
    "........kllk............",
    ".......klllk............",
    "......kllllk............",
    ".....kllllllkkkkkkkkkkk.",
    "....klllllllllllllllllk.",
    "...kllllllllllllllllllk.",
    "..klllllllllllllllllllk.",
    ".kllllllllllllllllllllk.",
    ".kGGGGGGGGGGGGGGGGGGGGk.",
    "..kGGGGGGGGGGGGGGGGGGGk.",
    "...kGGGGGGGGGGGGGGGGGGk.",
    "....kGGGGGGGGGGGGGGGGGk.",
    ".....kGGGGGGkkkkkkkkkkk.",
    "......kGGGGk............",
    ".......kGGGk............",
    "........kGGk............",
    ".........kGk............",
    "..........kk............",
    "...........k............",
    "........................",
};

// An open door, dark inside, with an arrow on its way out.
constexpr std::string_view exit_rows[] = {
    "....................",
    "..kkkkkkkkk.........",
    "..knnnnnnnkk........",
    "..knnnnnnnkok.......",
    "..knnnnnnnkook......",
    "..knnnnnnnkoookr....",
    "..knnnnnnnkoookrr...",
    "..knnnnnnnkoookrrr..",
    "..knrrrrrrrrrrrrrrr.",
    "..knrrrrrrrrrrrrrrrr",
    "..knrrrrrrrrrrrrrrrr",
    "..knrrrrrrrrrrrrrrr.",
    "..knnnnnnnkoookrrr..",
    "..knnnnnnnkoookrr...",
    "..knnnnnnnkoookr....",
    "..knnnnnnnkook......",
    "..knnnnnnnkok.......",
    "..knnnnnnnkk........",
    "..kkkkkkkkk.........",
    "....................",
};

// A white "i" on a blue disc.
constexpr std::string_view info_rows[] = {
    "........................",
    "........kkkkkkkk........",
    "......kkbbbbbbbbkk......",
    ".....kbbbbbbbbbbbbk.....",
    "....kbbbbbbwwbbbbbbk....",
    "...kbbbbbbwwwwbbbbbbk...",
    "..kbbbbbbbwwwwbbbbbbbk..",
    "..kbbbbbbbbwwbbbbbbbbk..",
    ".kbbbbbbbbbbbbbbbbbbbbk.",
    ".kbbbbbbwwwwwwbbbbbbbbk.",
    ".kbbbbbbbbwwwwbbbbbbbbk.",
    ".kbbbbbbbbwwwwbbbbbbbbk.",
    ".kbbbbbbbbwwwwbbbbbbbbk.",
    ".kbbbbbbbbwwwwbbbbbbbbk.",
    ".kbbbbbbbbwwwwbbbbbbbbk.",
    ".kbbbbbbbbwwwwbbbbbbbbk.",
    "..kbbbbbbbwwwwbbbbbbbk..",
    "..kbbbbbwwwwwwwwbbbbbk..",
    "...kbbbbwwwwwwwwbbbbk...",
    "....kbbbbbbbbbbbbbbk....",
    ".....kbbbbbbbbbbbbk.....",
    "......kkbbbbbbbbkk......",
    "........kkkkkkkk........",
    "........................",
};

// A red question mark in a speech bubble.
constexpr std::string_view questions_rows[] = {
    "........................",
    "...kkkkkkkkkkkkkkkkkk...",
    "..kwwwwwwwwwwwwwwwwwwk..",
    ".kwwwwwwwrrrrrrwwwwwwwk.",
    ".kwwwwwwrrrrrrrrwwwwwwk.",
    ".kwwwwwrrrwwwwrrrwwwwwk.",
    ".kwwwwwrrrwwwwrrrwwwwwk.",
    ".kwwwwwwwwwwwrrrwwwwwwk.",
    ".kwwwwwwwwwwrrrwwwwwwwk.",
    ".kwwwwwwwwwrrrwwwwwwwwk.",
    ".kwwwwwwwwwrrrwwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    ".kwwwwwwwwwrrrwwwwwwwwk.",
    ".kwwwwwwwwwrrrwwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    ".kwwwwwwwwwwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwwwwwwwwk..",
    "...kkwwwwwkkkkkkkkkkk...",
    ".....kwwwk..............",
    ".....kwwk...............",
    ".....kwk................",
    ".....kk.................",
    ".....k..................",
    "........................",
};

// Two magazines, the front one with its masthead, a picture and columns.
constexpr std::string_view reviews_rows[] = {
    "........................",
    ".......kkkkkkkkkkkkkkkk.",
    ".......kbbbbbbbbbbbbbbk.",
    ".......kbyyyyyyyyyyyybk.",
    ".kkkkkkkkkkkkkkkkyyyybk.",
    ".kwwwwwwwwwwwwwwkbbbbbk.",
    ".kwrrrrrrrrrrrrwkbbbbbk.",
    ".kwrrrrrrrrrrrrwkbbbbbk.",
    ".kwrrrrrrrrrrrrwkbbbbbk.",
    ".kwwwwwwwwwwwwwwkbbbbbk.",
    ".kwttttttwgggggwkbbbbbk.",
    ".kwttttttwwwwwwwkbbbbbk.",
    ".kwttttttwgggggwkbbbbbk.",
    ".kwttttttwwwwwwwkbbbbbk.",
    ".kwttttttwgggggwkbbbbbk.",
    ".kwttttttwwwwwwwkbbbbbk.",
    ".kwwwwwwwwwwwwwwkbbbbbk.",
    ".kwggggggggggggwkbbbbbk.",
    ".kwwwwwwwwwwwwwwkbbbbbk.",
    ".kwggggggggggggwkkkkkkk.",
    ".kwwwwwwwwwwwwwwk.......",
    ".kwwwwwwwwwwwwwwk.......",
    ".kkkkkkkkkkkkkkkk.......",
    "........................",
};

// A printer with a sheet in and a sheet out.
constexpr std::string_view print_rows[] = {
    "...kkkkkkkk....",
    "...kwwwwwwk....",
    "...kwggggwk....",
    "...kwwwwwwk....",
    "...kwgggwwk....",
    ".kkkkkkkkkkkkk.",
    "kwwwwwwwwwwwwwk",
    "kgggggggggglggk",
    "kgggggggggggggk",
    "kgkkkkkkkkkkkgk",
    "kkkwwwwwwwwwkkk",
    "..kwggggggwwk..",
    "..kwwwwwwwwwk..",
    "..kwgggggwwwk..",
    "..kkkkkkkkkkk..",
};

// A red cross.
constexpr std::string_view close_rows[] = {
    "...............",
    "...............",
    "..rr.......rr..",
    "..rrr.....rrr..",
    "...rrr...rrr...",
    "....rrr.rrr....",
    ".....rrrrr.....",
    "......rrr......",
    ".....rrrrr.....",
    "....rrr.rrr....",
    "...rrr...rrr...",
    "..rrr.....rrr..",
    "..rr.......rr..",
    "...............",
    "...............",
};

constexpr std::array all = {
    icon_art{201, 32, 32, false, previous_rows},
    icon_art{202, 20, 20, false, exit_rows},
    icon_art{203, 32, 32, true, previous_rows},
    icon_art{204, 32, 32, false, info_rows},
    icon_art{205, 32, 32, false, questions_rows},
    icon_art{206, 32, 32, false, reviews_rows},
    icon_art{211, 15, 15, false, print_rows},
    icon_art{212, 15, 15, false, close_rows},
};

} // namespace

std::span<const icon_art> icon_art_all()
{
    return all;
}

std::optional<bmp4_index> icon_art_colour(char c)
{
    switch (c) {
    case '.': return BMP4_SILVER;
    case 'k': return BMP4_BLACK;
    case 'w': return BMP4_WHITE;
    case 'g': return BMP4_GREY;
    case 'r': return BMP4_RED;
    case 'y': return BMP4_YELLOW;
    case 'o': return BMP4_OLIVE;
    case 'l': return BMP4_LIME;
    case 'G': return BMP4_GREEN;
    case 'b': return BMP4_BLUE;
    case 'n': return BMP4_NAVY;
    case 't': return BMP4_TEAL;
    default: return std::nullopt;
    }
}
