/*
 * Checks which sprites and particle effects get into the draw list and in what order. The fixture
 * creates sprites whose object name doubles as the sprite name, and reads the collected list back
 * as names, so an expected order can be written as plain strings. The list is collected on demand,
 * so changes made after the last frame must already show in it. A random run compares the kept
 * list with one built by walking the scene, another test counts its sorts, and a last one covers
 * the named material parameters.
 */
#include <string>
#include <vector>

#include "platform/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "support/TestEnv.h"

namespace {

class DrawListTest : public testenv::EngineTest {
protected:
    pf::SpriteRenderer& sprite(const std::string& name, int layer, int order, pf::SceneObject* parent = nullptr) {
        auto& s = scene().create(name, parent).addComponent<pf::SpriteRenderer>(name);
        s.sortingLayer = layer;
        s.sortingOrder = order;
        return s;
    }
    // An item carries either a sprite or a particle effect; effects get a prefix and their
    // object's name, so the two kinds cannot be mixed up.
    std::vector<std::string> drawnNames() {
        std::vector<std::string> out;
        for (const auto& item : pf::collectDrawList(scene()))
            out.push_back(item.sprite ? item.sprite->sprite : "particles:" + item.particles->object().name());
        return out;
    }
};

TEST_F(DrawListTest, OrdersByLayerThenOrderThenCreation) {
    sprite("top-layer", 1, -100);
    sprite("b", 0, 5);
    sprite("a", 0, -3);
    sprite("tie-first", 0, 2);
    sprite("tie-second", 0, 2);
    sprite("below", -1, 50);
    driver.step();
    // The layer outweighs the order: "below" has order 50 but layer -1 and comes first,
    // "top-layer" has order -100 but layer 1 and comes last. The two sprites at order 2 keep the
    // order they were created in.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"below", "a", "tie-first", "tie-second", "b", "top-layer"}));
}

TEST_F(DrawListTest, SortingOrderChangedAtRunTimeMovesTheSprite) {
    auto& first = sprite("first", 0, 0);
    sprite("second", 0, 0);
    driver.step();
    first.sortingOrder = 1;  // as a rock lower on the field would do
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"second", "first"}));
}

TEST_F(DrawListTest, LeavesOutWhatIsNotVisible) {
    sprite("shown", 0, 0);
    sprite("disabled", 0, 0).setEnabled(false);
    sprite("transparent", 0, 0).color = pf::Color{1, 1, 1, 0};
    // An empty sprite name means there is nothing to draw, even though the renderer is enabled.
    sprite("", 0, 0);
    auto& parent = scene().create("hidden-parent");
    sprite("child-of-hidden", 0, 0, &parent);
    // The child stays switched on itself; it is left out because its parent is off.
    parent.setActive(false);
    auto& tmpl = scene().createTemplate("template");
    tmpl.addComponent<pf::SpriteRenderer>("template-sprite");
    driver.step();
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"shown"}));
}

TEST_F(DrawListTest, ParticleEffectsTakePartInTheOrderWhileTheyHaveParticles) {
    sprite("back", 0, 0);
    sprite("front", 0, 10);
    auto& fx = scene().create("sparks").addComponent<pf::ParticleEffect>();
    fx.sortingOrder = 5;
    fx.burst = 3;
    fx.rate = 0;
    driver.step();
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"back", "front"}));
    fx.play();
    // The burst is emitted inside play, so the effect takes its place between orders 0 and 10
    // without a frame having run.
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"back", "particles:sparks", "front"}));
}

TEST_F(DrawListTest, ReportsTheWorldPlacement) {
    auto& parent = scene().create("parent");
    parent.setLocalPosition({2, 3, 0});
    parent.setLocalScale({2, 2, 1});
    auto& s = sprite("child", 0, 0, &parent);
    s.object().setLocalPosition({1, 0, 0});
    s.flipX = true;
    driver.step();
    auto items = pf::collectDrawList(scene());
    ASSERT_EQ(items.size(), 1u);
    pf::Vec2 centre = items[0].world.apply({0, 0});
    // The child's offset is scaled before the parent's position is added: 2 + 2 * 1 = 4.
    EXPECT_FLOAT_EQ(centre.x, 4.0f);
    EXPECT_FLOAT_EQ(centre.y, 3.0f);
    EXPECT_FLOAT_EQ(items[0].world.a, 2.0f);
    // The flip is passed on through the sprite and is not folded into the placement, whose x scale
    // stays at +2.
    EXPECT_TRUE(items[0].sprite->flipX);
}

