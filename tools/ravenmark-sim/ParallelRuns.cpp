/*
 * Splits a batch of battles over forked processes and gathers the outcomes through one pipe per
 * worker. Each worker plays its share and writes a fixed-size message and the effect tally after
 * each battle; the parent polls the pipes and stores each outcome at the battle's own index, so
 * arrival order doesn't matter. Structs cross the pipe as raw memory, which works because both
 * ends are the same program after fork. The write and read functions must agree on the order of
 * the pieces. A worker's exception travels as text and is thrown again once the children have been
 * reaped.
 */
#include "tools/ravenmark-sim/ParallelRuns.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>

namespace ravenmark::sim {
namespace {

// One battle's outcome as a worker sends it, followed by its effect tally
// (WriteLandings); an error is sent as index kErrorIndex followed by the
// message's length and bytes.
struct Message {
    uint64_t index = 0;
    uint64_t frames = 0;
    double gameSeconds = 0;
    int32_t turns = 0;
    int32_t enemyTurns = 0;
    std::array<int32_t, 6> allyTurns{};
    uint8_t won = 0, timedOut = 0;
};
// All bits set; it can't clash with a battle, whose index is below the count.
constexpr uint64_t kErrorIndex = ~uint64_t{0};

// A pipe may accept only part of the data at once, so this goes on from where the last write
// stopped. False means the message may be cut off.
bool WriteAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = write(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The counterpart of WriteAll: a single read may return less than was asked. The end of the pipe
// also gives false, even halfway through the data.
bool ReadAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = read(fd, at, size);
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The fixed-size part of one landing; nameLength bytes of name follow it, without a terminating
// zero.
struct LandingHeader {
    int32_t offered = 0, landed = 0;
    uint32_t nameLength = 0;
    uint8_t buff = 0;
};

// Sends the number of landings, then a header and a name for each. ReadLandings takes them in this
// same order.
bool WriteLandings(int fd, const std::vector<EffectLanding>& landings) {
    const uint32_t count = static_cast<uint32_t>(landings.size());
    if (!WriteAll(fd, &count, sizeof count)) return false;
    for (const EffectLanding& e : landings) {
        const LandingHeader h{e.offered, e.landed, static_cast<uint32_t>(e.name.size()),
                              e.buff ? uint8_t{1} : uint8_t{0}};
        if (!WriteAll(fd, &h, sizeof h) || !WriteAll(fd, e.name.data(), e.name.size())) return false;
    }
    return true;
}

bool ReadLandings(int fd, std::vector<EffectLanding>& landings) {
    uint32_t count = 0;
    // The limits here and on the name length are tested before memory is reserved, so a garbled
    // count can't ask for a huge block. Up to 65536 landings and names of up to 4096 bytes pass.
    if (!ReadAll(fd, &count, sizeof count) || count > (1u << 16)) return false;
    landings.resize(count);
    for (EffectLanding& e : landings) {
        LandingHeader h;
        if (!ReadAll(fd, &h, sizeof h) || h.nameLength > (1u << 12)) return false;
        e.name.assign(h.nameLength, '\0');
        if (!ReadAll(fd, e.name.data(), h.nameLength)) return false;
        e.offered = h.offered;
        e.landed = h.landed;
        e.buff = h.buff != 0;
    }
    return true;
}

// The whole life of a child process: it plays every stride-th battle from `first`. With count 10
// and stride 4, worker 1 plays 1, 5 and 9. It leaves through _exit, so the child neither runs the
// parent's exit handlers nor flushes output buffers copied by fork.
[[noreturn]] void Work(int fd, size_t first, size_t count, size_t stride,
                       const std::function<simulation::BattleOutcome(size_t)>& play) {
    try {
        for (size_t i = first; i < count; i += stride) {
            const simulation::BattleOutcome o = play(i);
            Message m{i, o.frames, o.gameSeconds, o.turns, o.enemyTurns, {}, o.won, o.timedOut};
            for (size_t slot = 0; slot < m.allyTurns.size(); ++slot)
                m.allyTurns[slot] = o.allyTurns[slot];
            if (!WriteAll(fd, &m, sizeof m) || !WriteLandings(fd, o.effectLandings)) _exit(3);
        }
    } catch (const std::exception& error) {
        // The index alone marks this as an error; the other fields keep their defaults and are not
        // read.
        const Message m{kErrorIndex};
        const uint64_t length = std::strlen(error.what());
        WriteAll(fd, &m, sizeof m);
        WriteAll(fd, &length, sizeof length);
        WriteAll(fd, error.what(), length);
        _exit(2);
    }
    _exit(0);
}

// Reads one battle's outcome (or a worker's error) from `fd`; false at the
// worker's end, after its error, or on a broken message.
bool ReadMessage(int fd, std::vector<simulation::BattleOutcome>& outcomes, std::string& failure,
                 size_t& received) {
    Message m;
    if (!ReadAll(fd, &m, sizeof m)) return false;
    if (m.index == kErrorIndex) {
        uint64_t length = 0;
        if (ReadAll(fd, &length, sizeof length) && length < (1u << 16)) {
            std::string text(length, '\0');
            // Only the first error to arrive is kept; later ones are read and dropped.
            if (ReadAll(fd, text.data(), length) && failure.empty()) failure = text;
        }
        return false;
    }
    // The index picks the slot to write to, so it is checked before use.
    if (m.index >= outcomes.size()) return false;
    simulation::BattleOutcome& o = outcomes[m.index];
    // The tally follows the message in the pipe and must be consumed before the next message can
    // be read. A battle counts as received only when both parts arrived.
    if (!ReadLandings(fd, o.effectLandings)) return false;
    o.won = m.won != 0;
    o.turns = m.turns;
    o.enemyTurns = m.enemyTurns;
    for (size_t slot = 0; slot < o.allyTurns.size(); ++slot)
        o.allyTurns[slot] = m.allyTurns[slot];
    o.gameSeconds = m.gameSeconds;
    o.frames = m.frames;
    o.timedOut = m.timedOut != 0;
    ++received;
    return true;
}

}  // namespace

std::vector<simulation::BattleOutcome> RunInParallel(
    size_t count, int jobs, const std::function<simulation::BattleOutcome(size_t)>& play) {
    std::vector<simulation::BattleOutcome> outcomes(count);
    // No more workers than battles, and at least one job: 3 battles with 8 jobs start 3 workers,
    // and a job count of 0 acts as 1.
    const size_t workers = std::min(count, static_cast<size_t>(std::max(jobs, 1)));
    // With one worker nothing is forked, and an exception from `play` reaches the caller with its
    // own type.
    if (workers <= 1) {
        for (size_t i = 0; i < count; ++i)
            outcomes[i] = play(i);
        return outcomes;
    }
    std::vector<int> reads;
    std::vector<pid_t> children;
    for (size_t w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("cannot open a pipe to a worker");
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start a worker process");
        if (child == 0) {
            close(fds[0]);
            // The child inherits the read ends of earlier workers. Left open here, they would keep
            // those pipes alive after the parent closed its own copies, and a worker writing to
            // one could block instead of failing.
            for (int fd : reads)
                close(fd);
            Work(fds[1], w, count, workers, play);
        }
        // The parent's copy of the write end must go, or the pipe would never report its end when
        // the worker exits. Closing it before the next fork also keeps it out of later children.
        close(fds[1]);
        reads.push_back(fds[0]);
        children.push_back(child);
    }
    // Every worker is read as its messages come: a worker whose pipe is full
    // waits for the reader, so reading one to its end before the next would
    // leave the others waiting.
    std::string failure;
    size_t received = 0;
    std::vector<pollfd> open;
    for (int fd : reads)
        open.push_back({fd, POLLIN, 0});
    while (!open.empty()) {
        if (poll(open.data(), open.size(), -1) < 0) {
            if (errno == EINTR) continue;
            // With the read ends closed, workers still writing fail and exit, so the waits below
            // can finish.
            for (const pollfd& p : open)
                close(p.fd);
            failure = "cannot wait for the worker processes";
            break;
        }
        for (size_t k = 0; k < open.size();) {
            // Any event leads to a read, including a hang-up, because a finished worker may have
            // left messages in the pipe. Each pass takes one message per ready pipe.
            if (open[k].revents != 0 && !ReadMessage(open[k].fd, outcomes, failure, received)) {
                close(open[k].fd);
                // Erasing moves the next entry into position k, so k stays as it is.
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            ++k;
        }
    }
    // Reaps every child. The exit status isn't examined: a missing battle shows in `received`, and
    // an error in `failure`.
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
    }
    // Tested before the count, since a worker that reported an error usually leaves battles
    // unplayed and its message says more.
    if (!failure.empty()) throw std::runtime_error(failure);
    if (received != count)
        throw std::runtime_error("a worker process stopped before its battles were played");
    return outcomes;
}

}  // namespace ravenmark::sim
