/*
 * Finds the directory for saved data and reads, replaces, appends to and sets aside files by their
 * full path. The directory is chosen on first use and kept in one process-wide string, which the
 * file operations do not consult. Reading is bounded by a caller's size cap and refuses anything
 * but regular files. Replacing goes through a temporary file, so a failure before the rename
 * leaves the previous contents in place. Failures come back as results or reason texts, and some
 * are also logged.
 */
#include "platform/PersistentData.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DebugLog.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the path can be asked for even while other
// globals are being initialized.
std::string& PathRef() {
    static std::string path;
    return path;
}
}  // namespace

std::string PersistentData::DefaultPath() {
    // A variable that is set but empty counts as unset and the next choice is tried.
    if (const char* env = std::getenv("HH_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/highway-hopper";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/highway-hopper";
    return "./highway-hopper-data";
}

const std::string& PersistentData::Path() {
    if (PathRef().empty()) SetPath(DefaultPath());
    return PathRef();
}

// Trailing slashes are dropped, but a lone "/" stays. The path is kept even when the directory
// cannot be created, so later file operations fail with their own errors.
void PersistentData::SetPath(const std::string& dir) {
    std::string clean = dir;
    while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
    std::error_code ec;
    std::filesystem::create_directories(clean, ec);
    if (ec) DebugLog::Error("Cannot create data directory " + clean + ": " + ec.message());
    PathRef() = clean;
}

bool PersistentData::Exists(const std::string& file) {
    // With an error code the check does not throw; a path that cannot be examined counts as
    // absent.
    std::error_code ec;
    return std::filesystem::exists(file, ec);
}

namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// The kind of a file that is not a regular file, in words.
std::string KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

using FileRead = PersistentData::FileRead;

std::string TooLargeReason(std::size_t maxBytes) {
    return "more than the " + std::to_string(maxBytes) + " bytes a file of its kind may hold";
}

FileRead Refused(FileRead::Outcome outcome, std::string reason) {
    FileRead result;
    result.outcome = outcome;
    result.reason = std::move(reason);
    return result;
}

// Checks what a stat gave: a regular file of at most maxBytes.
std::optional<FileRead> CheckKindAndSize(const struct stat& info, std::size_t maxBytes) {
    if (!S_ISREG(info.st_mode)) return Refused(FileRead::Outcome::NotARegularFile, KindOf(info.st_mode));
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        return Refused(FileRead::Outcome::TooLarge,
                       std::to_string(info.st_size) + " bytes, " + TooLargeReason(maxBytes));
    }
    return std::nullopt;
}

}  // namespace

PersistentData::FileRead PersistentData::Read(const std::string& file, std::size_t maxBytes) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        const int error = errno;
        if (error == ENOENT) return Refused(FileRead::Outcome::Missing, "no such file");
        return Refused(FileRead::Outcome::Failed, SystemReason(error));
    }
    // Checked before opening, because merely opening a device or a pipe can have effects of its
    // own.
    if (auto refused = CheckKindAndSize(info, maxBytes)) return *refused;
    // Not blocking: a pipe put in place after the check must not hang the read.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return Refused(error == ENOENT ? FileRead::Outcome::Missing : FileRead::Outcome::Failed, SystemReason(error));
    }
    FileRead result;
    // The name may point to another file by now, so kind and size are checked again on the file
    // actually opened.
    if (::fstat(fd, &info) != 0) {
        result = Refused(FileRead::Outcome::Failed, SystemReason(errno));
    } else if (auto refused = CheckKindAndSize(info, maxBytes)) {
        result = *refused;
    } else {
        // The file may grow while it is read: never take more than one byte past the cap.
        const std::size_t limit = maxBytes == std::numeric_limits<std::size_t>::max() ? maxBytes : maxBytes + 1;
        // The reported size is only a first guess for the buffer; the loop below reads on until
        // the end of the file.
        result.bytes.resize(std::min<std::size_t>(static_cast<std::size_t>(info.st_size), limit));
        std::size_t used = 0;
        while (true) {
            // A full buffer does not prove the end was reached, so it grows and reads again. With
            // a cap of 10 the limit is 11: a 10-byte file fills 10, grows to 11 and then reads 0
            // bytes, while a file that has grown fills the 11th byte and is refused as too large.
            if (used == result.bytes.size()) {
                if (used >= limit) break;
                result.bytes.resize(std::min(limit, std::max<std::size_t>(used * 2, 4096)));
            }
            const ssize_t n = ::read(fd, result.bytes.data() + used, result.bytes.size() - used);
            // A signal interrupted the call before any byte was read; nothing is lost by trying
            // again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result = Refused(FileRead::Outcome::Failed, SystemReason(errno));
                break;
            }
            if (n == 0) break;
            used += static_cast<std::size_t>(n);
        }
        if (result.outcome != FileRead::Outcome::Failed) {
            // Cuts off the unused tail, left by the growth above or by a file that shrank since
            // fstat.
            result.bytes.resize(used);
            if (used > maxBytes) {
                result = Refused(FileRead::Outcome::TooLarge, TooLargeReason(maxBytes));
            } else {
                result.outcome = FileRead::Outcome::Read;
            }
        }
    }
    ::close(fd);
    return result;
}

