#include "platform/render/ArtRegistry.h"

#include <deque>
#include <unordered_map>

namespace pf {

namespace {

// A deque keeps the entries where they are as more are added, so the index
// and the pointers callers hold stay valid.
struct Registry {
    std::deque<ArtEntry> entries;
    std::vector<ArtEntry> flat;  // what entries() hands out, rebuilt on add
    std::unordered_map<std::string_view, ArtEntry*> index;  // keys view the entries' own ids
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

void ArtRegistry::add(std::vector<ArtEntry> entries) {
    Registry& r = registry();
    for (ArtEntry& e : entries) {
        auto it = r.index.find(e.id);
        if (it != r.index.end()) {
            // The id stays: the index's key views it.
            ArtEntry& old = *it->second;
            old.worldSize = e.worldSize;
            old.draw = e.draw;
            old.variant = e.variant;
            old.stretchable = e.stretchable;
            continue;
        }
        r.entries.push_back(std::move(e));
        r.index.emplace(r.entries.back().id, &r.entries.back());
    }
    r.flat.assign(r.entries.begin(), r.entries.end());
}

std::span<const ArtEntry> ArtRegistry::entries() { return registry().flat; }

const ArtEntry* ArtRegistry::find(std::string_view id) {
    const Registry& r = registry();
    auto it = r.index.find(id);
    return it == r.index.end() ? nullptr : it->second;
}

Vec2 ArtRegistry::worldSize(std::string_view id) {
    const ArtEntry* e = find(id);
    return e ? e->worldSize : Vec2{1, 1};
}

}  // namespace pf
