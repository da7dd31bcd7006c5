#pragma once
// The whole game scene on the headless clock, a second past start (prices and
// fixed values set), with the tree, its sound player and snapshots of the save record.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "game/Scripts/Audio/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "game/Scripts/Saving/DataPersistenceManager.h"
#include "game/Scripts/Saving/GameData.h"
#include "game/localization/LocalizationScript.h"
#include "game/progression/LevelMechanics.h"
#include "game/state/MobileAndTesting.h"
#include "game/upgrades/SkillTree.h"
#include "game/upgrades/Tooltip.h"
#include "game/upgrades/economy/UpgradeCatalogue.h"
#include "game/upgrades/economy/UpgradePurchases.h"
#include "game/saving/SaveTestSupport.h"
#include "scene/GameScene.h"
#include "support/TestEnv.h"

namespace economytest {

/// The bar counter of a metal in a record.
inline double& BarsIn(GameData& d, Metal m) { return d.*metal(m).savedBars; }
inline double& Bars(Metal m) { return *metal(m).bars; }
inline void SetAllBars(double amount) {
    for (Metal m : kMetals) Bars(m) = amount;
}

/// Names of the record's fields that differ.
inline std::set<std::string> ChangedFields(const GameData& a, const GameData& b) {
    std::set<std::string> out;
    std::istringstream in(savetest::differences(a, b));
    for (std::string name; in >> name;) out.insert(name);
    return out;
}

class EconomyTest : public testenv::EngineTest {
protected:
    void SetUp() override {
        LocalizationScript::SetSharedTextsEnglish();
        scene::buildGameScene(engine);
        driver.start();
        driver.runSeconds(1.0);
        tree = scene().findAny("SkillTree")->getComponent<SkillTree>();
        audio = scene().findAny("AudioManager")->getComponent<AudioManager>();
        ASSERT_NE(tree->locScript, nullptr);
        MobileAndTesting::isMobile = false;
    }

    GameData Snapshot() {
        GameData d;
        for (IDataPersistence* o : DataPersistenceManager::instance->dataPersistenceObjects) o->SaveData(d);
        return d;
    }
    /// What the node's tooltip does on entry, as far as the purchase reads it.
    void Hover(const UpgradeEntry& e) {
        Tooltip::hoveringEndless = 0;
        Tooltip::upgradeType = e.type;
        for (Metal m : kMetals) CurrencyFlag(m) = m == e.metal;
        Tooltip::upgradeName = std::string(e.textKey);
        tree->locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount, e.maxLevel);
    }
    void Hover(const EndlessEntry& e) {
        Tooltip::hoveringEndless = e.hoverNumber;
        Tooltip::upgradeType = e.type;
        for (Metal m : kMetals) CurrencyFlag(m) = m == e.metal;
        Tooltip::upgradeName = std::string(e.textKey);
        tree->locScript->SetSkillTreeTexts(Tooltip::upgradeName, e.type, *e.price, *e.purchaseCount,
                                           kEndlessMaxLevel);
    }
    static bool& CurrencyFlag(Metal m) { return *metal(m).currencyFlag; }
    /// Whether the named sound plays; stops it so the next check starts clean.
    bool Played(const char* sound) {
        Sounds* s = audio->Find(sound);
        const bool playing = s && s->source && s->source->isPlaying();
        audio->Stop(sound);
        return playing;
    }

    SkillTree* tree = nullptr;
    AudioManager* audio = nullptr;
};

}  // namespace economytest
