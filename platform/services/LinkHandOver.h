#pragma once
// One game per data directory. The first launch claims the directory (an
// exclusive lock on "instance.lock" in it, released when the process ends)
// and listens on a local socket in the user's runtime directory; a later
// launch for the same directory finds the claim taken and hands its deep
// link to the running game through that socket instead of running a second
// game on the same save. Only a peer of the same user is listened to or
// handed a link, and a handed-over text is read up to kMaxMessageBytes; its
// sanitising is the receiver's (DeepLinkService::ReceiveLink).
//
// The socket is "$XDG_RUNTIME_DIR/highway-hopper-<hash of the directory>.sock",
// or, without a runtime directory, the same name in a private
// "/tmp/highway-hopper-<uid>" directory. Listening runs on a thread of its
// own; the received callback is called there.
#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class LinkHandOver {
public:
    static constexpr std::size_t kMaxMessageBytes = 16 * 1024;

    enum class Claim { First, Taken, Failed };

    explicit LinkHandOver(std::string dataDirectory);
    ~LinkHandOver();
    LinkHandOver(const LinkHandOver&) = delete;
    LinkHandOver& operator=(const LinkHandOver&) = delete;

    // First: this process is the game of the directory. Taken: another one is.
    // Failed: the lock could not be taken or tested (the reason is logged).
    Claim ClaimDirectory();
    // After a First claim: each text a later launch hands over goes to
    // `received`, on the listening thread. False (logged) when the socket
    // cannot be made.
    bool Listen(std::function<void(std::string)> received);
    // After a Taken claim: hands `link` to the running game and waits for its
    // answer (retrying briefly while that game is still starting). False with
    // the reason when it could not be handed over.
    bool HandOver(std::string_view link, std::string& reason);

    static std::string SocketPath(const std::string& dataDirectory);

private:
    void Serve(int listening, std::function<void(std::string)> received);
    void StopListening();

    std::string dataDirectory;
    int lockFile = -1;
    int listening = -1;
    int stopSignal = -1;
    std::string socketPath;
    std::thread listener;
};

}  // namespace engine
