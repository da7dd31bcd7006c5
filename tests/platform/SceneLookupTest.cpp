// Run-time lookups by name: a hit gives the object or component, a miss gives
// null and one warning naming what is missing, however often it is asked for.
#include "platform/SceneLookup.h"

#include <string>

#include "support/TestEnv.h"

namespace {

class Marker : public pf::ComponentOf<Marker> {};

class SceneLookupTest : public testenv::EngineTest {
protected:
    SceneLookupTest() {
        scene().create("WithMarker").addComponent<Marker>();
        pf::SceneObject& plain = scene().create("Plain");
        scene().create("Child", &plain);
        // Exists but is switched off, so a run-time lookup must treat it as missing.
        scene().create("Hidden").setActive(false);
    }
};

TEST_F(SceneLookupTest, HitsGiveTheirTargetsWithoutAWarning) {
    // findAny serves as the reference here, since it finds the object without going through the
    // lookup under test.
    EXPECT_EQ(pf::findOrWarn(scene(), "Plain"), scene().findAny("Plain"));
    EXPECT_NE(pf::componentOrWarn<Marker>(scene(), "WithMarker"), nullptr);
    EXPECT_EQ(pf::childOrWarn(*scene().findAny("Plain"), "Child"), scene().findAny("Child"));
    // The log must be empty, not merely free of these warnings, so a hit may not log anything else
    // either.
    EXPECT_TRUE(pf::Log::entries().empty());
}

TEST_F(SceneLookupTest, EachMissWarnsOnceNamingWhatIsMissing) {
    struct Case {
        const char* what;
        // Does the lookup and returns true when it gave null. The lambdas below capture nothing,
        // which is what lets them convert to this plain function pointer.
        bool (*miss)(pf::Scene&);
        const char* warning;
    };
    const Case cases[] = {
        {"no such object", [](pf::Scene& s) { return pf::findOrWarn(s, "Nowhere") == nullptr; }, "Missing object: Nowhere"},
        // Lookups at run time see only active objects.
        {"inactive object", [](pf::Scene& s) { return pf::findOrWarn(s, "Hidden") == nullptr; }, "Missing object: Hidden"},
        {"object without the component",
         [](pf::Scene& s) { return pf::componentOrWarn<Marker>(s, "Plain") == nullptr; },
         "Missing component on object: Plain"},
        {"component of a missing object",
         [](pf::Scene& s) { return pf::componentOrWarn<Marker>(s, "Absent") == nullptr; }, "Missing object: Absent"},
        {"no such child",
         [](pf::Scene& s) { return pf::childOrWarn(*s.findAny("Plain"), "Other") == nullptr; },
         "Missing object: Other in Plain"},
    };
    for (const Case& c : cases) {
        // Leaves the counts below to this case alone.
        pf::Log::clear();
        // Asks three times so that a warning repeated per call would be counted as 3.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(c.miss(scene())) << c.what;
        EXPECT_EQ(pf::Log::count(c.warning), 1) << c.what;
        EXPECT_TRUE(pf::Log::contains(c.warning, pf::LogLevel::Warning)) << c.what;
        // Rules out a second, different warning: a component lookup on an absent object reports
        // the object and must not add a missing component.
        EXPECT_EQ(pf::Log::entries().size(), 1u) << c.what;
    }
}

}  // namespace
