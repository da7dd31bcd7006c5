#!/usr/bin/env python3
"""Lays out the upgrade tree from its reveal links and writes
src/game/upgrades/screen/TreeLayout.def (node positions, families and the two
nodes each connector joins). Run by hand after the reveal table changes:
    python3 tools/tree_layout.py
The root sits at the centre; each branch of the breadth-first tree of reveal
links gets a wedge sized by its leaves, so branches read as arms; a relaxation
then pushes apart any nodes closer than MIN_GAP."""
import math
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REVEAL = os.path.join(ROOT, "src/game/upgrades/screen/TreeReveal.def")
OUT = os.path.join(ROOT, "src/game/upgrades/screen/TreeLayout.def")
RING = 64.0      # distance between depth rings, content units
MIN_GAP = 60.0   # smallest centre distance between two nodes (nodes are 40 wide)
LONG = 300.0     # a connector longer than this crosses other branches: the last choice

FAMILIES = [  # (family, stem prefixes), first match wins
    ("Lightning", ["lightning"]),
    ("Dynamite", ["dynamite"]),
    ("Plasma", ["plazma"]),
    ("Time", ["moreTime", "chanceToAdd1Second", "chanceAdd1Second"]),
    ("Pickaxe", ["improvedPickaxe", "pickaxeDouble", "spawnPickaxe", "biggerMiningErea", "increaseAndDecrease",
                 "shootCircle", "allProjectile"]),
    ("Economy", ["moreXP", "talentPoints", "doubleXpGoldChance", "finalUpgrade"]),
    ("Metals", ["goldChunk", "copperChunk", "ironChunk", "cobaltChunk", "uraniumChunk", "ismiumChunk",
                "iridiumChunk", "painiteChunk", "full", "spawnCopper", "spawnIron", "Spawn", "marterials",
                "moreMeterials", "craft2Material"]),
    ("Rocks", [""]),
]


def family(stem):
    for name, prefixes in FAMILIES:
        for p in prefixes:
            if (p == "Spawn" and re.match(r"^[a-z]+Spawn$", stem)) or (p != "Spawn" and stem.startswith(p)):
                return name
    return "Rocks"


def read_tables():
    nodes, lines = [], []
    for l in open(REVEAL):
        m = re.match(r'TREE_NODE\((\w+), (\d+), "([^"]*)"\)', l)
        if m:
            nodes.append((m.group(1), m.group(3).split()))
        m = re.match(r'TREE_LINE\((\d+), "([^"]*)"\)', l)
        if m:
            lines.append([t.split("+") for t in m.group(2).split()])
    return nodes, lines


