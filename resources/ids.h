// The numbers of the program's resources, the one place each is written:
// the resource scripts read this file (tools/rcc takes its #define lines)
// and so does the program's code. A string range is the block of numbers
// a text may use; a document's lines are the strings that follow its first
// number without a gap, so a line added at its end shows with no other edit.
#pragma once

// The menu bar and its commands.
#define ID_MENU_BAR 1
#define ID_CMD_REVIEWS 601
#define ID_CMD_ABOUT 602
#define ID_CMD_EXIT 603
#define ID_CMD_PRINT_SETUP 604
#define ID_CMD_PRINT_HANDOUT 605
#define ID_CMD_TILE 606
#define ID_CMD_CASCADE 607
#define ID_CMD_CLOSE_ALL 609

// Dialogs.
#define ID_DIALOG_ABOUT 100
#define ID_DIALOG_REVIEWS 110

// Bitmaps: the first slide (the fourteen follow it) and the program's icon
// at each size of the desktop's icon theme, smallest first.
#define ID_BITMAP_FIRST_SLIDE 300
#define ID_BITMAP_ICON_FIRST 900
#define ID_BITMAP_ICON_LAST 907

// String ranges, first and last number of each.
#define ID_STRING_CAPTIONS_FIRST 500
#define ID_STRING_CAPTIONS_LAST 529
#define ID_STRING_SLIDE_TITLES_FIRST 530
#define ID_STRING_SLIDE_TITLES_LAST 599
#define ID_STRING_INFO_FIRST 700
#define ID_STRING_INFO_LAST 799
#define ID_STRING_QUESTIONS_FIRST 800
#define ID_STRING_QUESTIONS_LAST 999
#define ID_STRING_PRINT_FIRST 1000
#define ID_STRING_PRINT_LAST 1099
#define ID_STRING_REVIEW_TITLES_FIRST 1100
#define ID_STRING_REVIEW_TITLES_LAST 1199
#define ID_STRING_REVIEW1_FIRST 1200
#define ID_STRING_REVIEW1_LAST 1799
#define ID_STRING_REVIEW2_FIRST 1800
#define ID_STRING_REVIEW2_LAST 2099
#define ID_STRING_REVIEW3_FIRST 2100
#define ID_STRING_REVIEW3_LAST 2399
#define ID_STRING_REVIEW4_FIRST 2400
#define ID_STRING_REVIEW4_LAST 2699
