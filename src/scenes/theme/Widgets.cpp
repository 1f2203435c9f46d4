/*
 * Builds the shared widgets: bars, effect icons, currency counters, floating texts, a toast and
 * the picture of a brick. Each builder lays out pieces under a parent, adds the game component
 * that drives them and fills in that component's references, so the component's fields and the
 * children made here have to change together. The bank and the floating text manager also receive
 * builder functions, for objects that are not made along with them.
 */
#include "scenes/theme/Widgets.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Effects.h"
#include "engine/ui/UiParticles.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/currency/CurrencyEmitter.h"
#include "game/ui/currency/CurrencyWidgets.h"
#include "game/ui/currency/GenericCurrencyCartel.h"
#include "game/ui/currency/RessourcePanel.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "game/ui/widgets/FloatingTextManager.h"
#include "game/ui/widgets/InfoMessage.h"
#include "game/ui/widgets/TrackBlockUI.h"

namespace fk {
namespace {

constexpr Vec2 counterSize{228, 76};
constexpr float counterGap = 24;

/// How far a bar's fill stays inside its trough.
float RimOf(const Image& trough) {
    // 16% of the height, held between 3 and 8: a trough 30 high gets 4.8, and from 50 up it stays
    // at 8.
    return std::clamp(trough.rectTransform().Size().y * 0.16f, 3.0f, 8.0f);
}

// Anchored to the groove's left side at full height, with the pivot on that side, so that a change
// of width or scale moves the right end alone. The width is the groove's at the time of building
// and doesn't follow a later resize.
RectTransform& Fill(GameObject& groove, Color color) {
    const Place full{
        .anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {RectOf(groove).Size().x, 0}, .pivot = {0, 0.5f}};
    return Pill(groove, full, color).rectTransform();
}

std::string_view SpriteOf(UIEffectType type) {
    switch (type) {
    case UIEffectType::Poison: return "icons/status_poison";
    case UIEffectType::Slow: return "icons/status_slow";
    case UIEffectType::Freeze: return "icons/status_freeze";
    case UIEffectType::Shield: return "icons/status_shield";
    // Leaves the switch for the return below it, which also serves a value outside the enum.
    // Without a `default`, compilers can warn when a new effect has no case here.
    case UIEffectType::Barrier: break;
    }
    return "icons/status_barrier";
}

// The icon spans -2 to 78 from the left, over the start of the capsule, and the number gets the
// 120 between 82 and the right inset of 26. Panel and icon each hold the currency type and must be
// given the same one.
RessourcePanel& Counter(Parent parent, CurrencyType type) {
    GameObject& counter = Box(parent, "Counter", Sized(counterSize.x, counterSize.y));
    Pill(counter, Stretch(10, 2, 0, 2));
    auto& panel = counter.AddComponent<RessourcePanel>();
    panel.type = type;
    Image& icon = Picture(counter, "", Left(38, 0, 80, 80));
    icon.gameObject().AddComponent<CurrencyIcon>().type = type;
    panel.animAnchor = icon.rectTransform();
    panel.text = Text(counter, "0", Stretch(82, 0, 26, 2), {.justify = Justify::Right});
    return panel;
}

// Particles and emitter share one object. The emitter learns through the two callbacks of each
// particle that finishes and of the last one.
CurrencyEmitter& BuildCoinEmitter(GameObject& parent) {
    GameObject& object = Box(parent, "CoinEmitter", Sized(0, 0));
    auto& coins = object.AddComponent<AttractedParticles>();
    auto& emitter = object.AddComponent<CurrencyEmitter>();
    emitter.emitter = coins;
    coins.onParticleFinished.Add(emitter, &CurrencyEmitter::OnAnyParticle);
    coins.onLastParticleFinished.Add(emitter, &CurrencyEmitter::OnLastParticle);
    return emitter;
}

GameObject& BuildCoinHolder(GameObject& parent) {
    return parent.CreateChild("CoinHolder");
}

// The ten labels lie in the same rectangle, one for each style, and start empty. The rectangle's
// middle is anchored to the parent's bottom left corner, so positions count from there.
FloatingText& BuildFloatingText(GameObject& parent) {
    GameObject& object = Box(parent, "FloatingText", BottomLeft(0, 0, 600, 120));
    const auto style = [&](float size, Color color) -> Label& { return Text(object, "", Stretch(), {size, color}); };
    auto& text = object.AddComponent<FloatingText>();
    text.textNormal = style(52, theme::white);
    text.textBad = style(48, theme::red);
    text.textCoin = style(52, theme::lightGold);
    text.textHeal = style(52, theme::green);
    text.textBadLuck = style(52, theme::violet);
    text.textNotarget = style(40, theme::pale);
    text.textCrit = style(76, theme::gold);
    text.textBurn = style(46, theme::orange);
    text.textPoison = style(46, theme::lime);
    text.textXP = style(48, theme::cyan);
    return text;
}

} // namespace

BetterFillBar& BuildFillBar(Parent parent, Place place, Color color) {
    Image& trough = Pill(parent, place, theme::ink);
    GameObject& groove = Box(trough, "Groove", Stretch(RimOf(trough)));
    auto& bar = trough.gameObject().AddComponent<BetterFillBar>();
    // White comes first, so the coloured fill covers it and the white shows just where it reaches
    // further. Both start at full width.
    bar.barFillWhite = Fill(groove, theme::white);
    bar.barFill = Fill(groove, color);
    return bar;
}

Image& BuildProgressBar(Parent parent, Place place, Color color) {
    Image& trough = Pill(parent, place, theme::ink);
    // Stretched within the trough, so it follows a resize. Progress is shown by `fillAmount` and
    // the rectangle keeps its size.
    Image& fill = Pill(trough, Stretch(RimOf(trough)), color);
    fill.fillAmount = 0;
    return fill;
}

EffectIcon& BuildEffectIcon(Parent parent, UIEffectType type, float size) {
    GameObject& object = Box(parent, "EffectIcon", Sized(size, size));
    object.SetActive(false);
    auto& effect = object.AddComponent<EffectIcon>();
    effect.type = type;
    effect.icon = Picture(object, SpriteOf(type), Stretch());
    // The number's square is as large as the icon but shifted towards its lower right corner: at
    // size 100 its middle is 10 from the right edge and 15 above the bottom.
    effect.valueText = Text(object, "0", BottomRight(size * 0.1f, size * 0.15f, size, size), {.size = size * 0.7f});
    return effect;
}

// `width` is 2 * 228 + 24 = 480, and `top` is 120 - 38 = 82, which puts the middle of the first
// line of counters on the top bar's line.
Bank& BuildBank(Parent parent) {
    constexpr float width = 2 * counterSize.x + counterGap;
    constexpr float top = theme::topBarLine - counterSize.y / 2;
    GameObject& canvas = Overlay(parent, "Bank", theme::order::bank);
    auto& bank = canvas.AddComponent<Bank>();

    // `TopRight` takes the middle, 36 + 240 = 276 from the right. Moving the pivot to the top
    // right corner turns that into 36, so the column is held by that corner and extends left and
    // down from it.
    GameObject& lines = Column(canvas, TopRight(theme::margin + width / 2, top, width, 0).Pivoted({1, 1}), counterGap);
    // A column centres its children. This sends a single counter, 228 wide in a column of 480, to
    // the right edge instead.
    lines.GetComponent<LinearLayout>()->alignment = {1, 1};
    // The column skips inactive children, so when this counter is hidden the pair below moves up
    // to the top bar's line.
    bank.ressourcePanels.emplace_back(Counter(lines, CurrencyType::Ingame));
    GameObject& pair = Row(lines, Sized(width, counterSize.y), counterGap, Justify::Right);
    bank.ressourcePanels.emplace_back(Counter(pair, CurrencyType::Energy));
    bank.ressourcePanels.emplace_back(Counter(pair, CurrencyType::Soft));
    bank.ressourcePanels.emplace_back(Counter(lines, CurrencyType::Hard));

    bank.defaultAnimAnchor = RectOf(Box(canvas, "DefaultAnchor", Top(0, theme::topBarLine, 0, 0)));
    bank.poolParent = Box(canvas, "Flights");
    // These two are given the functions themselves, so no emitter or holder is built here.
    bank.currencyEmitterBase = BuildCoinEmitter;
    bank.prefabHolder = BuildCoinHolder;
    return bank;
}

GenericCurrencyCartel& BuildCurrencyCard(Parent parent, Place place) {
    Image& card = Card(parent, place);
    // The lower 96 of the card stays free of the plate. The quantity, 76 high with its middle at
    // 54, fills 16 to 92 of that.
    Plate(card, Stretch(18, 18, 18, 96)).borderScale = 0.6f;
    auto& cartel = card.gameObject().AddComponent<GenericCurrencyCartel>();
    cartel.icon = Picture(card, "", Stretch(40, 40, 40, 118));
    cartel.quantityText = Text(card, "", BottomBand(54, 76, 18), {.size = theme::headingText});
    return cartel;
}

FloatingTextManager& BuildFloatingTexts(Parent parent) {
    auto& manager = Box(parent, "FloatingTexts").AddComponent<FloatingTextManager>();
    manager.prefabFloatingText = BuildFloatingText;
    // Searched for from the parent upwards, so build this under a canvas that has a scaler.
    manager.canvasScaler = parent.object.GetComponentInParent<CanvasScaler>();
    return manager;
}

InfoMessage& BuildToast(Parent parent) {
    GameObject& object = Box(Overlay(parent, "Toast", theme::order::toast), "Message", Centre(0, -200, 920, 150));
    Image& content = Plate(object, Stretch(), theme::ink.WithAlpha(0.94f));
    Surface(content, "ui/outline", Stretch(-1), theme::violet);
    // Hides the content but leaves the object with `InfoMessage` active, so the component isn't
    // switched off along with what it shows.
    content.SetObjectActive(false);

    auto& toast = object.AddComponent<InfoMessage>();
    toast.canvasGroup = content.gameObject().AddComponent<CanvasGroup>();
    toast.contentText = Paragraph(content, "", Stretch(40, 14, 40, 14));
    toast.verticalMovement = 40;
    return toast;
}

// Layers are drawn in the order they are made: side, face, gloss, outline, frets, icon. Everything
// scales with the cell's height against 83, so a cell 166 high doubles the borders and offsets.
// The visible parts hang under `Body`, which is centred in the cell, so widening it grows the
// brick to both sides while the cell's own rectangle stays.
TrackBlockUI& BuildBrickPicture(Parent parent, Place cell) {
    constexpr float boardCell = 83;
    GameObject& object = Box(parent, "Brick", cell);
    const Vec2 size = RectOf(object).Size();
    const float scale = size.y / boardCell;
    GameObject& body = Box(object, "Body", Sized(size.x, size.y));
    const auto layer = [&](std::string_view sprite, Place place) -> Image& {
        Image& image = Surface(body, sprite, place);
        image.borderScale = scale;
        return image;
    };

    auto& brick = object.AddComponent<TrackBlockUI>();
    brick.sizeParent = RectOf(body);
    brick.canvasGroup = object.AddComponent<CanvasGroup>();
    // The negative inset lets this layer reach 6 * `scale` below the face, where it shows as the
    // brick's lower edge.
    brick.backgroundSide = layer("board/brick_body", Stretch(0, 0, 0, -6 * scale));
    brick.background = layer("board/brick_body", Stretch());
    brick.background->gameObject().AddComponent<GradientEffect>();
    layer("board/brick_gloss", Stretch());
    brick.borders = layer("board/brick_outline", Stretch(scale));
    brick.fretVisualsParent = Box(body, "Frets").transform();
    brick.itemIcon = Picture(body, "", Centre(0, 2 * scale, size.y * 0.76f, size.y * 0.76f));
    return brick;
}

} // namespace fk
