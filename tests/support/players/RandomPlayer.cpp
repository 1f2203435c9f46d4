/*
 * Plays the game at random from a seed. Play alternates Act and Wait until its frames are used up;
 * Act draws one kind of move, and the current mood shifts the odds. Moves feed raw input instead
 * of using the driver's gestures, so that each frame of play goes through Wait, which counts it
 * and calls the afterFrame hook. BoardPlayer serves only to look at the board, since its own moves
 * would step frames uncounted.
 */
#include "support/players/RandomPlayer.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/board/BoardAccess.h"
#include "game/board/GridSlot.h"
#include "game/board/LootManager.h"
#include "game/cheats/CheatsMenu.h"
#include "game/data/GameData.h"
#include "game/progress/SaveManager.h"
#include "game/ui/buttons/CallbackOnMouseDown.h"
#include "game/ui/tutorial/TutorialScreen.h"

namespace fk {
namespace {

template <class... Kinds>
std::vector<Ref<Component>> FindAll() {
    // Filled kind by kind, in the order of the template arguments.
    std::vector<Ref<Component>> all;
    (std::ranges::copy(FindComponents<Kinds>(), std::back_inserter(all)), ...);
    return all;
}

// A null ancestor contains nothing: the walk ends at null and gives false. Appeal relies on this
// when there is no pause button.
bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    while (object && object != ancestor)
        object = object->Parent();
    return object != nullptr;
}

bool IsReachable(const Component& control) {
    const ScreenPoint point(control);
    const Graphic* hit = Rect{.max = screenSize}.Contains(point) ? ui::HitTest(point) : nullptr;
    // The hit must be the control or something inside it, so a covered control, or one that
    // nothing hits, is out of reach.
    return hit && IsWithin(&hit->gameObject(), &control.gameObject());
}

bool Reads(const Component& control, std::string_view text) {
    const auto* label = control.gameObject().GetComponentInChildren<Label>();
    return label && label->text == text;
}

bool IsInLevel() {
    return R::get && R::get->game;
}

Vec2 OnScreen(Vec3 position) {
    return ScreenPoint::OfWorld(position);
}

Vec2 OriginOf(const Draggable& piece) {
    return OnScreen(piece.WorldPositionOf({0, 0}));
}

} // namespace

// The parameter of the same name has been moved from, so the seed is read from the member. Its
// bits are flipped so that the player does not start from the same number as a game given that
// seed.
RandomPlayer::RandomPlayer(GameDriver& game, Options options)
    : game(game), options(std::move(options)), random(~this->options.seed) {}

void RandomPlayer::SkipAhead() {
    // Drawn once for all bricks, so one save may have low levels throughout and another a wide
    // spread.
    const int mostTrackLevels = random.Range(1, 200);
    const GameSettings& settings = game.Data().settings;
    // The game must have been started, or there is no save manager to write through.
    SaveManager& save = *SaveManager::get;
    const int level = random.Range(0, settings.levelsSettings.GetLevelsCount());
    const int trackLevel = random.Range(0, static_cast<int>(settings.progressTrackData.levelUnlocks.size()) + 1);
    save.SetTutoSeen(TutorialScreen::FirstGameplayTutoName);
    save.SetLevelValues({.currentLevelGlobal = level, .maxLevelGlobal = level});
    save.SaveProgressTrackData({.playerLevel = trackLevel, .levelLastRewardCollected = random.Range(0, trackLevel)});
    save.Data().Progression->SetMenuSkillUpgradeLevel(random.Range(0, settings.statSettings.GetTotalMenuUpgrades()));
    for (const ItemData& brick : game.Data().items)
        save.Data().Progression->SetTrackLevel(brick.id, random.Range(0, mostTrackLevels));
    for (const Currency& currency : game.Data().economy.currenciesSetup)
        save.SetCurrencyValue(currency.playerPrefs, random.Range(0, 1000));
    // The scene that was running had been built from the old progress, so the game starts again in
    // the same data folder.
    game.Restart();
}

void RandomPlayer::Play(std::int64_t frames) {
    // A move is not cut short, so the last one may run past the end.
    for (const std::int64_t end = framesPlayed + frames; framesPlayed < end;) {
        if (framesPlayed >= mood.until)
            ChangeMood();
        Act();
        // A wait of 0 frames lets the next move's input join this one's in a single frame. Six
        // times in ten the pause is a short one.
        Wait(Chance(0.6f) ? random.Range(0, 4) : random.Range(4, 30));
    }
}

