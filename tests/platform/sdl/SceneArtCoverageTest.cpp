#include <set>
#include <string>

#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/SpriteArt.h"
#include "platform/ui/Image.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace {

/// Every sprite the game's scene and its templates name has art of its own:
/// the fallback square is for mistakes, not for the shipped scene.
class SceneArtCoverageTest : public testenv::EngineTest {};

void collect(const pf::SceneObject& o, std::set<std::string>& ids) {
    for (auto& c : o.components()) {
        if (auto* s = dynamic_cast<pf::SpriteRenderer*>(c.get()); s && !s->sprite.empty()) ids.insert(s->sprite);
        if (auto* i = dynamic_cast<pf::Image*>(c.get()); i && !i->sprite.empty()) ids.insert(i->sprite);
        if (auto* p = dynamic_cast<pf::ParticleEffect*>(c.get()))
            for (auto& id : p->sprites)
                if (!id.empty()) ids.insert(id);
    }
    for (auto* ch : o.children()) collect(*ch, ids);
}

TEST_F(SceneArtCoverageTest, EverySpriteOfTheSceneHasArt) {
    scene::buildGameScene(engine);
    driver.runSeconds(0.5);  // the pool has made its copies of every template
    std::set<std::string> ids;
    for (auto* o : scene().objects()) collect(*o, ids);
    ASSERT_GT(ids.size(), 20u);
    std::string missing;
    for (auto& id : ids)
        if (!pf::sdl::SpriteArt::find(id)) missing += id + " ";
    EXPECT_EQ(missing, "");
}

}  // namespace
