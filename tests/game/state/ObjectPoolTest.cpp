/*
 * Runs the object pool inside an engine scene and checks how its queues are filled, emptied and
 * given back to. A table ties each kind to its take and return methods, its template, size and
 * parent fields and its expected placement, so one loop can cover them all. Tests set sizes and
 * templates first and then step the driver, because the prefill happens in that step and uses what
 * it finds. After that they take and return objects and look at queue order, active state and
 * parent. Small components on the templates travel with the copies and report or provoke what
 * happens when a copy is switched on or off.
 */
#include "game/state/ObjectPool.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

using Kind = ObjectPool::Kind;
using pf::SceneObject;
using pf::Vec3;

/// Notes where its object stood each time it was switched on.
class RecordsEnable : public pf::ComponentOf<RecordsEnable> {
public:
    int enables = 0;
    SceneObject* parentAtEnable = nullptr;
    Vec3 scaleAtEnable{};
    Vec3 worldAtEnable{};
    // The values are captured inside the callback because a look at the finished object cannot
    // tell whether it was placed before or after it was switched on.
    void onEnable() override {
        ++enables;
        parentAtEnable = object().parent();
        scaleAtEnable = object().localScale();
        worldAtEnable = object().worldPosition();
    }
};

/// Gives its own object back to the pool when it is switched off, as pickaxes
/// and rock particles do.
class ReturnsItselfOnDisable : public pf::ComponentOf<ReturnsItselfOnDisable> {
public:
    // Must name the kind whose template carries this component, or the object would go back into
    // the wrong queue. The default fits the pickaxe test, which leaves it alone.
    Kind kind = Kind::Pickaxe;
    // Goes through the static instance, so the pool must have set it before its prefill switches
    // off the first copy.
    void onDisable() override { ObjectPool::instance->Return(kind, &object()); }
};

// Says what the pool overrides when it places a copy. Keep leaves the template's world position
// and scale, World forces the world position and leaves the scale, and Scale forces the local
// scale and leaves the position.
enum class Expect { Keep, World, Scale };

// Pointers to members rather than to one pool's fields, so the same row works on whichever pool a
// test has built, as in pool.*r.size or (pool.*r.take)().
struct KindRow {
    Kind kind;
    const char* name;
    SceneObject* (ObjectPool::*take)();
    void (ObjectPool::*give)(SceneObject*);
    SceneObject* ObjectPool::*templ;
    int ObjectPool::*size;
    SceneObject* ObjectPool::*parent;
    int defaultSize;
    Expect placement;
    // A world position or a local scale, depending on placement; Keep rows ignore it.
    Vec3 value;
};

// The order of these rows is not the order of creation, which the prefill test spells out by
// itself. Beam, plazma, electricity and dynamite share projectileParent.
const KindRow kRows[] = {
    {Kind::Text, "text", &ObjectPool::GetTextFromPool, &ObjectPool::ReturnTextFromPool, &ObjectPool::textTemplate,
     &ObjectPool::textPoolSize, &ObjectPool::textParent, 50, Expect::Keep, {}},
    {Kind::Pickaxe, "pickaxe", &ObjectPool::GetPickaxeFromPool, &ObjectPool::ReturnPickaxeFromPool,
     &ObjectPool::pickaxeTemplate, &ObjectPool::pickaxePoolSize, &ObjectPool::pickaxeParent, 50, Expect::Keep, {}},
    {Kind::Rock, "rock", &ObjectPool::GetRockFromPool, &ObjectPool::ReturnRockFromPool, &ObjectPool::rockTemplate,
     &ObjectPool::rockPoolSize, &ObjectPool::rockParent, 50, Expect::Keep, {}},
    {Kind::Tile, "tile", &ObjectPool::GetTileFromPool, &ObjectPool::ReturnTileFromPool, &ObjectPool::tileTemplate,
     &ObjectPool::tilePoolSize, &ObjectPool::tileParent, 150, Expect::Keep, {}},
    {Kind::RockParticle, "particle", &ObjectPool::GetRockParticleFromPool, &ObjectPool::ReturnRockParticleToPool,
     &ObjectPool::rockParticleTemplate, &ObjectPool::rockParticlePoolSize, &ObjectPool::rockParticleParent, 25,
     Expect::Keep, {}},
    {Kind::BeamOfLight, "beam", &ObjectPool::GetBeamOfLightFromPool, &ObjectPool::ReturnBeamOfLight,
     &ObjectPool::beamOfLightTemplate, &ObjectPool::beamOfLightPoolSize, &ObjectPool::projectileParent, 5,
     Expect::World, {0, 0, 0}},
    {Kind::PlazmaBall, "plazma", &ObjectPool::GetPlazmaBallFromPool, &ObjectPool::ReturnPlazmaBallToPool,
     &ObjectPool::plazmaBallTemplate, &ObjectPool::plazmaBallPoolSize, &ObjectPool::projectileParent, 10,
     Expect::World, {0, 0, 0}},
    {Kind::TheMineMaterial, "mine", &ObjectPool::GetTheMineMaterialFromPool,
     &ObjectPool::ReturnTheMineMaterialFromPool, &ObjectPool::mineMaterialTemplate, &ObjectPool::mineMaterialPoolSize,
     &ObjectPool::theMineMaterialParent, 35, Expect::Keep, {}},
    {Kind::CircleCollider, "circle", &ObjectPool::GetColliderCircleFromPool,
     &ObjectPool::ReturnCircleColliderFromPool, &ObjectPool::circleColliderTemplate,
     &ObjectPool::circleColliderPoolSize, &ObjectPool::circleParent, 10, Expect::Scale, {0.8f, 0.8f, 0}},
    {Kind::Electricity, "electricity", &ObjectPool::GetElectricitySplashFromPool,
     &ObjectPool::ReturnElectricitySplashFromPool, &ObjectPool::electricityTemplate, &ObjectPool::electricityPoolSize,
     &ObjectPool::projectileParent, 35, Expect::Scale, {5.5f, 5.5f, 5.5f}},
    {Kind::Dynamite, "dynamite", &ObjectPool::GetDynamiteFromPool, &ObjectPool::ReturnDynamiteFromPool,
     &ObjectPool::dynamiteTemplate, &ObjectPool::dynamitePoolSize, &ObjectPool::projectileParent, 40, Expect::Scale,
     {0.6f, 0.6f, 0.6f}},
};

