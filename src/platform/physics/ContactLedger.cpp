#include "platform/physics/ContactLedger.h"

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"

namespace pf {

void ContactLedger::begin(std::uint32_t idA, Collider& a, std::uint32_t idB, Collider& b) {
    std::uint64_t key = keyOf(idA, idB);
    if (pairs_.count(key)) return;
    // The side whose object was created first hears first.
    std::size_t sa = a.object().serial(), sb = b.object().serial();
    bool aFirst = sa != sb ? sa < sb : idA < idB;
    Collider* lo = aFirst ? &a : &b;
    Collider* hi = aFirst ? &b : &a;
    std::uint64_t seq = nextSeq_++;
    pairs_.emplace(key, Pair{lo, hi, seq});
    order_.emplace_back(key, seq);
    if (hearsStays(a) || hearsStays(b)) stayOrder_.emplace_back(key, seq);
    queue_.push_back(Event{Kind::Enter, key, seq, lo, hi, true, true});
}

void ContactLedger::end(std::uint32_t idA, Collider& a, std::uint32_t idB, Collider& b) {
    (void)a;
    (void)b;
    std::uint64_t key = keyOf(idA, idB);
    auto it = pairs_.find(key);
    if (it == pairs_.end()) return;
    Pair p = it->second;
    pairs_.erase(it);
    // A pair whose enter never went out ends silently: no exit without an enter.
    if (p.announcedAt == 0) return;
    // An object already switched off never hears of it, even if it comes back
    // on before the exit is delivered.
    queue_.push_back(Event{Kind::Exit, key, p.seq, p.a, p.b, p.a->object().activeInHierarchy(),
                           p.b->object().activeInHierarchy()});
}

bool ContactLedger::touching(std::uint32_t idA, std::uint32_t idB) const { return pairs_.count(keyOf(idA, idB)) != 0; }

void ContactLedger::clear() {
    pairs_.clear();
    order_.clear();
    stayOrder_.clear();
    queue_.clear();
}

bool ContactLedger::hearsStays(const Collider& c) {
    for (const auto& comp : c.object().components())
        if (comp->wantsContactStay()) return true;
    return false;
}

void ContactLedger::forgetEnded(std::vector<Ordered>& list) const {
    std::size_t w = 0;
    for (auto& ks : list) {
        auto it = pairs_.find(ks.first);
        if (it != pairs_.end() && it->second.seq == ks.second) list[w++] = ks;
    }
    list.resize(w);
}

void ContactLedger::send(Kind kind, Collider& to, Collider& other) {
    // Indexed by Kind.
    static constexpr void (Component::*kCalls[])(Collider&) = {&Component::onContactEnter, &Component::onContactStay,
                                                                &Component::onContactExit};
    SceneObject& obj = to.object();
    const auto& comps = obj.components();
    // Handlers may add components or switch the object off: re-check every time.
    for (std::size_t i = 0; i < comps.size(); ++i) {
        if (!obj.activeInHierarchy()) return;
        Component* c = comps[i].get();
        if (!c->isCreated() || !c->isEnabled()) continue;
        if (kind == Kind::Stay && !c->wantsContactStay()) continue;
        (c->*kCalls[static_cast<int>(kind)])(other);
    }
}

void ContactLedger::drainQueue() {
    // The queue may grow while it is drained (handlers switching colliders off).
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        Event e = queue_[i];
        if (e.kind == Kind::Enter) {
            auto it = pairs_.find(e.key);
            if (it == pairs_.end() || it->second.seq != e.seq || it->second.announcedAt != 0) continue;
            it->second.announcedAt = round_;
            send(Kind::Enter, *e.a, *e.b);
            // The first side's handlers may have ended the pair: the second
            // side then never saw the enter, so it gets no exit either.
            if (!pairs_.count(e.key)) {
                for (std::size_t j = i + 1; j < queue_.size(); ++j)
                    if (queue_[j].kind == Kind::Exit && queue_[j].key == e.key && queue_[j].seq == e.seq)
                        queue_[j].toB = false;
                continue;
            }
            send(Kind::Enter, *e.b, *e.a);
        } else {
            if (e.toA && e.a->object().activeInHierarchy()) send(Kind::Exit, *e.a, *e.b);
            if (e.toB && e.b->object().activeInHierarchy()) send(Kind::Exit, *e.b, *e.a);
        }
    }
    queue_.clear();
}

void ContactLedger::deliver() {
    if (delivering_) return;
    delivering_ = true;
    drainQueue();
    if (listenersDirty_) {
        listenersDirty_ = false;
        stayOrder_.clear();
        for (auto& ks : order_) {
            auto it = pairs_.find(ks.first);
            if (it != pairs_.end() && it->second.seq == ks.second &&
                (hearsStays(*it->second.a) || hearsStays(*it->second.b)))
                stayOrder_.push_back(ks);
        }
    }
    // Stays, for pairs announced in an earlier round, in begin order. The
    // handlers may begin pairs (they go to the end of the list) or change the
    // listeners: the pairs of this round are the ones listed now.
    std::size_t n = stayOrder_.size();
    for (std::size_t i = 0; i < n && i < stayOrder_.size(); ++i) {
        auto [key, seq] = stayOrder_[i];
        auto it = pairs_.find(key);
        if (it == pairs_.end() || it->second.seq != seq) continue;
        if (it->second.announcedAt == 0 || it->second.announcedAt == round_) continue;
        Collider* a = it->second.a;
        Collider* b = it->second.b;
        send(Kind::Stay, *a, *b);
        it = pairs_.find(key);
        if (it != pairs_.end() && it->second.seq == seq) send(Kind::Stay, *b, *a);
    }
    drainQueue();
    // Forget ended pairs from the order lists now and then.
    if (order_.size() > 2 * pairs_.size() + 64) forgetEnded(order_);
    if (stayOrder_.size() > 2 * pairs_.size() + 64) forgetEnded(stayOrder_);
    ++round_;
    delivering_ = false;
}

}  // namespace pf
