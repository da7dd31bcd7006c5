#pragma once
// Bookkeeping of touching collider pairs and the delivery of their contact
// events to the objects' components. The physics world reports beginnings and
// ends here (also from inside the physics engine's callbacks: recording only,
// no game code runs then); deliver() runs the game's handlers afterwards.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace pf {

class Collider;

class ContactLedger {
public:
    /// The pair (a, b) started touching. Ids are the world's stable collider ids.
    void begin(std::uint32_t idA, Collider& a, std::uint32_t idB, Collider& b);
    /// The pair stopped touching (moved apart, a collider switched off, ...).
    /// Its exit is delivered only if its enter was, and only to objects that
    /// are still active now and when it is delivered.
    void end(std::uint32_t idA, Collider& a, std::uint32_t idB, Collider& b);

    /// Delivers queued enter and exit events in the order they happened, then
    /// a stay for every pair that touched before this call, one event at a
    /// time, to the enabled components of both objects (the object created first
    /// hears first). An object switched off meanwhile gets nothing; an enter whose
    /// pair ended before its turn is dropped. Events caused by the handlers
    /// themselves (a collider switched off) are delivered in the same call.
    void deliver();

    /// A component that hears stays was switched on: pairs of its object that
    /// nobody heard stays of so far are looked at again at the next delivery.
    void listenersChanged() { listenersDirty_ = true; }

    bool touching(std::uint32_t idA, std::uint32_t idB) const;
    std::size_t touchingCount() const { return pairs_.size(); }
    /// Drops everything without delivering (the world is going away).
    void clear();

private:
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Pair {
        Collider* a;  ///< the side that hears first
        Collider* b;
        std::uint64_t seq;
        std::uint64_t announcedAt = 0;  ///< delivery round of the enter; 0: not yet
    };
    using Ordered = std::pair<std::uint64_t, std::uint64_t>;  ///< (key, seq)
    struct Event {
        Kind kind;
        std::uint64_t key;
        std::uint64_t seq;
        Collider* a;
        Collider* b;
        bool toA;
        bool toB;
    };
    static std::uint64_t keyOf(std::uint32_t x, std::uint32_t y) {
        return x < y ? (std::uint64_t(x) << 32) | y : (std::uint64_t(y) << 32) | x;
    }
    void send(Kind kind, Collider& to, Collider& other);
    void drainQueue();
    static bool hearsStays(const Collider& c);
    void forgetEnded(std::vector<Ordered>& list) const;

    std::unordered_map<std::uint64_t, Pair> pairs_;
    std::vector<Ordered> order_;  ///< every pair in begin order
    // The pairs one of whose objects has a component that hears stays, in
    // begin order: a field of resting rocks costs nothing per step when no
    // one listens to their stays.
    std::vector<Ordered> stayOrder_;
    bool listenersDirty_ = false;
    std::vector<Event> queue_;
    std::uint64_t nextSeq_ = 1;
    std::uint64_t round_ = 1;
    bool delivering_ = false;
};

}  // namespace pf
