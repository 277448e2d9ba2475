/*
 * Loads a regular file into a string through a POSIX descriptor, under a byte cap. The size from
 * fstat only refuses an oversized file early and sizes the first buffer; the read loop settles the
 * real length.
 */
#include "engine/core/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Closes the descriptor on each way out of the reader, the throws included. A negative fd, left by
// a failed open, is skipped.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string ReadTextFile(const std::filesystem::path& file, size_t maxBytes) {
    const std::string name = file.string();
    // Non-blocking so that opening a pipe does not wait for a writer; fstat then refuses it.
    Descriptor in{::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (in.fd < 0) throw TextFileError(name + ": cannot open the file: " + std::strerror(errno));
    struct stat info {};
    if (::fstat(in.fd, &info) != 0)
        throw TextFileError(name + ": cannot read the file: " + std::strerror(errno));
    if (!S_ISREG(info.st_mode)) throw TextFileError(name + ": not a regular file");
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        throw TextFileError(name + ": too large (" + std::to_string(info.st_size) + " bytes; at most " +
                            std::to_string(maxBytes) + ")");
    std::string text;
    text.resize(static_cast<size_t>(info.st_size));
    size_t used = 0;
    while (true) {
        if (used == text.size()) {
            // The file may have grown since fstat: read on, but never past the cap.
            if (text.size() > maxBytes)
                throw TextFileError(name + ": too large (more than " + std::to_string(maxBytes) + " bytes)");
            // The one byte beyond the cap tells a file of exactly maxBytes from a longer one. A
            // 10-byte file fills its buffer, grows it to 4106 under a large cap, and the next read
            // returns 0. A reported size of 0 also grows here first, so a zero-length read is not
            // taken for the end.
            text.resize(std::min(text.size() + 4096, maxBytes + 1));
        }
        const ssize_t got = ::read(in.fd, text.data() + used, text.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw TextFileError(name + ": cannot read the file: " + std::strerror(errno));
        }
        if (got == 0) break;
        used += static_cast<size_t>(got);
    }
    // Drops the part of the buffer that no read filled.
    text.resize(used);
    if (used > maxBytes)
        throw TextFileError(name + ": too large (more than " + std::to_string(maxBytes) + " bytes)");
    return text;
}

}  // namespace engine
