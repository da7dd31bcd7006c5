// The upgrade tree's tooltip texts: one call writes the title, the description,
// the price line and the purchase count line of the hovered upgrade, and the
// step values that buying its next level applies.
#include "game/localization/LocalizationScript.h"
#include "game/localization/TextTable.h"
#include "game/state/FormatNumbers.h"
#include "game/upgrades/texts/UpgradeTexts.h"
#include "platform/NullSafe.h"
#include "platform/SceneObject.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Text.h"

namespace {

using pf::setText;

}  // namespace

void LocalizationScript::SkillTreeText(const std::string& upgradeName, int upgradeType, double upgradePrice,
                                       int purchaseCount, int totalPurchaseCount) {
    bool maxedLayout = purchaseCount >= totalPurchaseCount;
    const bool levelsRemain = purchaseCount < totalPurchaseCount;
    const int language = SetFlagLanguage();

    if (upgradeType >= 1 && upgradeType <= 22) {
        const UpgradeTextKey* row = upgradetexts::find(upgradeName, upgradeType);
        if (row) upgradetexts::applySteps(*row, purchaseCount, totalPurchaseCount);
        // An unknown key shows its family's fallback group with the steps of the
        // last hover, or nothing at all in the families without one.
        std::optional<UpgradeTextGroup> group = row ? std::optional(row->group) : upgradetexts::fallbackGroup(upgradeType);
        if (group) {
            if (language > 0) {
                setText(skillTreeName_text, upgradetexts::title(*group, language));
                setText(skillTreeDesc_text,
                        upgradetexts::description(*group, levelsRemain, language, pf::Culture::current()));
            }
            // A bought talent-point upgrade shows as complete whatever count arrives.
            if (row && upgradetexts::isBoughtTalentPointKey(*row)) maxedLayout = true;
        }
    }

    currentSkillTreePrice = upgradePrice;
    setText(skillTreePrice_text, price + " " + FormatNumbers::FormatPoints(upgradePrice));
    if (language > 0)
        setText(skillTreePurchased_text,
                pf::compose(texts::get("upgrade.purchased", language), purchaseCount, totalPurchaseCount));

    if (skillTreePrice_text) skillTreePrice_text->object().setActive(!maxedLayout);
    if (skillTreePurchased_text) {
        pf::SceneObject& line = skillTreePurchased_text->object();
        line.setLocalScale(maxedLayout ? pf::Vec3{1.2f, 1.2f, 0} : pf::Vec3{0.8f, 0.8f, 0});
        line.setLocalPosition(maxedLayout ? pf::Vec3{0, -64, 0} : pf::Vec3{0, -85, 0});
    }
}
