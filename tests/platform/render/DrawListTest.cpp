#include <string>
#include <vector>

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
    sprite("", 0, 0);
    auto& parent = scene().create("hidden-parent");
    sprite("child-of-hidden", 0, 0, &parent);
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
    EXPECT_FLOAT_EQ(centre.x, 4.0f);
    EXPECT_FLOAT_EQ(centre.y, 3.0f);
    EXPECT_FLOAT_EQ(items[0].world.a, 2.0f);
    EXPECT_TRUE(items[0].sprite->flipX);
}

TEST(MaterialParams, KeepsNamedFloatsAndColoursAndFallsBack) {
    pf::MaterialParams m;
    EXPECT_FLOAT_EQ(m.getFloat("_Glow", 0.25f), 0.25f);
    EXPECT_FALSE(m.hasFloat("_Glow"));
    m.setFloat("_Glow", 1.5f);
    m.setFloat("_Glow", 2.0f);
    m.setColor("_Outline", pf::Color::red());
    EXPECT_FLOAT_EQ(m.getFloat("_Glow"), 2.0f);
    EXPECT_EQ(m.floats().size(), 1u);
    EXPECT_EQ(m.getColor("_Outline"), pf::Color::red());
    EXPECT_EQ(m.getColor("_Missing", pf::Color::black()), pf::Color::black());
}

}  // namespace