// A kind that is not in the table yields the first row, so the returned reference stays valid.
const KindRow& row(Kind k) {
    for (const auto& r : kRows)
        if (r.kind == k) return r;
    return kRows[0];
}

// Templates stand at (3, 4) with scale 1.5; parents at (10, 20) with scale 2,
// so keeping the world position and scale is visible in the local values.
const Vec3 kTemplatePos{3, 4, 0};
const Vec3 kTemplateScale{1.5f, 1.5f, 1.5f};

class ObjectPoolTest : public testenv::EngineTest {
protected:
    // Gives a pool whose fields are all set but which has not been filled yet. Sizes and templates
    // can still be changed until the first driver step.
    ObjectPool& makePool(const char* name = "ObjectPool") {
        ObjectPool& pool = scene().create(name).addComponent<ObjectPool>();
        // The two arrays run in parallel: name i belongs to field i. A new parent needs an entry
        // at the same place in both and a higher loop bound below.
        const char* parents[] = {"pickaxeParent", "rockParent", "tileParent", "rockParticleParent",
                                 "textParent", "theMineMaterialParent", "circleParent", "projectileParent"};
        SceneObject* ObjectPool::*fields[] = {&ObjectPool::pickaxeParent, &ObjectPool::rockParent,
                                              &ObjectPool::tileParent, &ObjectPool::rockParticleParent,
                                              &ObjectPool::textParent, &ObjectPool::theMineMaterialParent,
                                              &ObjectPool::circleParent, &ObjectPool::projectileParent};
        for (int i = 0; i < 8; ++i) {
            SceneObject& p = scene().create(parents[i]);
            p.setLocalPosition({10, 20, 0});
            p.setLocalScale({2, 2, 2});
            pool.*fields[i] = &p;
        }
        for (const auto& r : kRows) {
            SceneObject& t = scene().createTemplate(std::string("tmpl-") + r.name);
            t.setLocalPosition(kTemplatePos);
            t.setLocalScale(kTemplateScale);
            // Sitting on the template, the recorder is copied along, so each pooled object has one
            // of its own.
            t.addComponent<RecordsEnable>();
            pool.*r.templ = &t;
        }
        return pool;
    }
    // Has to run before the first step to have an effect on the prefill. Tests pass 0 and then
    // raise one size to keep the other queues out of the way.
    static void setAllSizes(ObjectPool& pool, int n) {
        for (const auto& r : kRows) pool.*r.size = n;
    }
    // Where a made object must stand, whether prefilled or made for a taker.
    static void expectPlaced(const ObjectPool& pool, const KindRow& r, const SceneObject& o) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(o.parent(), pool.*r.parent);
        Vec3 world = o.worldPosition();
        Vec3 expectWorld = r.placement == Expect::World ? r.value : kTemplatePos;
        EXPECT_NEAR(world.x, expectWorld.x, 1e-4f);
        EXPECT_NEAR(world.y, expectWorld.y, 1e-4f);
        // The parent's scale is 2, so keeping a world scale of 1.5 needs a local scale of 1.5 / 2
        // = 0.75. A forced scale is taken as local and is not divided.
        Vec3 expectScale = r.placement == Expect::Scale ? r.value : Vec3{0.75f, 0.75f, 0.75f};
        EXPECT_NEAR(o.localScale().x, expectScale.x, 1e-5f);
        EXPECT_NEAR(o.localScale().y, expectScale.y, 1e-5f);
        EXPECT_NEAR(o.localScale().z, expectScale.z, 1e-5f);
    }
};

