// What a resource script defines, gathered over all its included files;
// each map is keyed by resource number, so it is already in id order.
#pragma once

#include "toolkit/tk_resources.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct rcc_place {
    std::string file;
    int line = 0;
};

struct rcc_string {
    rcc_place where;
    std::string text;
};

struct rcc_menu_item {
    std::int16_t level = 0;
    std::optional<std::string> text; // none for a separator
    std::int16_t tag = 0;
    std::uint16_t flags = 0;
};

struct rcc_menu {
    rcc_place where;
    std::vector<rcc_menu_item> items;
};

struct rcc_control {
    tk_res_ctl_kind kind = tk_res_ctl_kind::ltext;
    std::string text;
    std::int16_t id = 0;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::uint32_t style = 0;
};

struct rcc_dialog {
    rcc_place where;
    std::int16_t x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::uint32_t style = 0;
    std::optional<std::string> font_face;
    std::int16_t font_size = 0;
    std::vector<rcc_control> controls;
};

struct rcc_bitmap {
    rcc_place where;
    std::string path; // as opened, for messages and the dependency list
    std::vector<unsigned char> bytes;
};

struct rcc_script {
    std::map<std::int32_t, rcc_string> strings;
    std::map<std::int16_t, rcc_menu> menus;
    std::map<std::int16_t, rcc_dialog> dialogs;
    std::map<std::int32_t, rcc_bitmap> bitmaps;
    std::vector<std::string> inputs; // every script and bitmap read
};

// Reads the script at path and everything it includes; throws rcc_error.
// Included scripts and bitmaps must lie in the script's folder (below it
// too) or in one of `include_dirs`.
rcc_script rcc_parse(const std::string& path, const std::vector<std::string>& include_dirs = {});
