#include "platform/desktop/StopRequests.h"

#include <signal.h>

#include <atomic>

namespace ravenmark::StopRequests {
namespace {

// Written by the signal handler, so only a lock-free atomic is touched there.
std::atomic<int> g_signal{0};
std::string g_reason;  // main thread only

void OnSignal(int signal) {
    g_signal.store(signal);
}

}  // namespace

void InstallSignalHandlers() {
    static_assert(std::atomic<int>::is_always_lock_free);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // The first signal asks for the quit path; the handler then steps aside, so a second one
    // (a player pressing Ctrl-C again) ends the process. A commit cut short that way still leaves
    // the previous store whole.
    action.sa_flags = SA_RESETHAND | SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signal, &action, nullptr);
}

void Request(const std::string& reason) {
    if (g_reason.empty()) g_reason = reason;
}

bool Pending() {
    return g_signal.load() != 0 || !g_reason.empty();
}

std::string Reason() {
    if (!g_reason.empty()) return g_reason;
    switch (g_signal.load()) {
        case SIGTERM:
            return "SIGTERM";
        case SIGINT:
            return "SIGINT";
        case SIGHUP:
            return "SIGHUP";
        default:
            return {};
    }
}

void Clear() {
    g_signal.store(0);
    g_reason.clear();
}

}  // namespace ravenmark::StopRequests