TEST_F(ObjectPoolTest, PrefillMakesEveryKindInItsOrderSizeParentAndPlacement) {
    ObjectPool& pool = makePool();
    driver.step();
    ASSERT_EQ(ObjectPool::instance, &pool);

    // The serial comes first so that sorting the plain pairs puts them in order of creation.
    std::vector<std::pair<std::size_t, Kind>> made;
    for (const auto& r : kRows) {
        const auto& q = pool.QueueOf(r.kind);
        EXPECT_EQ(static_cast<int>(q.size()), r.defaultSize) << r.name;
        for (SceneObject* o : q) {
            EXPECT_FALSE(o->activeSelf());
            EXPECT_EQ(o->name(), std::string("tmpl-") + r.name);
            expectPlaced(pool, r, *o);
            made.emplace_back(o->serial(), r.kind);
        }
    }
    // Creation order, as runs of one kind.
    std::sort(made.begin(), made.end());
    std::vector<std::pair<Kind, int>> runs;
    for (auto& [serial, kind] : made) {
        // Neighbours of one kind collapse into a run: Rock, Rock, Tile becomes {Rock, 2}, {Tile,
        // 1}. Kinds made in turns would give more and shorter runs and fail the comparison.
        if (runs.empty() || runs.back().first != kind)
            runs.emplace_back(kind, 1);
        else
            ++runs.back().second;
    }
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::Text, 50},         {Kind::Pickaxe, 50},     {Kind::Rock, 50},           {Kind::RockParticle, 25},
        {Kind::Tile, 150},        {Kind::TheMineMaterial, 35}, {Kind::BeamOfLight, 5}, {Kind::Electricity, 35},
        {Kind::Dynamite, 40},     {Kind::PlazmaBall, 10},  {Kind::CircleCollider, 10},
    };
    EXPECT_EQ(runs, expected);
}

TEST_F(ObjectPoolTest, SizesSetInTheSceneReplaceTheDefaults) {
    ObjectPool& pool = makePool();
    // Zero is a real size, not a request for the default: the text queue stays empty below instead
    // of getting its 50.
    setAllSizes(pool, 0);
    pool.tilePoolSize = 196;
    pool.rockPoolSize = 3;
    driver.step();
    EXPECT_EQ(pool.QueueOf(Kind::Tile).size(), 196u);
    EXPECT_EQ(pool.QueueOf(Kind::Rock).size(), 3u);
    EXPECT_TRUE(pool.QueueOf(Kind::Text).empty());
}

TEST_F(ObjectPoolTest, TakesComeFirstInFirstOut) {
    ObjectPool& pool = makePool();
    setAllSizes(pool, 0);
    pool.rockPoolSize = 3;
    driver.step();
    SceneObject* a = pool.GetRockFromPool();
    SceneObject* b = pool.GetRockFromPool();
    SceneObject* c = pool.GetRockFromPool();
    // Serials grow with creation, so rising serials show that the object made first is also taken
    // first.
    EXPECT_LT(a->serial(), b->serial());
    EXPECT_LT(b->serial(), c->serial());
    for (SceneObject* o : {a, b, c}) EXPECT_TRUE(o->activeInHierarchy());
    EXPECT_TRUE(pool.QueueOf(Kind::Rock).empty());

    // The return order b, c, a differs from the order of serials and from the order of taking.
    // Only a true queue hands them out as b, c, a again; a stack would give a, c, b.
    pool.ReturnRockFromPool(b);
    pool.ReturnRockFromPool(c);
    pool.ReturnRockFromPool(a);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(pool.GetRockFromPool(), b);
    EXPECT_EQ(pool.GetRockFromPool(), c);
    EXPECT_EQ(pool.GetRockFromPool(), a);
    EXPECT_TRUE(a->activeInHierarchy());
}

