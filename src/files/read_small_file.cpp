#include "files/read_small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace quvolo {
namespace {

std::string error_text(int error) {
    return std::generic_category().message(error);
}

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

}  // namespace

std::optional<std::string> read_small_file(const std::string& path, std::size_t most,
                                           std::string& problem) {
    // Non-blocking, so that opening a FIFO with no writer returns at once; the type is then
    // checked on the opened file itself, which cannot change under us.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0) {
        if (errno == ENOENT) {
            return std::string();
        }
        problem = path + " 无法读取：" + error_text(errno);
        return std::nullopt;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        problem = path + " 无法读取：" + error_text(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = path + " 不是普通文件";
        return std::nullopt;
    }
    const std::string too_large = path + " 大于 " + std::to_string(most) + " 字节";
    if (static_cast<std::size_t>(status.st_size) > most) {
        problem = too_large;
        return std::nullopt;
    }
    // The file may grow after fstat: read one byte past the limit to notice.
    std::string bytes(most + 1, '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = path + " 无法读取：" + error_text(errno);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        filled += static_cast<std::size_t>(got);
    }
    if (filled > most) {
        problem = too_large;
        return std::nullopt;
    }
    bytes.resize(filled);
    return bytes;
}

}  // namespace quvolo