void RandomPlayer::ChangeMood() {
    // Five of the eight entries are 0, so most moods do not choose to leave a level or restart,
    // and long stretches of play can build up.
    constexpr std::array restlessness{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.02f, 0.02f, 1.0f};
    mood = {.restlessness = random.Pick(restlessness),
            .shops = Chance(0.8f),
            .until = framesPlayed + random.Range(300, 2000)};
}

void RandomPlayer::Act() {
    // One draw is held against rising limits, so each limit less the one before is that move's
    // share: 0.55 for a control, 0.1 for a stray tap. Outside a level the share of DragPiece falls
    // through to DragAnywhere, which then has 0.27 instead of 0.12. The last 0.002 restarts the
    // game, if the mood allows it.
    const float draw = random.Value();
    if (mood.shops && boardPlayer.CanShop() && Chance(0.7f))
        Shop();
    else if (draw < 0.55f)
        TapControl();
    else if (draw < 0.65f)
        Tap(AnyPoint());
    else if (draw < 0.8f && IsInLevel())
        DragPiece();
    else if (draw < 0.92f)
        DragAnywhere();
    else if (draw < 0.98f)
        UseKeysOrWheel();
    else if (draw < 0.998f)
        TapCorners();
    else if (Chance(mood.restlessness))
        game.Restart();
}

void RandomPlayer::Shop() {
    std::vector<Ref<Draggable>> offer = boardPlayer.Offer();
    // Without this the first piece that fits would be favoured each time.
    random.Shuffle(offer);
    for (const Ref<Draggable>& piece : offer) {
        const std::optional<Vec2> drop = GoodDropFor(*piece);
        // Takes one piece per call; the next call looks at the board afresh.
        if (drop && piece->Price() <= boardPlayer.Coins())
            return Drag(OriginOf(*piece), *drop, /*restFrames=*/2);
    }
    // Nothing fits or can be paid for, so a control is tried instead of standing still.
    TapControl();
}

void RandomPlayer::TapControl() {
    const Ref<Component> control = ChooseControl();
    if (!control)
        return;
    // Kept as a point, since the first tap may destroy the control. Repeated taps land there
    // whatever is there by then.
    const Vec2 point = ScreenPoint(*control);
    Tap(point);
    while (Chance(0.2f)) {
        Wait(random.Range(0, 8));
        Tap(point);
    }
    if (TextField::IsAnyFocused())
        TypeSomething();
}

void RandomPlayer::DragPiece() {
    const std::vector<Ref<Draggable>> pieces = FindComponents<Draggable>();
    if (pieces.empty())
        return;
    const Draggable& piece = *random.Pick(pieces);
    const Vec2 sellingZone(screenSize.x / 2, 300);
    // With no good drop the first entry is the piece's own origin, which lifts it and puts it
    // back. The second may be the same piece, as it is picked from the full list.
    const std::array drops{GoodDropFor(piece).value_or(OriginOf(piece)), OriginOf(*random.Pick(pieces)),
                           OnScreen(random.Pick(board::Grid().Slots())->transform().Position()), sellingZone,
                           AnyPoint()};
    Drag(OriginOf(piece), random.Pick(drops), random.Range(0, 20));
}

void RandomPlayer::DragAnywhere() {
    const Ref<Component> control = Chance(0.3f) ? ChooseControl() : nullptr;
    // Any point will do when no control was wanted or none could be chosen.
    const Vec2 from = control ? Vec2(ScreenPoint(*control)) : AnyPoint();
    // It may well leave the screen.
    const Vec2 to = from + AnyPoint() - screenSize / 2.0f;
    Drag(from, to, Chance(0.5f) ? 0 : random.Range(1, 20));
}

void RandomPlayer::UseKeysOrWheel() {
    // Listing a key twice doubles its share.
    constexpr std::array debugKeys{'r', 'g', 'g', 'n'};
    if (options.cheats && Chance(0.5f)) {
        input::feed::PressKey(random.Pick(debugKeys));
    } else {
        // Nothing is stepped here: the input reaches the game with the next Wait.
        input::feed::MovePointer(AnyPoint());
        input::feed::TurnWheel(random.Range(-5.0f, 5.0f));
    }
}

void RandomPlayer::TapCorners() {
    const Ref<CheatsMenu> cheats = CheatsMenu::cheatsMenu;
    // Once the button shows, the corners have done their work.
    if (!cheats || cheats->showButton->IsActiveSelf())
        return;
    // Works on a copy, because each tap steps the game, which may change the list or remove the
    // menu meanwhile. The y axis points up, so both corners are at the top, 10 pixels in.
    for (const CheatsInputTypes corner : std::vector(cheats->inputsToShow))
        Tap({corner == CheatsInputTypes::TopLeft ? 10 : screenSize.x - 10, screenSize.y - 10});
}

