/*
 * Lets a later process pass one text to the first over a Unix stream socket, with a file lock
 * deciding which is which. ClaimDirectory has to come first: its winner calls Listen, which starts
 * a thread that serves one connection at a time, and a loser calls HandOver. The sender writes its
 * text, closes its writing half and waits; the listener reads to that end, runs the callback and
 * then answers. Both sides derive the socket path from the data directory.
 */
#include "platform/services/LinkHandOver.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/DebugLog.h"

namespace engine {
namespace {

constexpr const char* kLockFile = "/instance.lock";
constexpr const char* kAnswer = "ok\n";
// A later launch waits this long for a game that is still starting to listen.
constexpr int kConnectTries = 40;
constexpr auto kConnectPause = std::chrono::milliseconds(50);
// Neither side waits longer than this for the other to write.
constexpr int kTransferTimeoutSeconds = 5;

std::string Why() { return std::strerror(errno); }

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

std::string SocketDirectory() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // A relative value would depend on the working directory, so it is passed over; user 1000 then
    // gets /tmp/highway-hopper-1000.
    if (runtime && runtime[0] == '/') return runtime;
    return "/tmp/highway-hopper-" + std::to_string(::geteuid());
}

// The directory exists, is ours and no one else may enter it (made so when missing).
bool PrivateDirectory(const std::string& dir, std::string& reason) {
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        reason = "cannot make " + dir + ": " + Why();
        return false;
    }
    // lstat looks at the name itself, so a symbolic link to a directory fails the S_ISDIR test
    // below.
    struct stat info {};
    if (::lstat(dir.c_str(), &info) != 0) {
        reason = "cannot read " + dir + ": " + Why();
        return false;
    }
    // Mode 0700 & 077 is 0 and passes; 0755 & 077 is 055 and is refused, because others could
    // enter.
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        reason = dir + " is not a private directory of this user";
        return false;
    }
    return true;
}

