#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace fk {

class ButtonCool;
class ButtonPurchase;
class CanvasGroup;
class Image;
class Label;
class RectTransform;
struct BattleActorData;
struct ItemData;

/// A brick's card in the collection, which levels the brick's track up for energy. It is locked until the progress
/// track reaches the level that hands the brick out.
class ItemTracksCard : public Component {
public:
    Ref<GameObject> lockedCont;
    Ref<GameObject> unlockedCont;
    /// The whole card.
    Ref<ButtonCool> buttonCoolComponent;
    Ref<ButtonPurchase> upgradeButton;
    Ref<Image> visual;
    Ref<CanvasGroup> whiteFlash;
    Ref<Image> bg;
    Ref<Image> bgThickness;
    Ref<Label> titleText;
    Ref<Label> levelText;
    Ref<Label> unlockedAtLevelText;
    Color backgroundLockedColor;
    Color backgroundThicknessLockedColor;
    Ref<GameObject> levelupFX;
    Ref<RectTransform> rTransform;
    Ref<Label> rarityText;

    const ItemData* data = nullptr;
    int unlockLevel = 0;
    bool Locked = false;

    void Init(const ItemData* item);
    void UpdateValues();
    /// Called once the energy is paid.
    void LevelUpTrack();
    void OnClickWithNotEnoughCurrency() {}
    void ClickOnTrack();

    /// The level shown, which counts from 1.
    int itemLevel() const;
    int price() const;
    bool NeedsNotif() const;

protected:
    virtual void Unlock();
    virtual void AssignVisuals();
    virtual void Lock();
    virtual void FlashWhite();

private:
    void OnEnable() override;

    void PriceUpgradeButton();
    void ShowLock(bool locked);
};

/// The card of a summon brick, which goes by its unit's name and picture.
class UnitsTracksCard : public ItemTracksCard {
public:
    const BattleActorData* summonData = nullptr;

protected:
    void AssignVisuals() override;
};

} // namespace fk