// The kept list against a visit of every object, over frames in which
// objects and sprites are switched on and off, moved under other parents,
// copied from templates, faded and reordered at random.
TEST_F(DrawListTest, KeptListMatchesAVisitOfTheWholeScene) {
    // A fixed seed repeats the same changes on every run, so the frame number in a failure can be
    // reached again.
    pf::Random::seed(7);
    std::vector<pf::SceneObject*> parents;
    std::vector<pf::SpriteRenderer*> sprites;
    for (int i = 0; i < 6; ++i) parents.push_back(&scene().create("group" + std::to_string(i)));
    auto& tmpl = scene().createTemplate("template");
    tmpl.addComponent<pf::SpriteRenderer>("from-template");
    // Two renderers on one object: each copy must bring both into the list, at orders 0 and 3
    // unless changed later.
    tmpl.addComponent<pf::SpriteRenderer>("second-on-template").sortingOrder = 3;
    for (int i = 0; i < 40; ++i) {
        // Every third sprite starts without a parent. The rest go under groups 1, 2, 4 and 5, so
        // groups 0 and 3 fill only through later moves and copies.
        pf::SceneObject* parent = i % 3 == 0 ? nullptr : parents[static_cast<std::size_t>(i % 6)];
        // Layers 0 to 1 and orders 0 to 4 give ten combinations for 40 sprites, four each, so ties
        // are common from the start.
        sprites.push_back(&sprite("s" + std::to_string(i), i % 2, i % 5, parent));
    }
    auto& fx = scene().create("sparks").addComponent<pf::ParticleEffect>();
    fx.burst = 4;
    fx.rate = 0;
    driver.step();
    // The serial tells apart copies that share a sprite name; without it, two of them drawn in the
    // wrong order would go unnoticed.
    auto names = [](const std::vector<pf::DrawItem>& items) {
        std::vector<std::string> out;
        for (const auto& item : items)
            out.push_back(item.sprite ? item.sprite->sprite + "@" + std::to_string(item.sprite->object().serial())
                                      : "particles");
        return out;
    };
    // Needs a non-empty vector, and counts on the upper bound of range being excluded, as the size
    // itself is no valid index.
    auto pick = [](auto& v) { return v[static_cast<std::size_t>(pf::Random::range(0, static_cast<int>(v.size())))]; };
    for (int frame = 0; frame < 300; ++frame) {
        for (int change = 0; change < 4; ++change) {
            switch (pf::Random::range(0, 9)) {
                case 0: pick(parents)->setActive(pf::Random::range(0, 2) == 0); break;
                case 1: pick(sprites)->object().setActive(pf::Random::range(0, 3) != 0); break;
                case 2: pick(sprites)->setEnabled(pf::Random::range(0, 3) != 0); break;
                case 3: pick(sprites)->sortingOrder = pf::Random::range(-3, 4); break;
                case 4: pick(sprites)->sortingLayer = pf::Random::range(-1, 2); break;
                case 5: pick(sprites)->color.a = pf::Random::range(0, 3) == 0 ? 0.0f : 1.0f; break;
                // Only sprite objects are moved, and only under groups or to the top, so no object
                // can end up beneath itself.
                case 6: pick(sprites)->object().setParent(pf::Random::range(0, 2) ? pick(parents) : nullptr); break;
                case 7: {
                    auto& copy = scene().instantiate(tmpl, pick(parents));
                    // Only one of the copy's two renderers joins the pool for later changes; the
                    // other still follows its object's switches and moves.
                    sprites.push_back(copy.getComponent<pf::SpriteRenderer>());
                    break;
                }
                case 8:
                    if (pf::Random::range(0, 2)) fx.play();
                    else fx.clear();
                    break;
            }
        }
        // Now and then a sprite goes off and on again before anything is drawn.
        if (frame % 17 == 0) {
            pf::SpriteRenderer* s = pick(sprites);
            // The sprite must end up in the list exactly once, neither lost nor doubled. This also
            // switches on a sprite that was disabled before.
            s->setEnabled(false);
            s->setEnabled(true);
        }
        // Compared before the step, so that this frame's changes have to show without the engine
        // running in between. The assert ends the run at the first frame that differs.
        ASSERT_EQ(names(pf::collectDrawList(scene())), names(pf::collectDrawListByWalking(scene()))) << "frame " << frame;
        driver.step();
    }
}

TEST_F(DrawListTest, KeptListAddedAfterTheStartTakesStockAndSortsOnlyWhenOrdersChange) {
    sprite("b", 0, 2);
    sprite("a", 0, 1);
    auto& off = sprite("off", 0, 0);
    off.setEnabled(false);
    driver.step();  // started before any list was asked for
    pf::DrawRegistry& kept = pf::DrawRegistry::of(engine);
    // The registry is first asked for after the start, so it has to find the two enabled sprites
    // already there; the disabled one is not counted.
    EXPECT_EQ(kept.kept(), 2u);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"a", "b"}));
    // Read after the first collection, so the initial sort is not held against the quiet frames
    // below.
    const long long sorts = kept.sorts();
    for (int i = 0; i < 5; ++i) {
        driver.step();
        drawnNames();
    }
    EXPECT_EQ(kept.sorts(), sorts) << "nothing moved, nothing to sort";
    off.setEnabled(true);
    EXPECT_EQ(drawnNames(), (std::vector<std::string>{"off", "a", "b"}));
}

TEST(MaterialParams, KeepsNamedFloatsAndColoursAndFallsBack) {
    pf::MaterialParams m;
    EXPECT_FLOAT_EQ(m.getFloat("_Glow", 0.25f), 0.25f);
    // Asking with a fallback must not store the fallback.
    EXPECT_FALSE(m.hasFloat("_Glow"));
    m.setFloat("_Glow", 1.5f);
    m.setFloat("_Glow", 2.0f);
    m.setColor("_Outline", pf::Color::red());
    EXPECT_FLOAT_EQ(m.getFloat("_Glow"), 2.0f);
    // The second value replaced the first under the same name instead of adding an entry.
    EXPECT_EQ(m.floats().size(), 1u);
    EXPECT_EQ(m.getColor("_Outline"), pf::Color::red());
    EXPECT_EQ(m.getColor("_Missing", pf::Color::black()), pf::Color::black());
}

}  // namespace
