// A printed file written so that a name in the folder only ever stands for
// a whole file: the job writes into a hidden file of its own, made anew
// (no link followed, nothing overwritten), and only a complete file is
// renamed into place under the first free name. Paths here are bytes, as
// the file system holds them; the shown forms are UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace tkcore {

// The user's home folder: HOME when it names an absolute folder, else the
// user database's entry; empty when neither gives one other than the root.
std::string home_folder();

// The bytes of `path` fit to be shown: valid UTF-8 as it is, every byte of
// an invalid sequence as U+FFFD.
std::string shown_path(const std::string& path);
// The last part of a path.
std::string path_leaf(const std::string& path);

// A file name made from a title (UTF-8): separators and control characters
// become '_', the blanks around it go, a long one is cut between two
// characters, and a name that would be empty or hidden starts with "Print".
std::string print_file_base(const std::string& title);

// The name the next file of `base` takes in the folder open as `dir_fd`:
// "base.pdf" while nothing has that name, else "base (N).pdf" with N one
// more than the highest taken (2 at least). One pass over the folder.
std::string print_file_next_name(int dir_fd, const std::string& base);

struct print_file {
    int dir_fd = -1;
    int fd = -1;
    std::string folder; // as given
    std::string temp;   // the hidden file's name in the folder
    std::string base;
    std::string placed; // the full path of the complete file, once placed
    bool in_folder = false; // the folder was there, or made
    int error = 0;      // the first errno that failed the file, 0 while none
};

// Makes the folder (and those above it) when it is missing, and a new
// hidden file in it. False with `error` set when either cannot be made.
bool print_file_open(print_file& file, const std::string& folder, const std::string& base);
// Appends bytes; false once any write has failed (the first errno stays).
bool print_file_write(print_file& file, const char* data, std::size_t size);
// What the file holds so far, read back from the disk.
bool print_file_read(const print_file& file, std::string& out);
// Writes the file out to the disk, closes it and renames it into place
// under the next free name; on any failure removes it. True when `placed`
// names a complete file.
bool print_file_commit(print_file& file);
// Closes and removes the hidden file, when there is one.
void print_file_discard(print_file& file);

// Why a file failed, in words for the user: "the disk is full", ...
std::string print_file_failure(int error);

} // namespace tkcore