// The limit holds for each single recv or send. One that runs out returns a negative count, which
// ends ReadUpTo with what it has and makes WriteAll fail.
void SetTimeouts(int socket) {
    const timeval timeout{kTransferTimeoutSeconds, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

bool Address(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

bool WriteAll(int socket, std::string_view bytes) {
    while (!bytes.empty()) {
        // send may take just part of the bytes, hence the loop. MSG_NOSIGNAL turns a peer that has
        // gone into an error here instead of a SIGPIPE that would end the process.
        const ssize_t n = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Reads until the peer stops writing, at most `limit` bytes.
std::string ReadUpTo(int socket, std::size_t limit) {
    std::string text;
    char buffer[4096];
    while (text.size() < limit) {
        const ssize_t n = ::recv(socket, buffer, std::min(sizeof buffer, limit - text.size()), 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool SameUser(int socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}

}  // namespace

LinkHandOver::LinkHandOver(std::string dataDirectory) : dataDirectory(std::move(dataDirectory)) {}

LinkHandOver::~LinkHandOver() {
    // The socket file goes before the lock is released; the other way round, this could remove the
    // socket of a game that had just claimed the directory.
    StopListening();
    if (lockFile >= 0) ::close(lockFile);
}

std::string LinkHandOver::SocketPath(const std::string& dataDirectory) {
    std::error_code ec;
    // Different spellings of one directory, such as through a symbolic link or "..", must give the
    // same hash, or the launches would miss each other.
    std::string canonical = std::filesystem::weakly_canonical(dataDirectory, ec).string();
    if (ec || canonical.empty()) canonical = dataDirectory;
    char hash[17];
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(Fnv1a(canonical)));
    return SocketDirectory() + "/highway-hopper-" + hash + ".sock";
}

LinkHandOver::Claim LinkHandOver::ClaimDirectory() {
    const std::string path = dataDirectory + kLockFile;
    // O_CLOEXEC matters for the lock: a child program that inherited the descriptor would keep the
    // directory claimed after this process ended.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) {
        DebugLog::Error("Cannot open " + path + ": " + Why());
        return Claim::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        // The lock lasts as long as this descriptor stays open, so it is kept until the
        // destructor.
        lockFile = fd;
        return Claim::First;
    }
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return Claim::Taken;
    DebugLog::Error("Cannot lock " + path + ": " + std::strerror(error));
    return Claim::Failed;
}

bool LinkHandOver::Listen(std::function<void(std::string)> received) {
    std::string reason;
    const std::string path = SocketPath(dataDirectory);
    sockaddr_un address{};
    if (!PrivateDirectory(SocketDirectory(), reason) || !Address(path, address)) {
        DebugLog::Warning("Links from later launches cannot be received: " +
                          (reason.empty() ? "the socket path " + path + " is too long" : reason));
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::unlink(path.c_str());  // left by a game that ended without removing it: the claim is ours
    // chmod comes before listen, so no connection is accepted until the mode is set; a launch that
    // connects in between gets ECONNREFUSED and tries again.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(path.c_str(), 0600) != 0 || ::listen(fd, 8) != 0) {
        DebugLog::Warning("Links from later launches cannot be received: " + path + ": " + Why());
        if (fd >= 0) ::close(fd);
        return false;
    }
    listening = fd;
    socketPath = path;
    // Set before the thread starts, since Serve reads it without a lock.
    stopSignal = ::eventfd(0, EFD_CLOEXEC);
    listener = std::thread([this, fd, received = std::move(received)] { Serve(fd, received); });
    return true;
}

void LinkHandOver::Serve(int fd, std::function<void(std::string)> received) {
    while (true) {
        pollfd waits[2] = {{fd, POLLIN, 0}, {stopSignal, POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            DebugLog::Error("Listening for handed-over links stopped: " + Why());
            return;
        }
        // Looked at first, so a stop wins over a connection that is waiting.
        if (waits[1].revents) return;
        if (!(waits[0].revents & POLLIN)) continue;
        const int peer = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) continue;
        if (!SameUser(peer)) {
            DebugLog::Warning("A link offered by another user was refused");
            ::close(peer);
            continue;
        }
        SetTimeouts(peer);
        std::string text = ReadUpTo(peer, kMaxMessageBytes);
        // The answer follows the callback, so a confirmed link has already been passed on; a slow
        // callback keeps the sender waiting.
        received(std::move(text));
        WriteAll(peer, kAnswer);
        ::close(peer);
    }
}

void LinkHandOver::StopListening() {
    if (!listener.joinable()) return;
    const std::uint64_t one = 1;
    if (::write(stopSignal, &one, sizeof one) < 0) DebugLog::Warning("Cannot stop the link listener: " + Why());
    // The descriptors are closed after the join because Serve may still be using them.
    listener.join();
    ::close(listening);
    ::close(stopSignal);
    ::unlink(socketPath.c_str());
    listening = stopSignal = -1;
}

bool LinkHandOver::HandOver(std::string_view link, std::string& reason) {
    const std::string path = SocketPath(dataDirectory);
    sockaddr_un address{};
    if (!Address(path, address)) {
        reason = "the socket path " + path + " is too long";
        return false;
    }
    // At most 40 pauses of 50 ms, about 2 seconds.
    for (int attempt = 0; attempt < kConnectTries; ++attempt) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            reason = Why();
            return false;
        }
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            const int error = errno;
            ::close(fd);
            reason = path + ": " + std::strerror(error);
            // The socket may not be bound yet (ENOENT) or not listening yet (ECONNREFUSED); other
            // errors end the attempt at once.
            if (error != ENOENT && error != ECONNREFUSED) return false;
            std::this_thread::sleep_for(kConnectPause);
            continue;
        }
        // The listening end must be a game of this user, not someone else's socket in its place.
        if (!SameUser(fd)) {
            ::close(fd);
            reason = path + " is listened on by another user";
            return false;
        }
        SetTimeouts(fd);
        // Closing the writing half ends the listener's ReadUpTo; otherwise it would wait for its
        // timeout.
        const bool sent = WriteAll(fd, link) && ::shutdown(fd, SHUT_WR) == 0;
        const std::string answer = sent ? ReadUpTo(fd, 16) : "";
        ::close(fd);
        if (answer == kAnswer) return true;
        reason = sent ? "the running game did not confirm the link" : "the link could not be sent: " + Why();
        return false;
    }
    return false;
}

}  // namespace engine
