/*
 * Fills the menu's main page: the island with its enemies, the texts of a level, the arrows, the
 * gift button and the play button. BuildLevelPage puts the MainMenuMap on the page first, because
 * the helpers store their pieces in its fields and bind the buttons to its methods. The page is
 * built once for the whole campaign, so its level texts start empty and the island gets a picture
 * of every enemy in the line-up, not just those of one level.
 */
#include "engine/draw/Sprite.h"
#include "game/data/BattleActorData.h"
#include "game/menu/level/MapEnemiesPreviewReference.h"
#include "scenes/menu/IslandLineup.h"
#include "scenes/menu/Pages.h"
#include "scenes/theme/Buttons.h"

namespace fk {
namespace {

/// From the top of the page to the middle of the island's grass.
constexpr float islandLine = 1130;
// Enlarges the picture of the island alone. The enemies are its siblings, so their stands stay in
// unscaled pixels.
constexpr float islandScale = 1.24f;

/// A sprite at its own size, with its pivot on the parent's middle.
Image& Figure(Parent parent, const Sprite& sprite, Vec2 scale) {
    // The rectangle keeps the sprite's own size and the transform does the scaling, so a negative
    // x mirrors the figure about its pivot.
    Image& figure = Surface(parent, sprite.name, {.size = sprite.size, .pivot = sprite.pivot});
    figure.transform().SetLocalScale({scale, 1});
    return figure;
}

Transform& BuildEnemyPicture(Parent island, const Stand& stand) {
    GameObject& picture = Box(island, stand.enemy->id, Centre(stand.position.x, stand.position.y, 0, 0));
    // Bounds() sorts its corners, so the width is positive for a mirrored stand too. Bounds 200
    // wide give a shadow of 160 by 41.6.
    const float width = stand.Bounds().Size().x * 0.8f;
    // A boss gets a shadow even if it flies; other fliers get none.
    if (stand.enemy->isBoss || !stand.enemy->movementData.fly)
        Surface(picture, "fx/shadow", Sized(width, width * 0.26f));
    Figure(picture, *stand.enemy->prefab.sprite, stand.scale);
    return picture.transform();
}

MapEnemiesPreviewReference& BuildIsland(Parent parent, const LevelsSettings& levels) {
    GameObject& island = Box(parent, "Island", Sized(0, 0));
    Figure(island, *FindSprite("world/island"), Vec2(islandScale));
    auto& preview = island.AddComponent<MapEnemiesPreviewReference>();
    // The stands come from back to front, and the pictures are made in that order so that nearer
    // enemies cover those behind.
    for (const Stand& stand : LineUpEnemies(levels))
        preview.refs.push_back({stand.enemy, BuildEnemyPicture(island, stand)});
    return preview;
}

void AddLevelPanel(MainMenuMap& map, const LevelsSettings& levels) {
    // A box without size on the middle of the grass, from which the offsets below count upwards:
    // the chapter at 720 lies 1130 - 720 = 410 below the top of the page.
    GameObject& panel = Box(map, "LevelPanel", Top(0, islandLine, 0, 0));
    map.panel = panel.transform();
    map.chapterText = Text(panel, "", Centre(0, 720, 600, 90), {.size = 68, .color = theme::lightGold});
    map.levelText = Text(panel, "", Centre(0, 610, 1020, 150), {.size = theme::heroText});
    map.enemiesPreview = BuildIsland(panel, levels);

    GameObject& reward = Row(Pill(panel, Centre(0, -505, 440, 108), theme::ink.WithAlpha(0.7f)), Stretch(), 24);
    Text(reward, "Reward", Sized(0, 80), {.size = 42, .color = theme::pale}).gameObject().AddComponent<FitToText>();
    map.rewardsValueText = Text(reward, "", Sized(0, 80), {.size = theme::headingText});
    map.rewardsValueText->gameObject().AddComponent<FitToText>();
}

ButtonCool& BuildArrow(Parent parent, std::string name, Place place) {
    ButtonCool& arrow = BuildButton(parent, place, {.icon = "icons/arrow", .bare = true});
    arrow.gameObject().name = std::move(name);
    return arrow;
}

void AddArrows(MainMenuMap& map) {
    constexpr float line = islandLine + 250;
    map.leftArrowButton = BuildArrow(map, "PreviousLevel", TopLeft(84, line, 132, 240));
    // Both arrows share one picture that points right. Only the icon is mirrored, so the button
    // keeps its own scale.
    map.leftArrowButton->icon->transform().SetLocalScale({-1, 1, 1});
    map.leftArrowButton->callback.Add(map, &MainMenuMap::ClickPreviousLevel);
    map.rightArrowButton = BuildArrow(map, "NextLevel", TopRight(84, line, 132, 240));
    map.rightArrowButton->callback.Add(map, &MainMenuMap::ClickNextLevel);
}

void AddProgressTrackButton(MainMenuMap& map) {
    ButtonCool& button =
        BuildButton(map, TopRight(118, 310, 150, 156),
                    {.icon = "ui/gift", .tone = Tone::Blue, .behavior = ButtonCoolBehavior::Pulse, .badge = true});
    button.gameObject().name = "ProgressTrackButton";
    button.behaviorOnNotifOnly = true;
    Text(button, "Rewards", Bottom(0, -22, 210, 50), {.size = theme::smallText});
    button.callback.Add(map, &MainMenuMap::OnClickProgressTrackButton);
    map.listSubScreensButtons = {button};
}

} // namespace

MainMenuMap& BuildLevelPage(GameObject& page, const LevelsSettings& levels) {
    auto& map = page.AddComponent<MainMenuMap>();
    map.type = MainMenuTabType::Main;
    Rays(page, Top(0, islandLine - 60, 2300, 2300), theme::white.WithAlpha(0.16f));
    AddLevelPanel(map, levels);
    AddArrows(map);
    AddProgressTrackButton(map);

    const ButtonLook play{
        .label = "Play", .tone = Tone::Gold, .textSize = theme::heroText, .behavior = ButtonCoolBehavior::Shine};
    BuildButton(page, Bottom(0, 545, 600, 224), play).callback.Add(map, &MainMenuMap::ClickPlayButton);
    return map;
}

} // namespace fk
