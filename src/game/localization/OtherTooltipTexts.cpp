// The tooltip texts that belong to the talents, the artifacts and the potions. The hover tooltip already calls them; each screen's owner replaces
// its definition here with the one that writes its texts. Until then they leave
// the tooltips' texts as they are.
#include "game/localization/LocalizationScript.h"

void LocalizationScript::TalentTexts(int /*talentNumber*/) {}
void LocalizationScript::ArtifactsTooltipText(int /*artifactNumber*/) {}
void LocalizationScript::PotionText(const std::string& /*potionName*/) {}
