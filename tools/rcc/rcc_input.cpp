#include "rcc_input.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct rcc_fd {
    int fd;
    ~rcc_fd()
    {
        if (fd >= 0)
            close(fd);
    }
};

std::string rcc_kind_of(mode_t mode)
{
    if (S_ISDIR(mode))
        return "is a directory";
    if (S_ISFIFO(mode))
        return "is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "is a device, not a regular file";
    return "is not a regular file";
}

} // namespace

std::optional<std::string> rcc_read_file(const std::string& path, std::size_t cap,
                                         std::string& why)
{
    // Non-blocking, so that opening a FIFO without a writer returns at once;
    // the file is then refused by its kind before anything is read.
    const rcc_fd f{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (f.fd < 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (fstat(f.fd, &st) != 0) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        why = rcc_kind_of(st.st_mode);
        return std::nullopt;
    }
    const std::string too_large = "is larger than " + std::to_string(cap) + " bytes";
    if (static_cast<std::size_t>(st.st_size) > cap) {
        why = too_large;
        return std::nullopt;
    }
    // Read to the end rather than to the size seen: a file that grows
    // meanwhile is held to the cap all the same.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[1 << 16];
    for (;;) {
        const ssize_t n = read(f.fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            why = std::strerror(errno);
            return std::nullopt;
        }
        if (n == 0)
            break;
        if (bytes.size() + static_cast<std::size_t>(n) > cap) {
            why = too_large;
            return std::nullopt;
        }
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return bytes;
}
