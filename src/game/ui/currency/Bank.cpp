/*
 * Credits payouts immediately and lets the displayed counters catch up as coins land.
 * ShowCurrencyFX adds the amount to both the balance and currencyLeftToAdd, then launches a pooled
 * emitter; its landing reports lower the held-back amount, and its last report closes the flight.
 * Flights of one currency share that amount, and the panel opened for them is hidden again when
 * the last one ends. Init has to run first, because it fills the panel lookup and the pools, and
 * UpdateValue ignores calls until it is done.
 */
#include "game/ui/currency/Bank.h"

#include "engine/ui/RectTransform.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/ui/currency/CurrencyEmitter.h"
#include "game/ui/currency/RessourcePanel.h"
#include "game/ui/screens/MenuTop.h"

#include <utility>

namespace fk {
namespace {

constexpr int initialPoolSize = 5;

int BalanceOf(CurrencyType type) {
    return R::get->economyManager->GetValue(type);
}

// Ingame currency has its own cap; all other types share the soft one.
int ParticleCapOf(CurrencyType type) {
    const LootsEconomyData& loots = R::get->economyManager->LootsEconomy();
    return type == CurrencyType::Ingame ? loots.maxParticleCurrencyIngame : loots.maxParticleCurrencySoft;
}

} // namespace

void Bank::Init() {
    for (const Ref<RessourcePanel>& panel : ressourcePanels) {
        panel->Init();
        panel->Refresh();
        panel->Hide();
        // ShowPanel and HidePanel find panels through this map, so it must be filled before the
        // mode's panels are shown below. If two panels have the same type, the later one wins.
        dicoPanels[panel->type] = panel;
    }
    for (int i = 0; i < initialPoolSize; ++i)
        AddEmitter();
    for (int i = 0; i < initialPoolSize; ++i)
        holders.emplace_back(Instantiate(prefabHolder, *poolParent).transform());

    if (R::get->mode == Mode::Menu) {
        ShowPanel(CurrencyType::Soft);
        ShowPanel(CurrencyType::Energy);
    } else {
        ShowPanel(CurrencyType::Ingame);
    }
    isInit = true;
}

void Bank::ShowCurrencyFX(CurrencyType type, Vec3 position, int count, CurrencyFXOptions options) {
    const RessourcePanel* panel = PanelOf(type);
    // Only a panel that was hidden is marked for closing, so one that was already open stays open
    // after the flight.
    if (panel && !panel->gameObject().IsActiveSelf() && !options.doNotShowBankPanel) {
        ShowPanel(type);
        currentPanelsToClose[type] = true;
    }

    ++flightsUnderWay[type];
    // A negative count still reaches AddCurrency, but holds nothing back.
    currencyLeftToAdd[type] += std::max(count, 0);
    R::get->economyManager->AddCurrency(type, count, options.placement, options.shouldAnalytics);
    ShowLanded(type);

    const int particles = std::min(count, ParticleCapOf(type));
    // With no coins to launch there will be no last landing, so the flight counted above is closed
    // here. If others are in the air, their held-back amount is kept.
    if (particles <= 0) {
        FinishFlight(type);
        return;
    }

    // Taken even when the coins start from the interface. Every launched flight thus lends one
    // holder, matching the one that OnLastParticle gives back.
    Transform& holder = LendHolder(position);
    CurrencyEmitter& emitter = IdleEmitter();
    emitter.Setup(type);
    emitter.transform().SetLocalScale(options.forcedScale);
    if (options.fromUI)
        emitter.Play(particles, position);
    else
        emitter.Play(particles, holder);
}

void Bank::OnAnyParticle(CurrencyType type) {
    if (type == CurrencyType::Hard && R::get->mode == Mode::Game)
        ShowPanel(type);
    // One coin counts as one unit, even when the cap launched fewer coins than units. For a lone
    // payout of 50 flown as 10 coins, ten landings leave 40 held back, which FinishFlight then
    // releases at once.
    --currencyLeftToAdd[type];
    ShowLanded(type);
    OnAnyParticleEvent.Invoke();
}

void Bank::OnLastParticle(CurrencyType type) {
    if (!usedHolders.empty()) {
        holders.push_back(usedHolders.front());
        usedHolders.pop_front();
    }
    FinishFlight(type);
}

void Bank::FinishFlight(CurrencyType type) {
    // The flights of a currency share its counter, which is settled by the last of them.
    int& flights = flightsUnderWay[type];
    flights = std::max(flights - 1, 0);
    if (flights > 0)
        return;

    currencyLeftToAdd[type] = 0;
    ShowLanded(type);
    // Reads and clears the mark in one step, so the next payout decides afresh whether it opened
    // the panel.
    if (std::exchange(currentPanelsToClose[type], false))
        HidePanel(type);
}

void Bank::ShowLanded(CurrencyType type) {
    // Coins can be spent while they are still in the air.
    UpdateValue(type, std::max(BalanceOf(type) - currencyLeftToAdd[type], 0));
}

CurrencyEmitter& Bank::AddEmitter() {
    CurrencyEmitter& emitter = Instantiate(currencyEmitterBase, *poolParent);
    emitter.Init(*this);
    emittersPool.emplace_back(emitter);
    return emitter;
}

CurrencyEmitter& Bank::IdleEmitter() {
    // An emitter is free again once it stops playing; nothing has to be handed back. The pool
    // grows when all are busy.
    for (const Ref<CurrencyEmitter>& emitter : emittersPool)
        if (!emitter->IsPlaying())
            return *emitter;
    return AddEmitter();
}

Transform& Bank::LendHolder(Vec3 position) {
    if (holders.empty())
        holders.emplace_back(Instantiate(prefabHolder, *poolParent).transform());
    Transform& holder = *holders.front();
    holders.pop_front();
    holder.SetPosition(position);
    usedHolders.emplace_back(holder);
    return holder;
}

void Bank::UpdateValue(CurrencyType type, int value, bool pulse) {
    if (RessourcePanel* panel = PanelOf(type); panel && isInit)
        panel->UpdateValue(value, pulse);
}

void Bank::Refresh() {
    for (const Ref<RessourcePanel>& panel : ressourcePanels)
        panel->Refresh();
}

void Bank::ShowPanel(CurrencyType type) {
    if (RessourcePanel* panel = PanelOf(type))
        panel->Show();
}

void Bank::HidePanel(CurrencyType type) {
    if (RessourcePanel* panel = PanelOf(type))
        panel->Hide();
}

void Bank::HideAllPanels() {
    for (const Ref<RessourcePanel>& panel : ressourcePanels)
        HidePanel(panel->type);
}

RessourcePanel* Bank::PanelOf(CurrencyType type) const {
    const auto found = dicoPanels.find(type);
    return found != dicoPanels.end() ? found->second.Get() : nullptr;
}

Transform* Bank::GetPanelTransform(CurrencyType type) const {
    const RessourcePanel* panel = PanelOf(type);
    return panel ? &panel->transform() : nullptr;
}

Ref<Transform> Bank::GetPanelAnimAnchor(CurrencyType type) const {
    // In the menu this experience is shown on the progress track's own card, so its coins fly
    // there rather than to a bank panel.
    if (type == CurrencyType::ProgressTrackXP && R::get->mode == Mode::Menu)
        return R::get->mainMenu->menuTop->experienceCartel->animAnchor;
    const RessourcePanel* panel = PanelOf(type);
    return panel ? panel->animAnchor : defaultAnimAnchor;
}

} // namespace fk
