// One game per data directory: the first claim wins, a later launch hands its
// link over the local socket and the first one receives it; the socket is
// private, and a stale one left by an ended game is replaced.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PersistentData.h"
#include "platform/services/LinkHandOver.h"

namespace {

namespace fs = std::filesystem;
using engine::LinkHandOver;

// Gives each test a data directory named after it, so claims of one test do not meet those of
// another, while the runtime directory for the sockets is shared by them.
class HandOver : public ::testing::Test {
protected:
    void SetUp() override {
        dir = engine::PersistentData::Path() + "/handover-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir);
        runtime = engine::PersistentData::Path() + "/runtime";
        fs::create_directories(runtime);
        // Listen refuses a runtime directory that others may enter, as the last test shows, so the
        // mode is set here whatever the umask gave.
        fs::permissions(runtime, fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        // With an error code, remove_all reports a failure without throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Waits until `count` texts arrived at the first instance.
    std::vector<std::string> Received(std::size_t count) {
        std::unique_lock lock(mutex);
        // The condition is tested before the first wait, so texts that came earlier count too.
        // After five seconds the texts received so far are returned, and a missing one fails the
        // caller's comparison instead of hanging the test.
        arrived.wait_for(lock, std::chrono::seconds(5), [&] { return received.size() >= count; });
        return received;
    }
    // The handler takes the lock because it may run on another thread while the test waits in
    // Received. It keeps a pointer to the fixture, so it must not be called after the fixture is
    // gone; the listeners are locals of the test bodies and end before that.
    std::function<void(std::string)> Collect() {
        return [this](std::string text) {
            std::lock_guard lock(mutex);
            received.push_back(std::move(text));
            arrived.notify_all();
        };
    }

    std::string dir;
    std::string runtime;
    std::mutex mutex;
    std::condition_variable arrived;
    // Read and changed only with mutex held.
    std::vector<std::string> received;
};

TEST_F(HandOver, ASecondLaunchHandsItsLinkToTheFirst) {
    LinkHandOver first(dir);
    ASSERT_EQ(first.ClaimDirectory(), LinkHandOver::Claim::First);
    ASSERT_TRUE(first.Listen(Collect()));
    struct stat info {};
    ASSERT_EQ(::stat(LinkHandOver::SocketPath(dir).c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for group and others.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "only this user may connect";

    // A second object in the same process is refused like a second launch, so the tests need no
    // other process for this.
    LinkHandOver second(dir);
    EXPECT_EQ(second.ClaimDirectory(), LinkHandOver::Claim::Taken);
    std::string reason;
    ASSERT_TRUE(second.HandOver("highway-hopper://promo/1", reason)) << reason;
    LinkHandOver third(dir);
    EXPECT_EQ(third.ClaimDirectory(), LinkHandOver::Claim::Taken);
    ASSERT_TRUE(third.HandOver("highway-hopper://promo/2", reason)) << reason;
    EXPECT_EQ(Received(2), (std::vector<std::string>{"highway-hopper://promo/1", "highway-hopper://promo/2"}));
}

TEST_F(HandOver, AnotherDirectoryIsAGameOfItsOwn) {
    LinkHandOver first(dir);
    ASSERT_EQ(first.ClaimDirectory(), LinkHandOver::Claim::First);
    const std::string other = dir + "-other";
    fs::create_directories(other);
    LinkHandOver elsewhere(other);
    EXPECT_EQ(elsewhere.ClaimDirectory(), LinkHandOver::Claim::First);
    EXPECT_NE(LinkHandOver::SocketPath(dir), LinkHandOver::SocketPath(other));
    // This directory lies beside dir, not inside it, so TearDown would leave it behind.
    fs::remove_all(other);
}

TEST_F(HandOver, TheClaimEndsWithTheGameAndAStaleSocketIsReplaced) {
    {
        // The claim is held by the object and ends with it at the closing brace, which stands for
        // the first game quitting.
        LinkHandOver ended(dir);
        ASSERT_EQ(ended.ClaimDirectory(), LinkHandOver::Claim::First);
    }
    // An ordinary file takes the place of a leftover socket. Binding a Unix socket to a path that
    // exists fails, so Listen has to remove it first.
    std::ofstream(LinkHandOver::SocketPath(dir)) << "left behind";
    LinkHandOver next(dir);
    ASSERT_EQ(next.ClaimDirectory(), LinkHandOver::Claim::First);
    ASSERT_TRUE(next.Listen(Collect()));
    LinkHandOver later(dir);
    ASSERT_EQ(later.ClaimDirectory(), LinkHandOver::Claim::Taken);
    std::string reason;
    ASSERT_TRUE(later.HandOver("highway-hopper://x", reason)) << reason;
    EXPECT_EQ(Received(1), (std::vector<std::string>{"highway-hopper://x"}));
}

TEST_F(HandOver, WithNoGameListeningTheHandOverFailsWithTheReason) {
    LinkHandOver first(dir);
    ASSERT_EQ(first.ClaimDirectory(), LinkHandOver::Claim::First);  // claimed, never listening
    LinkHandOver second(dir);
    ASSERT_EQ(second.ClaimDirectory(), LinkHandOver::Claim::Taken);
    std::string reason;
    EXPECT_FALSE(second.HandOver("highway-hopper://x", reason));
    // Without Listen there is no socket file, and the system's text for the missing path reaches
    // the caller through reason.
    EXPECT_NE(reason.find("No such file or directory"), std::string::npos) << reason;
}

TEST_F(HandOver, ALongTextIsReadOnlyUpToTheLimit) {
    LinkHandOver first(dir);
    ASSERT_EQ(first.ClaimDirectory(), LinkHandOver::Claim::First);
    ASSERT_TRUE(first.Listen(Collect()));
    LinkHandOver second(dir);
    ASSERT_EQ(second.ClaimDirectory(), LinkHandOver::Claim::Taken);
    std::string reason;
    // The result is ignored on purpose: what counts is how much arrives, not whether the sender of
    // an overlong text is told of success.
    second.HandOver(std::string(LinkHandOver::kMaxMessageBytes * 4, 'a'), reason);
    const auto texts = Received(1);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].size(), LinkHandOver::kMaxMessageBytes);
}

TEST_F(HandOver, NoLinkIsHandedToASocketAnotherUserListensOn) {
    if (::geteuid() != 0) GTEST_SKIP() << "listening as another user needs root";
    LinkHandOver first(dir);
    // Claims without listening, which makes later launches see a running game but leaves the
    // socket path free for the bind below.
    ASSERT_EQ(first.ClaimDirectory(), LinkHandOver::Claim::First);
    // Another user's socket in the running game's place, answering as a game would.
    const std::string path = LinkHandOver::SocketPath(dir);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and at most size - 1 bytes are copied, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Bound before the fork, while still root: the runtime directory is open to its owner only, so
    // the child could not create the socket after giving up its rights.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // The child writes one byte into this pipe once it listens. Without that signal the hand-over
    // could come too early and fail for a different reason.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    if (other == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first, since a process that has given up root may no longer change it.
        // Listening comes last because Linux reports to a connecting client the user that was in
        // effect at listen.
        if (::setresgid(kNobody, kNobody, kNobody) != 0 || ::setresuid(kNobody, kNobody, kNobody) != 0 ||
            ::listen(fd, 1) != 0)
            ::_exit(1);
        const char one = 1;
        if (::write(ready[1], &one, 1) != 1) ::_exit(1);
        const int peer = ::accept(fd, nullptr, nullptr);
        char buffer[256];
        // Reads until the sender closes its side, then answers, so that a refusal cannot be put
        // down to a missing reply.
        while (::read(peer, buffer, sizeof buffer) > 0) {}
        if (::write(peer, "ok\n", 3) != 3) ::_exit(1);
        ::_exit(0);
    }
    ::close(fd);
    char one = 0;
    ASSERT_EQ(::read(ready[0], &one, 1), 1);
    LinkHandOver second(dir);
    ASSERT_EQ(second.ClaimDirectory(), LinkHandOver::Claim::Taken);
    std::string reason;
    // After a refusal the child may still be waiting in accept or read, which is why it is killed
    // and then reaped below.
    EXPECT_FALSE(second.HandOver("highway-hopper://x", reason));
    EXPECT_NE(reason.find("another user"), std::string::npos) << reason;
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(HandOver, ARuntimeDirectoryOthersMayEnterIsNotUsed) {
    fs::permissions(runtime, fs::perms::all);
    LinkHandOver first(dir);
    ASSERT_EQ(first.ClaimDirectory(), LinkHandOver::Claim::First);
    EXPECT_FALSE(first.Listen(Collect()));
    // TearDown removes only dir, so the runtime directory outlasts this test and gets its mode
    // back here.
    fs::permissions(runtime, fs::perms::owner_all);
}

}  // namespace
