// The desktop display talks to a notification service on a private session
// bus: a fake service here records what it is asked. Showing an id again
// replaces the notification on screen (the service is told which one to
// replace) instead of adding a second one.
#include <gtest/gtest.h>

#include <gio/gio.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/DesktopNotificationDisplay.h"

namespace {

// GDBus parses this text in Serve and holds both sides to it: a call whose arguments don't fit is
// turned down before Answer sees it, and a reply must have the declared out types. The format
// strings in Answer therefore have to change together with these signatures.
constexpr const char* kInterfaceXml = R"(
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
  </interface>
</node>)";

// The desktop's notification service, as far as the display uses it, on its own thread.
class FakeNotificationService {
public:
    // What is kept of one Notify call; replaces is 0 when the caller asks for a new notification.
    struct Notify {
        unsigned replaces;
        std::string summary;
        std::string body;
    };

    // Blocks until Serve has reported success or failure, so a test never races the service's
    // start. The predicate covers a report that comes before the wait begins.
    FakeNotificationService() {
        thread = std::thread([this] { Serve(); });
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return state != State::Starting; });
    }
    ~FakeNotificationService() {
        if (loop) g_main_loop_quit(loop);
        // Serve and Answer use the members on the other thread, so it has to end before they are
        // destroyed; a std::thread destroyed while joinable would also terminate the program.
        thread.join();
    }
    bool Ready() {
        std::lock_guard lock(mutex);
        return state == State::Serving;
    }
    // Returns a copy, since Answer appends on the service thread. Answer records a call before
    // replying, so a caller that has its reply will find the call here.
    std::vector<Notify> Notified() {
        std::lock_guard lock(mutex);
        return notified;
    }
    std::vector<unsigned> Closed() {
        std::lock_guard lock(mutex);
        return closed;
    }

private:
    // Failed also ends the constructor's wait, so a missing bus shows up as Ready() being false
    // and not as a hang.
    enum class State { Starting, Serving, Failed };

    void Serve() {
        GMainContext* context = g_main_context_new();
        // GDBus delivers calls to the context that is the thread's default at registration. This
        // has to come before the object is registered, and the loop below must run the same
        // context, or no call would reach Answer.
        g_main_context_push_thread_default(context);
        GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kInterfaceXml, nullptr);
        static const GDBusInterfaceVTable vtable = {&FakeNotificationService::Call, nullptr, nullptr, {}};
        // The order of the operands matters: node is dereferenced only after the null check.
        // Registration returns 0 on failure.
        bool ok = connection && node &&
                  g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications", node->interfaces[0],
                                                    &vtable, this, nullptr, nullptr) != 0;
        if (ok) {
            // The name is requested after the object is registered, so a client that finds the
            // name also finds the object behind it.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", 0u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
            ok = reply != nullptr;
            if (reply) g_variant_unref(reply);
        }
        // Created before the state is published, so the loop pointer is set by the time the
        // constructor returns.
        loop = g_main_loop_new(context, false);
        {
            std::lock_guard lock(mutex);
            state = ok ? State::Serving : State::Failed;
        }
        changed.notify_all();
        if (ok) g_main_loop_run(loop);
        g_main_loop_unref(loop);
        if (node) g_dbus_node_info_unref(node);
        if (connection) g_object_unref(connection);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    // GDBus takes a plain function, so this one turns the user data given at registration back
    // into the object.
    static void Call(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* parameters,
                     GDBusMethodInvocation* invocation, void* self) {
        static_cast<FakeNotificationService*>(self)->Answer(method, parameters, invocation);
    }

    void Answer(const std::string& method, GVariant* parameters, GDBusMethodInvocation* invocation) {
        std::lock_guard lock(mutex);
        if (method == "Notify") {
            const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            unsigned replaces = 0;
            // The & strings point into parameters and live only as long as it does; notified
            // stores copies. Passing null for the last three arguments skips them.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, nullptr,
                          nullptr, nullptr);
            notified.push_back({replaces, summary, body});
            // A replacement keeps its id and a new notification takes the next one: replaces
            // values 0, 1, 0 are answered with 1, 1, 2.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", replaces ? replaces : nextId++));
        } else if (method == "CloseNotification") {
            unsigned id = 0;
            g_variant_get(parameters, "(u)", &id);
            closed.push_back(id);
            // A null value stands for the empty reply of a method without out arguments.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        } else if (method == "GetCapabilities") {
            const char* none[] = {nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", none));
        } else {
            // Only GetServerInformation can arrive here, as GDBus itself rejects methods the XML
            // doesn't declare.
            g_dbus_method_invocation_return_value(invocation,
                                                  g_variant_new("(ssss)", "fake-notifications", "tests", "1", "1.2"));
        }
    }

    std::thread thread;
    std::mutex mutex;
    std::condition_variable changed;
    State state = State::Starting;
    GMainLoop* loop = nullptr;
    std::vector<Notify> notified;
    std::vector<unsigned> closed;
    // Starts at 1 because 0 in a Notify call means that nothing is replaced.
    unsigned nextId = 1;
};

class DesktopNotifications : public ::testing::Test {
protected:
    void SetUp() override {
        bus = g_test_dbus_new(G_TEST_DBUS_NONE);
        // Also points the process's session bus address at the private daemon, so it must run
        // before anything opens the session bus.
        g_test_dbus_up(bus);
        if (!g_test_dbus_get_bus_address(bus)) GTEST_SKIP() << "no dbus-daemon to run a private session bus";
    }
    void TearDown() override {
        if (!bus) return;
        // Waits for GDBus's shared session connection to be released, which works because the
        // test's service and display are gone by now.
        g_test_dbus_down(bus);
        g_object_unref(bus);
    }
    GTestDBus* bus = nullptr;
};

TEST_F(DesktopNotifications, ShowingAnIdAgainReplacesTheNotificationOnScreen) {
    FakeNotificationService service;
    ASSERT_TRUE(service.Ready());
    {
        // The inner scope destroys the display first, while the service can still answer it.
        engine::DesktopNotificationDisplay display("Highway Hopper");
        ASSERT_TRUE(display.Start());
        ASSERT_TRUE(display.Show(247, "Reminder!", "Your cash is ready to collect"));
        ASSERT_TRUE(display.Show(247, "Reminder!", "Again"));
        ASSERT_TRUE(display.Show(5, "Other", "text"));
        const auto notified = service.Notified();
        ASSERT_EQ(notified.size(), 3u);
        EXPECT_EQ(notified[0].replaces, 0u);
        EXPECT_EQ(notified[0].summary, "Reminder!");
        EXPECT_EQ(notified[0].body, "Your cash is ready to collect");
        EXPECT_EQ(notified[1].replaces, 1u) << "the first one is replaced";
        EXPECT_EQ(notified[1].body, "Again");
        EXPECT_EQ(notified[2].replaces, 0u) << "another id is a notification of its own";
        display.CloseAll();
        // These are the ids the service handed out, not 247 and 5: 247 holds 1 and 5 holds 2.
        // Showing 247 twice still leads to a single close.
        EXPECT_EQ(service.Closed(), (std::vector<unsigned>{2u, 1u}));
    }
}

// The private bus is running but nobody owns the notification name, so Start fails, and Show
// reports failure too.
TEST_F(DesktopNotifications, WithoutANotificationServiceTheDisplayDoesNotStart) {
    engine::DesktopNotificationDisplay display("Highway Hopper");
    EXPECT_FALSE(display.Start());
    EXPECT_FALSE(display.Show(247, "Reminder!", "text"));
}

}  // namespace
