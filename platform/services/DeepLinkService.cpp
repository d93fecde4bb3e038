/*
 * Runs one worker thread that takes tasks from a queue in order, so answers and handler calls
 * never overlap. The calls that queue work lock the mutex, update the shared Service and add a
 * task; Deliver later checks the registration and calls the handler with the mutex free. A second
 * lock, delivery, is held during handler calls, and where both are needed it is taken first. Links
 * that come while nothing is registered wait in pendingLinks until RegisterHandlers queues them.
 */
#include "platform/services/DeepLinkService.h"

#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "platform/services/JsonLinesFile.h"
#include "platform/services/LinkText.h"

namespace engine {
namespace {

constexpr const char* kToken = "local-registration-token";

struct Service {
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void()>> tasks;
    // True while a popped task runs. The queue is already empty during the last task, so
    // WaitUntilIdle needs this flag as well.
    bool busy = false;
    bool stopping = false;
    std::thread worker;

    // Held while a handler runs, so unregistering waits for it.
    std::mutex delivery;
    DeepLinkService::Handlers handlers;
    bool registered = false;
    std::vector<std::string> pendingLinks;
    std::optional<DeepLinkService::DependencyStatus> status;
    JsonLinesFile log{"deep-links.jsonl"};

    // A running task is finished and joined before the members go away, but tasks still queued are
    // dropped, because Work checks stopping first.
    ~Service() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable()) worker.join();
    }

    // Runs `task` on the service's thread, after the tasks before it. Caller holds `mutex`.
    void Run(std::function<void()> task) {
        tasks.push_back(std::move(task));
        if (!worker.joinable()) worker = std::thread([this] { Work(); });
        wake.notify_one();
    }

    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !tasks.empty(); });
            if (stopping) return;
            std::function<void()> task = std::move(tasks.front());
            tasks.pop_front();
            busy = true;
            // Tasks lock the mutex themselves, so it must be free while one runs.
            lock.unlock();
            task();
            lock.lock();
            busy = false;
            if (tasks.empty()) idle.notify_all();
        }
    }

    // Caller holds `mutex`.
    void Record(const nlohmann::ordered_json& line) { log.Append(line, "deep-link call"); }

    // Calls one handler on the service's thread (no lock held by the caller).
    void Deliver(const std::function<void(DeepLinkService::Handlers&)>& call) {
        // Registration is checked when the task runs, so a link queued before UnregisterHandlers
        // is dropped if its turn comes after. The handlers are copied so that the mutex is free
        // during the call and a handler may call ReceiveLink. A handler must not call
        // UnregisterHandlers, which would wait for the delivery lock its own thread holds.
        std::lock_guard hold(delivery);
        DeepLinkService::Handlers current;
        {
            std::lock_guard lock(mutex);
            if (!registered) return;
            current = handlers;
        }
        call(current);
    }

    // Caller holds `mutex`.
    void DeliverLink(std::string url) {
        Run([this, url = std::move(url)] {
            Deliver([&](DeepLinkService::Handlers& h) {
                if (h.link) h.link(url);
            });
        });
    }

    // Caller holds the mutex. A status that was set wins over the environment; otherwise only the
    // exact text "0" gives UnavailableMissing, so an unset variable or "00" gives Available.
    DeepLinkService::DependencyStatus Status() const {
        if (status) return *status;
        const char* env = std::getenv("HH_DEEP_LINKS_AVAILABLE");
        return env && std::string(env) == "0" ? DeepLinkService::DependencyStatus::UnavailableMissing
                                              : DeepLinkService::DependencyStatus::Available;
    }
};

Service& S() {
    static Service service;
    return service;
}

}  // namespace

const char* DeepLinkService::StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

void DeepLinkService::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    Service& s = S();
    std::lock_guard lock(s.mutex);
    // Fixed at the request, so a later SetDependencyStatus does not alter this answer. The
    // continuation runs outside Deliver, so unregistering neither stops it nor waits for it.
    const DependencyStatus status = s.Status();
    s.Run([&s, status, continuation = std::move(continuation)] {
        {
            std::lock_guard inner(s.mutex);
            s.Record({{"call", "checkDependencies"}, {"status", StatusName(status)}});
        }
        if (continuation) continuation(status);
    });
}

void DeepLinkService::RegisterHandlers(Handlers handlers) {
    Service& s = S();
    std::lock_guard lock(s.mutex);
    s.handlers = std::move(handlers);
    s.registered = true;
    s.Record({{"call", "registerHandlers"}});
    // The token is queued before the waiting links, and the mutex is held throughout, so newer
    // links come after both. Registering again replaces the handlers and sends the token again.
    s.Run([&s] {
        s.Deliver([&](Handlers& h) {
            {
                std::lock_guard inner(s.mutex);
                s.Record({{"call", "token"}});
            }
            if (h.token) h.token(kToken);
        });
    });
    for (std::string& url : s.pendingLinks) s.DeliverLink(std::move(url));
    s.pendingLinks.clear();
}

void DeepLinkService::UnregisterHandlers() {
    Service& s = S();
    // Taken before the mutex, as in Deliver; the opposite order could deadlock with a delivery in
    // progress.
    std::lock_guard hold(s.delivery);
    std::lock_guard lock(s.mutex);
    if (!s.registered) return;
    s.registered = false;
    s.handlers = {};
    s.Record({{"call", "unregisterHandlers"}});
}

void DeepLinkService::ReceiveLink(std::string_view raw) {
    Service& s = S();
    std::string url = LinkText::Sanitised(raw);
    std::lock_guard lock(s.mutex);
    s.Record({{"call", "link"}, {"url", url}});
    if (s.registered) s.DeliverLink(std::move(url));
    else s.pendingLinks.push_back(std::move(url));
}

void DeepLinkService::ReceiveMessage(std::string_view rawSender) {
    Service& s = S();
    std::string sender = LinkText::Sanitised(rawSender);
    std::lock_guard lock(s.mutex);
    // Unlike a link, a message is not kept: with nothing registered when its turn comes, it is
    // dropped without a log line.
    s.Run([&s, sender = std::move(sender)] {
        s.Deliver([&](Handlers& h) {
            {
                std::lock_guard inner(s.mutex);
                s.Record({{"call", "message"}, {"sender", sender}});
            }
            if (h.message) h.message(sender);
        });
    });
}

void DeepLinkService::SetDependencyStatus(DependencyStatus status) {
    std::lock_guard lock(S().mutex);
    S().status = status;
}

std::string DeepLinkService::LogPath() { return S().log.Path(); }

std::vector<nlohmann::ordered_json> DeepLinkService::Log() {
    std::lock_guard lock(S().mutex);
    return S().log.ReadAll();
}

// Must not be called from a task or handler: busy stays true until that task returns, so the wait
// would not end.
void DeepLinkService::WaitUntilIdle() {
    Service& s = S();
    std::unique_lock lock(s.mutex);
    s.idle.wait(lock, [&s] { return s.tasks.empty() && !s.busy; });
}

void DeepLinkService::ResetForTests() {
    // Both calls take the locks themselves, so they come before the lock below. Clearing the log
    // afterwards also removes the line UnregisterHandlers writes.
    WaitUntilIdle();
    UnregisterHandlers();
    Service& s = S();
    std::lock_guard lock(s.mutex);
    s.pendingLinks.clear();
    s.status.reset();
    s.log.Clear();
    s.log = JsonLinesFile("deep-links.jsonl");
}

}  // namespace engine