// No practical size cap, and a missing file looks the same as an unreadable one; use Read where
// the difference matters.
std::optional<std::vector<std::uint8_t>> PersistentData::ReadAll(const std::string& file) {
    FileRead read = Read(file, std::numeric_limits<std::size_t>::max());
    if (!read.Ok()) return std::nullopt;
    return std::move(read.bytes);
}

// The order is write, fsync, close, rename: readers of `file` see either the old contents or the
// new ones in full. The temporary file stands in the same directory because rename cannot cross
// file systems. Two writers of the same file would share the temporary name.
bool PersistentData::WriteAllDurable(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    std::string temp = file + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        DebugLog::Error("Cannot write " + temp + ": " + SystemReason(errno));
        return false;
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        // write may take fewer bytes than asked, so the loop continues from what was accepted.
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const std::string reason = n < 0 ? SystemReason(errno) : "nothing was written";
            ::close(fd);
            ::unlink(temp.c_str());
            DebugLog::Error("Cannot write " + temp + ": " + reason);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    std::string reason;
    // The contents must reach the disk before the rename does, or a power loss could leave the new
    // name on an incomplete file. Later steps keep the first reason found.
    if (::fsync(fd) != 0) reason = SystemReason(errno);
    if (::close(fd) != 0 && reason.empty()) reason = SystemReason(errno);
    if (reason.empty() && std::rename(temp.c_str(), file.c_str()) != 0) reason = SystemReason(errno);
    if (!reason.empty()) {
        ::unlink(temp.c_str());
        DebugLog::Error("Cannot write " + file + ": " + reason);
        return false;
    }
    // Make the rename itself durable.
    std::string dir = std::filesystem::path(file).parent_path().string();
    // A bare file name has no parent path, so the current directory is synced. Failure here is not
    // reported, since the new file is already in place.
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool PersistentData::AppendLine(const std::string& file, std::string_view line, std::string& reason) {
    // Not blocking: a pipe without a reader in place of the file is refused, not waited on.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = SystemReason(errno);
        return false;
    }
    // Line and newline share one buffer so that they normally go out in a single write, which
    // O_APPEND places at the current end of the file.
    std::string text(line);
    text.push_back('\n');
    std::size_t written = 0;
    reason.clear();
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            reason = n < 0 ? SystemReason(errno) : "nothing was written";
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    // Some file systems report a failed write only on close; an earlier reason is kept.
    if (::close(fd) != 0 && reason.empty()) reason = SystemReason(errno);
    return reason.empty();
}

std::string PersistentData::TimeStampedAsideName(const std::string& file, std::time_t when) {
    // localtime_r fills the caller's struct instead of a shared static one, so threads do not
    // disturb each other.
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return file + ".damaged-" + stamp;
}

namespace {

// Renames without ever replacing what stands at the target; false with
// errno EEXIST when the name is taken.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL means the file system lacks the flag, ENOSYS that the kernel lacks the call. Other
    // errors, EEXIST among them, go to the caller through errno.
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without the flag: check, then rename.
    struct stat info {};
    // lstat does not follow links, so a dangling symbolic link also counts as a taken name.
    if (::lstat(to.c_str(), &info) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

// Tries ".damaged-1", ".damaged-2" and so on, then one name with the current time. If only the
// first is taken, the file becomes ".damaged-2". `reason` is set only on failure.
std::optional<std::string> PersistentData::MoveAside(const std::string& file, std::string& reason) {
    for (int n = 1; n <= kNumberedAsideNames + 1; ++n) {
        const std::string target = n <= kNumberedAsideNames ? file + ".damaged-" + std::to_string(n)
                                                            : TimeStampedAsideName(file, std::time(nullptr));
        if (RenameNoReplace(file, target)) return target;
        // Only a taken name is worth another try; other errors would most likely repeat for each
        // name.
        if (errno != EEXIST) {
            reason = SystemReason(errno);
            return std::nullopt;
        }
    }
    reason = "every name it could take is in use";
    return std::nullopt;
}

}  // namespace engine