void RandomPlayer::TypeSomething() {
    constexpr std::array oddities{
        "2147483647",       "99999999999",      "-5",        "", "<b>{}%s", "\xC3\xA9\xF0\x9F\x8E\xB8\b",
        "2030-12-31 18:00", "9999-12-31 23:59", "0001-01-01"};
    // Usually empties the field first, if it holds no more than 40 characters; otherwise the new
    // text joins the old.
    if (Chance(0.9f))
        input::feed::Type(std::string(40, '\b'));
    input::feed::Type(Chance(0.3f) ? random.Pick(oddities) : std::to_string(random.Range(0, Chance(0.5f) ? 25 : 2000)));
    if (Chance(0.5f))
        input::feed::Type("\n");
    Wait(1);
}

Ref<Component> RandomPlayer::ChooseControl() {
    std::vector<Ref<Component>> controls = FindAll<Button, Dropdown, TextField, CallbackOnMouseDown>();
    random.Shuffle(controls);
    // The first control that can be reached and passes its draw is taken, so appeal is a chance of
    // acceptance, not a weight. At 0.02 a control is passed over 49 times in 50, and the result is
    // null when all are passed over.
    for (const Ref<Component>& control : controls)
        if (IsReachable(*control) && Chance(Appeal(*control)))
            return control;
    return nullptr;
}

float RandomPlayer::Appeal(const Component& control) const {
    GameObject& object = control.gameObject();
    // Tested first, so that a close button keeps its full appeal even inside the cheats menu.
    if (object.Find("icons/close"))
        return 1;
    // Rarer still than breaking off: a restlessness of 1 gives 0.25, and 0.02 gives 0.005.
    if (Reads(control, "Clear save") || Reads(control, "Hide button"))
        return mood.restlessness / 4;
    const bool breaksOff = object.GetComponentInParent<CheatsMenu>() || Reads(control, "Home") ||
                           IsWithin(&object, FindObject("PauseButton"));
    return breaksOff ? mood.restlessness : 1;
}

std::optional<Vec2> RandomPlayer::GoodDropFor(const Draggable& piece) const {
    // A merge goes before an empty place. An extra slot is not a SequencerItem, so it goes
    // straight to the search for a cell.
    if (const auto* brick = dynamic_cast<const SequencerItem*>(&piece))
        if (const Ref<SequencerItem> twin = boardPlayer.FindTwin(*brick))
            return OriginOf(*twin);
    if (const std::optional<Vec2i> cell = boardPlayer.FindPlace(piece))
        return OnScreen(board::Grid().SlotAt(*cell)->transform().Position());
    return std::nullopt;
}

Vec2 RandomPlayer::AnyPoint() {
    return {random.Range(0.0f, screenSize.x), random.Range(0.0f, screenSize.y)};
}

void RandomPlayer::Tap(Vec2 point) {
    input::feed::Press(point);
    // With 0 frames the press and the release fall into the same frame, quicker than the driver's
    // Tap can be.
    Wait(random.Range(0, 4));
    input::feed::Release(point);
    Wait(2);
}

void RandomPlayer::Drag(Vec2 from, Vec2 to, int restFrames) {
    const int frames = random.Range(1, 12);
    input::feed::Press(from);
    // Starts at 1 because the press was already at the start; the last step has the fraction 1 and
    // reaches the end.
    for (int frame = 1; frame <= frames; ++frame) {
        Wait(1);
        input::feed::MovePointer(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
    }
    // Now and then the other hand joins in, or the finger stays down while the game moves on.
    if (options.cheats && Chance(0.05f))
        input::feed::PressKey('r');
    // With no rest, the last movement and the release arrive in the same frame, so the piece is
    // let go while moving.
    Wait(Chance(0.02f) ? random.Range(60, 240) : restFrames);
    input::feed::Release(to);
    Wait(2);
}

void RandomPlayer::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Stray taps can reveal the button too.
        if (!options.cheats && CheatsMenu::cheatsMenu && CheatsMenu::cheatsMenu->showButton->IsActiveSelf())
            CheatsMenu::cheatsMenu->HideButton();
        game.Step();
        // Counted before the hook runs, and the hook runs after each frame, so it also sees the
        // game in the middle of a gesture.
        ++framesPlayed;
        if (options.afterFrame)
            options.afterFrame();
    }
}

} // namespace fk
