#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Template.h"
#include "game/progress/EconomyManager.h"

#include <deque>
#include <map>
#include <vector>

namespace fk {

class CurrencyEmitter;
class RectTransform;
class RessourcePanel;

struct CurrencyFXOptions {
    /// The coins start from a point of the interface rather than of the world.
    bool fromUI = false;
    PlacementTransaction placement = PlacementTransaction::NotSpecified;
    /// Plays the sound of a gain.
    bool shouldAnalytics = false;
    float forcedScale = 1;
    bool doNotShowBankPanel = false;
};

/// The top bar's currency counters, and the coins that fly to them. A payout is credited at once; its counter holds
/// back what is still in the air and catches up as the coins land.
class Bank : public Component {
public:
    std::vector<Ref<RessourcePanel>> ressourcePanels;
    Template<CurrencyEmitter> currencyEmitterBase;
    Template<GameObject> prefabHolder;
    /// The parent of the pooled emitters and holders.
    Ref<GameObject> poolParent;
    /// Where the coins of a currency without a panel fly to.
    Ref<RectTransform> defaultAnimAnchor;
    /// Raised for each coin that lands.
    Event<> OnAnyParticleEvent;

    virtual void Init();

    /// Credits `count` and sends coins from `position` to the currency's counter.
    void ShowCurrencyFX(CurrencyType type, Vec3 position, int count = 5, CurrencyFXOptions options = {});
    void UpdateValue(CurrencyType type, int value, bool pulse = false);
    void Refresh();

    virtual void ShowPanel(CurrencyType type);
    void HidePanel(CurrencyType type);
    void HideAllPanels();
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }

    bool HasPanel(CurrencyType type) const { return dicoPanels.contains(type); }
    Transform* GetPanelTransform(CurrencyType type) const;
    Ref<Transform> GetPanelAnimAnchor(CurrencyType type) const;

    // For the emitters.
    void OnAnyParticle(CurrencyType type);
    virtual void OnLastParticle(CurrencyType type);

private:
    RessourcePanel* PanelOf(CurrencyType type) const;
    CurrencyEmitter& AddEmitter();
    CurrencyEmitter& IdleEmitter();
    Transform& LendHolder(Vec3 position);
    void ShowLanded(CurrencyType type);
    void FinishFlight(CurrencyType type);

    std::map<CurrencyType, Ref<RessourcePanel>> dicoPanels;
    std::vector<Ref<CurrencyEmitter>> emittersPool;
    std::deque<Ref<Transform>> holders;
    std::deque<Ref<Transform>> usedHolders;
    std::map<CurrencyType, int> currencyLeftToAdd;
    std::map<CurrencyType, int> flightsUnderWay;
    std::map<CurrencyType, bool> currentPanelsToClose;
    bool isInit = false;
};

} // namespace fk
