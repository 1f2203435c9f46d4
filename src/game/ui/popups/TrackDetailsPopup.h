#pragma once

#include "game/ui/popups/PopupBase.h"

namespace fk {

class Image;
class Label;
class TrackBlockUI;
struct BattleActorData;
struct ItemData;

/// The stat sheet of a brick: that of its unit for a summon brick, that of its action for any other. It does not stop
/// time.
class TrackDetailsPopup : public PopupBase {
public:
    Ref<Label> itemNameText;
    Ref<Label> levelText;
    Ref<Label> rarityLabel;
    Ref<Label> typeLabel;
    Ref<Label> descriptionText;
    Ref<Image> trackPortrait;
    Ref<TrackBlockUI> blockVisualisation;

    Ref<GameObject> unitStatsContainer;
    Ref<Label> hPValue;
    Ref<Label> unitSpeedValue;
    Ref<Label> firerateValue;
    Ref<Label> rangeValue;
    Ref<Label> unitDamageValue;
    Ref<Label> unitTypeValue;
    Ref<Label> unitAoeRangeValue;
    Ref<Label> kickbackValue;
    Ref<Label> unitSpecialsValue;

    Ref<GameObject> itemStatsContainer;
    Ref<Label> itemTypeValue;
    Ref<Label> itemSpeedValue;
    Ref<Label> itemMainValueLabel;
    Ref<Label> itemMainValue;
    Ref<Label> itemAoeRangeValue;
    Ref<Label> itemSpecialsValue;

    const ItemData* correspondingData = nullptr;

    using PopupBase::Show;
    void Show(const ItemData* itemToShow);

    // Each gives the brick's base figure in `value`, and answers whether that is above 0.
    static bool HasAOE(const ItemData* data, float& value);
    static bool HasDamage(const ItemData* data, float& value);

private:
    void FillUnitSheet(const BattleActorData& unit);
    void FillItemSheet(const ItemData& item);
    void FillCommonItemRows(const ItemData& item);
    void FillActionRows(const ItemData& item);
};

} // namespace fk
