#pragma once

#include "engine/draw/Sprite.h"
#include "engine/input/Input.h"
#include "scenes/theme/Widgets.h"
#include "support/ServicesTest.h"
#include "support/Sight.h"

namespace fk {

/// The services, a working bank and an empty canvas on which a test puts the theme's widgets.
class WidgetTest : public ServicesTest {
protected:
    static constexpr int coinCap = 10;

    void SetUp() override {
        data.economy.currenciesSetup = {CurrencyNamed(CurrencyType::Soft, "Soft"),
                                        CurrencyNamed(CurrencyType::Ingame, "Ingame"),
                                        CurrencyNamed(CurrencyType::ProgressTrackXP, "ProgressTrackXP")};
        data.economy.LootsEconomyDatas = {{.maxParticleCurrencyIngame = coinCap, .maxParticleCurrencySoft = coinCap}};
        data.colors.priceTooExpensiveColor = Color::red;
        Launch();

        canvas = Overlay(Root(), "Canvas", theme::order::pages);
        bank = Build([](GameObject& parent) -> Bank& { return BuildBank(parent); });
        R::get->mainMenu->menuTop->bank = bank;
        bank->Init();
    }

    /// Builds on the canvas as a scene would: nothing wakes before the builder returns.
    template <class Builder>
    std::invoke_result_t<Builder, GameObject&> Build(Builder builder) {
        const World::Wiring wiring;
        return builder(*canvas);
    }

    void Tap(ScreenPoint point) {
        input::feed::Press(point);
        Step();
        input::feed::Release(point);
        Step();
    }

    Ref<GameObject> canvas;
    Ref<Bank> bank;

private:
    static Currency CurrencyNamed(CurrencyType type, const std::string& name) {
        return {.type = type,
                .icon = FindSprite("icons/" + name),
                .playerPrefs = name,
                .currencySpriteAtlasSpriteName = name};
    }
};

} // namespace fk