def main():
    nodes, lines = read_tables()
    stems = [n for n, _ in nodes]
    adj = {s: [] for s in stems}
    linked = set()
    for node, revealers in nodes:
        for r in revealers:
            linked.add((r, node))
            if node not in adj[r]:
                adj[r].append(node)
            if r not in adj[node]:
                adj[node].append(r)
    root = stems[0]
    # Children grouped by family so that a family's nodes sit side by side.
    order = {f: i for i, (f, _) in enumerate(FAMILIES)}
    parent, depth, children = {root: None}, {root: 0}, {s: [] for s in stems}
    queue = [root]
    while queue:
        cur = queue.pop(0)
        for nxt in sorted(adj[cur], key=lambda s: (order[family(s)], stems.index(s))):
            if nxt not in parent:
                parent[nxt], depth[nxt] = cur, depth[cur] + 1
                children[cur].append(nxt)
                queue.append(nxt)
    assert len(parent) == len(stems), "every node is reachable from the root"

    leaves = {}

    def count(s):
        leaves[s] = max(1, sum(count(c) for c in children[s]))
        return leaves[s]

    count(root)
    pos = {root: (0.0, 0.0)}

    def place(s, a0, a1):
        total = sum(leaves[c] for c in children[s]) or 1
        a = a0
        for c in children[s]:
            span = (a1 - a0) * leaves[c] / total
            mid = a + span / 2
            r = RING * depth[c]
            pos[c] = (r * math.cos(mid), r * math.sin(mid) * 0.6)
            place(c, a, a + span)
            a += span

    place(root, 0.0, 2 * math.pi)
    # Relax: push apart pairs closer than MIN_GAP; the root stays put.
    for _ in range(400):
        moved = False
        for i, a in enumerate(stems):
            for b in stems[i + 1:]:
                ax, ay = pos[a]
                bx, by = pos[b]
                dx, dy = bx - ax, by - ay
                d = math.hypot(dx, dy)
                if d >= MIN_GAP:
                    continue
                moved = True
                if d < 1e-6:
                    dx, dy, d = 1.0, 0.0, 1.0
                push = (MIN_GAP - d) / 2 + 0.5
                ux, uy = dx / d * push, dy / d * push
                if a != root:
                    pos[a] = (ax - ux, ay - uy)
                if b != root:
                    pos[b] = (bx + ux, by + uy)
                if a == root or b == root:
                    other = b if a == root else a
                    ox, oy = pos[other]
                    pos[other] = (ox + (ux if other == b else -ux), oy + (uy if other == b else -uy))
        if not moved:
            break

    def dist(a, b):
        return math.hypot(pos[a][0] - pos[b][0], pos[a][1] - pos[b][1])

    # Each connector joins two nodes, one revealing the other, of which at
    # least one is named in its row. Among those pairs it takes one no longer
    # than LONG, then the one that stands on the screen under most of the row's
    # terms (both nodes shown whenever the connector is), then one that joins a
    # node no connector has joined yet, then the shortest.
    revealed_by = {s: set() for s in stems}
    sole = {}
    for node, revealers in nodes:
        for r in revealers:
            revealed_by[r].add(node)
        if len(revealers) == 1:
            sole[node] = revealers[0]

    def shown_by(term):
        # A bought node was shown first: where one upgrade alone shows it, that one was bought too.
        bought = set(term)
        grown = True
        while grown:
            grown = False
            for b in list(bought):
                if b in sole and sole[b] not in bought:
                    bought.add(sole[b])
                    grown = True
        shown = set(bought) | {root}
        for b in bought:
            shown |= revealed_by[b]
        return shown

    joined = set()
    ends = []
    for terms in lines:
        names = []
        for t in terms:
            for s in t:
                if s not in names:
                    names.append(s)
        if not names:
            ends.append(None)
            continue
        views = [shown_by(t) for t in terms]
        pairs = set()
        for a in names:
            for b in adj[a]:
                pairs.add((min(a, b), max(a, b)))

        def rank(p):
            both = sum(1 for v in views if p[0] in v and p[1] in v)
            fresh = (p[0] not in joined) + (p[1] not in joined)
            return (dist(*p) > LONG, -both, -fresh, dist(*p), p)

        best = min(pairs, key=rank)
        joined.update(best)
        ends.append(best)

    with open(OUT, "w") as o:
        o.write("// Generated by tools/tree_layout.py; do not edit by hand.\n")
        o.write("// TREE_POS(stem, x, y, family): the node's centre in the tree's content, canvas units.\n")
        for s in stems:
            o.write("TREE_POS(%s, %d, %d, %s)\n" % (s, round(pos[s][0]), round(pos[s][1]), family(s)))
        o.write("// TREE_LINK(index, from, to): the two nodes a connector joins (none for the never-shown ones).\n")
        for i, e in enumerate(ends):
            if e:
                o.write("TREE_LINK(%d, %s, %s)\n" % (i, e[0], e[1]))
    xs = [p[0] for p in pos.values()]
    ys = [p[1] for p in pos.values()]
    print("extent x %d..%d y %d..%d" % (min(xs), max(xs), min(ys), max(ys)))


if __name__ == "__main__":
    main()
