/*
 * Writes a PDF under a hidden temporary name in the target folder and gives it a readable, free
 * name only once it is complete. A print_file goes through open, any number of writes and reads,
 * then commit or discard; it carries the folder and file descriptors, the temporary name and the
 * first error between these calls. Base names come from a title, and the final name is chosen at
 * commit by listing the folder. The other functions find the home folder and turn paths and error
 * codes into text that can be shown.
 */
#include "toolkit/core/print_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tkcore {
namespace {

// Room for " (N).pdf" and the hidden file's own name: a name stays within
// the 255 bytes every file system takes.
constexpr std::size_t base_max = 200;
// Tries at a fresh hidden name, and at a free final name while others
// take names in the same folder at the same time.
constexpr int name_tries = 100;
// A number this large in a name is no earlier print of ours.
constexpr unsigned long number_max = 999999999;

bool is_root_or_empty(const std::string& path)
{
    return path.find_first_not_of('/') == std::string::npos;
}

// Bytes 1 to 4 of a valid UTF-8 sequence at `s`, 0 when none starts there.
std::size_t utf8_sequence(const unsigned char* s, std::size_t left)
{
    const unsigned char c = s[0];
    if (c < 0x80)
        return 1;
    // Worked example: E2 82 AC starts with code 0x02, becomes 0x82 after the second byte and
    // 0x20AC after the third. Lead bytes C0 and C1 could only begin overlong forms and are refused
    // at once, so the later overlong check needs just the 3- and 4-byte cases.
    std::size_t n;
    unsigned long code;
    if (c >= 0xc2 && c <= 0xdf) {
        n = 2;
        code = c & 0x1f;
    } else if (c >= 0xe0 && c <= 0xef) {
        n = 3;
        code = c & 0x0f;
    } else if (c >= 0xf0 && c <= 0xf4) {
        n = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    if (left < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((s[i] & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (s[i] & 0x3f);
    }
    const bool overlong = (n == 3 && code < 0x800) || (n == 4 && code < 0x10000);
    const bool surrogate = code >= 0xd800 && code <= 0xdfff;
    return overlong || surrogate || code > 0x10ffff ? 0 : n;
}

std::string random_name()
{
    // Non-blocking, so a system still short of entropy does not hold up the print; a short or
    // failed read takes the fallback.
    unsigned char bytes[6] = {};
    if (getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
        // No entropy yet: the clock and the process make a name unlikely to
        // be taken, and O_EXCL makes a taken one harmless.
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const unsigned long mix = static_cast<unsigned long>(now.tv_nsec) ^ (static_cast<unsigned long>(getpid()) << 20);
        std::memcpy(bytes, &mix, std::min(sizeof bytes, sizeof mix));
    }
    char name[40];
    std::snprintf(name, sizeof name, ".tav3demo-%02x%02x%02x%02x%02x%02x.part", bytes[0], bytes[1], bytes[2], bytes[3],
                  bytes[4], bytes[5]);
    return name;
}

// mkdir -p: every missing folder of the path, in order.
bool make_folders(const std::string& path)
{
    // The search starts at 1 to skip the leading slash: "/a/b" makes "/a", then "/a/b". EEXIST
    // also comes back for a plain file of that name, which the O_DIRECTORY open in print_file_open
    // then rejects.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        const std::string part = path.substr(0, end);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (end == std::string::npos)
            return true;
    }
}

// Resetting to -1 makes a second call harmless; commit relies on this, since discard may already
// have closed the folder.
void close_fd(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Puts the complete file in place under a free name without replacing
// anything there, a name taken in the meantime included.
bool place(print_file& file)
{
    for (int t = 0; t < name_tries; ++t) {
        // The folder is listed anew on each try, so a name taken since the last listing (EEXIST
        // below) leads to a different choice.
        const std::string name = print_file_next_name(file.dir_fd, file.base);
        if (name.empty())
            return false;
        // Made first: once the file has its name, nothing may fail.
        std::string placed = file.folder + "/" + name;
        int rc = renameat2(file.dir_fd, file.temp.c_str(), file.dir_fd, name.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without the atomic rename: a hard link is as
            // safe, where it has links.
            rc = linkat(file.dir_fd, file.temp.c_str(), file.dir_fd, name.c_str(), 0);
            if (rc == 0) {
                unlinkat(file.dir_fd, file.temp.c_str(), 0);
            } else if (errno == EPERM || errno == EOPNOTSUPP) {
                // Neither the exclusive rename nor links work here, so the name is looked up
                // first. If it exists, rc stays nonzero and EEXIST sends the loop round again.
                struct stat st{};
                if (fstatat(file.dir_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    errno = EEXIST;
                else
                    rc = renameat(file.dir_fd, file.temp.c_str(), file.dir_fd, name.c_str());
            }
        }
        if (rc == 0) {
            // With the temporary name cleared, a later discard has nothing to unlink.
            file.temp.clear();
            file.placed = std::move(placed);
            return true;
        }
        if (errno != EEXIST) {
            file.error = errno;
            return false;
        }
    }
    file.error = EEXIST;
    return false;
}

} // namespace

// Takes HOME only when it is absolute and more than slashes, then tries the user's passwd entry
// under the same conditions. Returns an empty string when neither will do.
std::string home_folder()
{
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/' && !is_root_or_empty(home))
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/' && !is_root_or_empty(found->pw_dir))
        return found->pw_dir;
    return {};
}

std::string shown_path(const std::string& path)
{
    std::string shown;
    const auto* s = reinterpret_cast<const unsigned char*>(path.data());
    for (std::size_t i = 0; i < path.size();) {
        const std::size_t n = utf8_sequence(s + i, path.size() - i);
        if (n == 0) {
            shown += "\xef\xbf\xbd";
            // Moves on by one byte only, so a valid character right after a bad byte is still
            // recognised. Each bad byte gives one U+FFFD, and the result then no longer names the
            // file on disk.
            ++i;
        } else {
            shown.append(path, i, n);
            i += n;
        }
    }
    return shown;
}

std::string path_leaf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string print_file_base(const std::string& title)
{
    const char* blanks = " \t\n\v\f\r";
    const std::size_t first = title.find_first_not_of(blanks);
    const std::string text =
        first == std::string::npos ? std::string() : title.substr(first, title.find_last_not_of(blanks) + 1 - first);
    std::string base;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            base += '_';
        else
            base += ch;
    }
    if (base.size() > base_max) {
        // base[cut] is the first byte dropped. If a 3-byte character fills bytes 199 to 201, byte
        // 200 is a continuation, so cut steps back to 199 and the whole character goes.
        std::size_t cut = base_max;
        while (cut > 0 && (static_cast<unsigned char>(base[cut]) & 0xc0) == 0x80)
            --cut; // not inside a character
        base.resize(cut);
    }
    // A leading dot would make the file hidden: ".notes" becomes "Print.notes", and an empty title
    // becomes "Print".
    if (base.empty() || base[0] == '.')
        base.insert(0, "Print");
    return base;
}

std::string print_file_next_name(int dir_fd, const std::string& base)
{
    // closedir also closes the descriptor it was given, so a duplicate is handed over and the
    // caller's dir_fd stays open.
    const int fd = dup(dir_fd);
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (dir == nullptr) {
        if (fd >= 0)
            close(fd);
        return {};
    }
    // The duplicate shares its read position with dir_fd; without the rewind, a second listing
    // would start where the first ended and miss the names.
    rewinddir(dir);
    const std::string plain = base + ".pdf";
    const std::string numbered = base + " (";
    bool plain_taken = false;
    // Starting at 1 makes the first numbered name "(2)". With "Report.pdf" and "Report (4).pdf"
    // present the result is "Report (5).pdf"; gaps are not filled, but a free plain name is used
    // whatever numbers exist.
    unsigned long highest = 1;
    while (const dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (plain == name) {
            plain_taken = true;
            continue;
        }
        if (std::strncmp(name, numbered.c_str(), numbered.size()) != 0)
            continue;
        const char* digits = name + numbered.size();
        const char* end = digits;
        unsigned long n = 0;
        while (*end >= '0' && *end <= '9' && n <= number_max)
            n = n * 10 + static_cast<unsigned long>(*end++ - '0');
        if (end != digits && n <= number_max && std::strcmp(end, ").pdf") == 0 && n > highest)
            highest = n;
    }
    closedir(dir);
    if (!plain_taken)
        return plain;
    return numbered + std::to_string(highest + 1) + ").pdf";
}

bool print_file_open(print_file& file, const std::string& folder, const std::string& base)
{
    // Must come before the reset below, which would otherwise lose the open descriptors and the
    // name of a leftover temporary file.
    print_file_discard(file);
    file = print_file{};
    file.folder = folder;
    file.base = base;
    if (folder.empty() || folder[0] != '/') {
        file.error = ENOENT;
        return false;
    }
    if (!make_folders(folder) ||
        (file.dir_fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) < 0) {
        file.error = errno;
        return false;
    }
    // Tells a failure to create the file from a failure to reach the folder.
    file.in_folder = true;
    for (int t = 0; t < name_tries && file.fd < 0; ++t) {
        file.temp = random_name();
        // O_EXCL refuses a name already in use, and only that case is worth another random name.
        // Opened for reading as well because print_file_read uses the same descriptor.
        file.fd = openat(file.dir_fd, file.temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            break;
    }
    if (file.fd < 0) {
        // Saved before close_fd, which may change errno.
        file.error = errno;
        file.temp.clear();
        close_fd(file.dir_fd);
        return false;
    }
    return true;
}

// The first failure stays in file.error: later writes are refused and commit will not place the
// file.
bool print_file_write(print_file& file, const char* data, std::size_t size)
{
    if (file.fd < 0 || file.error != 0)
        return false;
    while (size > 0) {
        const ssize_t n = write(file.fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write may take only part of the data, so the loop continues with the rest. Zero bytes
        // taken is treated as a full disk, as repeating it might never end.
        if (n <= 0) {
            file.error = n < 0 ? errno : ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool print_file_read(const print_file& file, std::string& out)
{
    out.clear();
    if (file.fd < 0 || file.error != 0)
        return false;
    char block[65536];
    for (off_t at = 0;;) {
        // pread leaves the file position alone, so writing can continue at the end after a read.
        // On failure, out may hold the part read so far.
        const ssize_t n = pread(file.fd, block, sizeof block, at);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        out.append(block, static_cast<std::size_t>(n));
        at += n;
    }
}

// Syncs, closes and only then names the file, so write errors reported late still keep it from
// appearing under its final name. Both descriptors are closed whatever the outcome; on failure the
// temporary file is removed and file.error is kept.
bool print_file_commit(print_file& file)
{
    if (file.fd < 0) {
        if (file.error == 0)
            file.error = EBADF;
        return false;
    }
    // EINVAL means the file does not support syncing, which does not count as a failed print.
    if (file.error == 0 && fdatasync(file.fd) != 0 && errno != EINVAL)
        file.error = errno;
    if (close(file.fd) != 0 && file.error == 0 && errno != EINTR)
        file.error = errno;
    // Set even when close fails: Linux has released the descriptor by then, and closing it again
    // could hit an unrelated file.
    file.fd = -1;
    const bool placed = file.error == 0 && place(file);
    if (!placed)
        print_file_discard(file);
    close_fd(file.dir_fd);
    return placed;
}

void print_file_discard(print_file& file)
{
    close_fd(file.fd);
    // Needs dir_fd still open, hence the folder is closed last.
    if (file.dir_fd >= 0 && !file.temp.empty())
        unlinkat(file.dir_fd, file.temp.c_str(), 0);
    file.temp.clear();
    close_fd(file.dir_fd);
}

std::string print_file_failure(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "the disk is full";
    case EFBIG:
        return "the file would be larger than this system allows";
    case ENOMEM:
        return "out of memory";
    case EACCES:
    case EPERM:
        return "writing there is not allowed";
    case EROFS:
        return "the disk is read-only";
    default: {
        // Lowercased to match the fixed phrases above: "No such file or directory" becomes "no
        // such file or directory".
        std::string text = std::strerror(error);
        if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
            text[0] = static_cast<char>(text[0] - 'A' + 'a');
        return text;
    }
    }
}

} // namespace tkcore
