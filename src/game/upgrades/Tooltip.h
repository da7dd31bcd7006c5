#pragma once
// The hover tooltip of the hub. Its statics hold what the last entered tree node
// put there; the purchase charges and applies them. Nothing clears them on exit.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Tooltip : public pf::ComponentOf<Tooltip> {
public:
    // Currency of the hovered upgrade.
    static inline bool goldPriceST = false;
    static inline bool copperPriceST = false;
    static inline bool ironPriceST = false;
    static inline bool cobaltPriceST = false;
    static inline bool uraniumPriceST = false;
    static inline bool ismiumPriceST = false;
    static inline bool iridiumPriceST = false;
    static inline bool painitePriceST = false;
    /// Text key of the hovered upgrade.
    static inline std::string upgradeName;
    /// Upgrade type 1..22 of the hovered element.
    static inline int upgradeType = 0;
    /// Material code 1..8 of a hovered endless upgrade, else 0.
    static inline int hoveringEndless = 0;
    /// World position of the hovered tree node.
    static inline pf::Vec2 skillTreeToolTipPos{0, 0};
    static inline bool isFinalUpgradeHover = false;
};