TEST_F(ObjectPoolTest, ReturnLeavesParentAndPlacementAsTheTakerLeftThem) {
    ObjectPool& pool = makePool();
    // With a single rock in the queue, the next take has to give back the same one, so any change
    // to its parent or position would come from the pool.
    setAllSizes(pool, 1);
    driver.step();
    SceneObject* rock = pool.GetRockFromPool();
    SceneObject& field = scene().create("field");
    rock->setParent(&field);
    rock->setLocalPosition({7, 8, 0});
    pool.ReturnRockFromPool(rock);
    EXPECT_EQ(pool.GetRockFromPool(), rock);
    EXPECT_EQ(rock->parent(), &field);
    EXPECT_EQ(rock->localPosition(), (Vec3{7, 8, 0}));
}

// An empty queue makes a new object under the kind's parent, with the kind's
// placement, switched on even when the template is off, and already in place
// when its components are first enabled.
TEST_F(ObjectPoolTest, EmptyQueueMakesAnObjectPlacedLikeAPrefilledOne) {
    ObjectPool& pool = makePool();
    setAllSizes(pool, 0);
    // The templates are off before anything is copied, so a taken object can be active only
    // because the pool switched it on.
    for (const auto& r : kRows) (pool.*r.templ)->setActive(false);
    driver.step();
    for (const auto& r : kRows) {
        SCOPED_TRACE(r.name);
        SceneObject* o = (pool.*r.take)();
        ASSERT_NE(o, nullptr);
        EXPECT_TRUE(o->activeInHierarchy());
        expectPlaced(pool, r, *o);
        auto* rec = o->getComponent<RecordsEnable>();
        // Exactly one enable: an object switched on first, then off for placement and on again
        // would count 2.
        EXPECT_EQ(rec->enables, 1);
        EXPECT_EQ(rec->parentAtEnable, pool.*r.parent);
        EXPECT_EQ(rec->scaleAtEnable, o->localScale());

        // It joins the queue on its return, through the kind's own return.
        (pool.*r.give)(o);
        EXPECT_FALSE(o->activeSelf());
        ASSERT_EQ(pool.QueueOf(r.kind).size(), 1u);
        EXPECT_EQ(pool.QueueOf(r.kind).front(), o);
        EXPECT_EQ((pool.*r.take)(), o);
    }
    EXPECT_FALSE(pool.pickaxeTemplate->activeSelf());  // the template itself is left as it was
}

TEST_F(ObjectPoolTest, FiftyOneRocksFromFiftyPrefilled) {
    ObjectPool& pool = makePool();
    driver.step();
    std::vector<SceneObject*> rocks;
    // One more than the default size of 50, so the last take finds the queue empty and has to make
    // a rock.
    for (int i = 0; i < 51; ++i) rocks.push_back(pool.GetRockFromPool());
    // The set folds repeated pointers together, so a size of 51 means that no rock was handed out
    // twice.
    EXPECT_EQ(std::set<SceneObject*>(rocks.begin(), rocks.end()).size(), 51u);
    for (SceneObject* r : rocks) {
        EXPECT_TRUE(r->activeInHierarchy());
        EXPECT_EQ(r->parent(), pool.rockParent);
    }
    for (SceneObject* r : rocks) pool.ReturnRockFromPool(r);
    // The configured size limits the prefill, not the queue: the extra rock is kept and the queue
    // grows to 51.
    EXPECT_EQ(pool.QueueOf(Kind::Rock).size(), 51u);
}

TEST_F(ObjectPoolTest, ReturningAnObjectThatAlreadyWaitsIsIgnored) {
    ObjectPool& pool = makePool();
    setAllSizes(pool, 0);
    pool.rockPoolSize = 2;
    driver.step();
    SceneObject* a = pool.GetRockFromPool();
    SceneObject* b = pool.QueueOf(Kind::Rock).front();
    pool.ReturnRockFromPool(a);
    pool.ReturnRockFromPool(a);                    // twice in a row
    pool.ReturnDynamiteFromPool(a);                // into another kind's queue
    pool.ReturnRockFromPool(b);                    // inactive and waiting since the start
    // b never left the queue and so stands in front, with a behind it from its one accepted
    // return. The dynamite return is refused because a is already waiting, although in a different
    // queue.
    EXPECT_EQ(pool.QueueOf(Kind::Rock), (std::deque<SceneObject*>{b, a}));
    EXPECT_TRUE(pool.QueueOf(Kind::Dynamite).empty());

    // Every taker gets an object of its own.
    SceneObject* first = pool.GetRockFromPool();
    SceneObject* second = pool.GetRockFromPool();
    // The queue holds two rocks, so this take makes a new one. Had a been queued twice, it would
    // come out here a second time.
    SceneObject* third = pool.GetRockFromPool();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_NE(third, a);
    EXPECT_NE(third, b);
    EXPECT_TRUE(pool.QueueOf(Kind::Rock).empty());
}

TEST_F(ObjectPoolTest, ObjectsThatReturnThemselvesWhenSwitchedOffAreQueuedOnce) {
    ObjectPool& pool = makePool();
    setAllSizes(pool, 0);
    pool.pickaxePoolSize = 4;
    // Added before the step, so the prefilled copies carry the handler too.
    pool.pickaxeTemplate->addComponent<ReturnsItselfOnDisable>();
    driver.step();
    // The prefill switches each copy off, which makes it return itself.
    const auto& q = pool.QueueOf(Kind::Pickaxe);
    EXPECT_EQ(q.size(), 4u);
    EXPECT_EQ(std::set<SceneObject*>(q.begin(), q.end()).size(), 4u);

    // Returned by someone else: its own handler's second return is ignored.
    SceneObject* p = pool.GetPickaxeFromPool();
    // Return switches p off, which runs its handler and calls Return again from inside the first
    // call. The queue must still hold p once.
    pool.ReturnPickaxeFromPool(p);
    EXPECT_EQ(std::count(q.begin(), q.end(), p), 1);
    EXPECT_EQ(q.size(), 4u);

    // Switched off by itself: the handler's return of the now inactive object counts.
    for (int i = 0; i < 3; ++i) EXPECT_NE(pool.GetPickaxeFromPool(), p);
    EXPECT_EQ(pool.GetPickaxeFromPool(), p);
    p->setActive(false);
    EXPECT_EQ(q.size(), 1u);
    EXPECT_EQ(q.back(), p);
}

TEST_F(ObjectPoolTest, TheFirstPoolIsTheInstance) {
    ObjectPool& first = makePool("first");
    ObjectPool& second = makePool("second");
    driver.step();
    EXPECT_EQ(ObjectPool::instance, &first);
    // A pool that is not the instance still fills its own queues, with objects it does not share
    // with the first.
    EXPECT_EQ(second.QueueOf(Kind::Rock).size(), 50u);
    EXPECT_NE(second.QueueOf(Kind::Rock).front(), first.QueueOf(Kind::Rock).front());
}

TEST_F(ObjectPoolTest, MissingTemplateGivesNothingAndSaysSo) {
    // Built without makePool, so that no template or parent is set.
    ObjectPool& pool = scene().create("ObjectPool").addComponent<ObjectPool>();
    driver.step();
    EXPECT_TRUE(pf::Log::contains("no template set for the rock pool", pf::LogLevel::Error));
    EXPECT_EQ(pool.GetRockFromPool(), nullptr);
    pool.ReturnRockFromPool(nullptr);
    EXPECT_TRUE(pool.QueueOf(Kind::Rock).empty());
    // One message in total: the 50 rocks that could not be made, the failed take and the null
    // return do not add more.
    EXPECT_EQ(pf::Log::count("no template set for the rock pool"), 1);
}

TEST_F(ObjectPoolTest, TheGameSceneHasAWorkingPool) {
    scene::buildGameScene(engine);
    driver.step();
    ObjectPool* pool = ObjectPool::instance;
    ASSERT_NE(pool, nullptr);
    for (const auto& r : kRows) EXPECT_EQ(static_cast<int>(pool->QueueOf(r.kind).size()), r.defaultSize) << r.name;
    const std::pair<Kind, const char*> tags[] = {
        {Kind::Rock, "Rock"},
        {Kind::TheMineMaterial, "MinePopUp"},
        {Kind::CircleCollider, "CircleShoot"},
        {Kind::Electricity, "LightningSplash"},
        {Kind::PlazmaBall, "PlazmaBallCollider"},
    };
    for (auto [kind, tag] : tags) {
        // Take is the general form, chosen by kind, where the table's methods each serve a fixed
        // one.
        SceneObject* o = pool->Take(kind);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->tag(), tag);
        // The dot binds tighter than ->*, so row(kind).parent is looked up first and then applied
        // to the pool.
        EXPECT_EQ(o->parent(), pool->*row(kind).parent);
    }
    EXPECT_EQ(scene().findAllWithTag("MinePopUp").size(), 1u);  // only the one taken is live
}

}  // namespace
