/*
 * Builds the popup that shows the details of one track. Portrait, kind and description fill the
 * upper part, and two stat sheets, one for units and one for items, share the same rectangle
 * below. Most values start out blank: the builders store the labels in TrackDetailsPopup, through
 * which they are filled later. Tiles in a row divide one common inner width between them, so the
 * sheets line up however many tiles a row has.
 */
#include "scenes/hud/DetailsPopup.h"

#include "game/ui/widgets/TrackBlockUI.h"
#include "scenes/theme/BrickPicture.h"
#include "scenes/theme/Popups.h"

namespace fk {
namespace {

constexpr Vec2 sheetSize{1000, 1330};
constexpr float inset = 48;
constexpr float innerWidth = sheetSize.x - 2 * inset;
constexpr float tileHeight = 160;
constexpr float tileGap = 16;

struct Tile {
    Label& caption;
    Label& value;
};

Tile StatTile(Parent row, std::string caption, int tilesInRow, Color color = theme::white) {
    // Adds one gap before dividing, as n tiles have only n - 1 gaps between them. For 4 tiles,
    // (904 + 16) / 4 - 16 = 214, and 4 * 214 + 3 * 16 is 904 again. tilesInRow must match the
    // number of tiles really added to the row, or it comes out too wide or too narrow.
    const float width = (innerWidth + tileGap) / static_cast<float>(tilesInRow) - tileGap;
    Image& plate = Plate(row, Sized(width, tileHeight));
    return {Paragraph(plate, std::move(caption), TopBand(42, 50, 10), {theme::smallText, theme::pale}),
            Text(plate, "", BottomBand(54, 76, 16), {56, color})};
}

GameObject& Sheet(Parent panel, std::string name) {
    // Room for exactly three rows: 3 * 160 + 2 * 16 = 512. A fourth row needs a new height here
    // and more space in the panel.
    constexpr float height = 3 * tileHeight + 2 * tileGap;
    // The place is given by its middle, hence half the height: 48 + 16 + 256 = 320 above the
    // panel's bottom, which leaves 64 pixels free beneath the sheet.
    GameObject& sheet = Column(panel, Bottom(0, inset + 16 + height / 2, innerWidth, height), tileGap);
    sheet.name = std::move(name);
    return sheet;
}

GameObject& TileRow(Parent sheet) {
    return Row(sheet, Sized(innerWidth, tileHeight), tileGap);
}

void AddPortrait(TrackDetailsPopup& popup, Parent panel) {
    constexpr float side = 400;
    // Spans 48 to 448 from the left. The kind plate, 480 wide and set in by the same margin on the
    // right, begins at 472, so the two stand 24 pixels apart and together fill the inner width.
    Image& frame = Card(panel, TopLeft(inset + side / 2, 330, side, side), theme::skyTop);
    Rays(frame, Stretch(10), theme::white.WithAlpha(0.3f));
    popup.trackPortrait = Picture(Box(frame, "Stand", Centre(0, -10, 0, 0)), "", Sized(330, 310));
    Image& badge = Pill(frame, Bottom(0, 4, 250, 68), theme::ink);
    popup.levelText = Text(badge, "", Stretch(20, 0, 20, 4), {44, theme::lightGold});
}

void AddKind(TrackDetailsPopup& popup, Parent panel) {
    constexpr float width = 480;
    Image& plate = Plate(panel, TopRight(inset + width / 2, 330, width, 400));
    popup.rarityLabel = Text(plate, "", TopBand(70, 80, 20), {theme::headingText, theme::lightGold});
    popup.typeLabel = Text(plate, "", TopBand(140, 60, 20), {.color = theme::pale});
    popup.blockVisualisation = BuildBrickPicture(plate, Bottom(0, 116, 130, 130));
}

void AddUnitSheet(TrackDetailsPopup& popup, Parent panel) {
    GameObject& sheet = Sheet(panel, "UnitStats");
    // The container is kept as well as the labels, so that a whole sheet can be switched at once;
    // it lies exactly where the item sheet does.
    popup.unitStatsContainer = sheet;

    GameObject& fight = TileRow(sheet);
    popup.hPValue = StatTile(fight, "Life", 3, theme::green).value;
    popup.unitDamageValue = StatTile(fight, "Damage", 3, theme::orange).value;
    popup.firerateValue = StatTile(fight, "Cooldown", 3).value;

    GameObject& reach = TileRow(sheet);
    popup.unitSpeedValue = StatTile(reach, "Speed", 4).value;
    popup.rangeValue = StatTile(reach, "Range", 4).value;
    popup.unitAoeRangeValue = StatTile(reach, "Area", 4).value;
    popup.kickbackValue = StatTile(reach, "Kickback", 4).value;

    GameObject& traits = TileRow(sheet);
    popup.unitTypeValue = StatTile(traits, "Class", 2).value;
    popup.unitSpecialsValue = StatTile(traits, "Specials", 2, theme::cyan).value;
}

void AddItemSheet(TrackDetailsPopup& popup, Parent panel) {
    GameObject& sheet = Sheet(panel, "ItemStats");
    popup.itemStatsContainer = sheet;

    GameObject& action = TileRow(sheet);
    // The caption is left blank and its label kept too, so that the name of the main value can
    // change along with the value.
    const Tile main = StatTile(action, "", 2, theme::orange);
    popup.itemMainValueLabel = main.caption;
    popup.itemMainValue = main.value;
    popup.itemTypeValue = StatTile(action, "Type", 2).value;

    GameObject& reach = TileRow(sheet);
    popup.itemSpeedValue = StatTile(reach, "Speed", 2).value;
    popup.itemAoeRangeValue = StatTile(reach, "Area", 2).value;

    // A single tile takes the full 904 pixels.
    popup.itemSpecialsValue = StatTile(TileRow(sheet), "Specials", 1, theme::cyan).value;
}

} // namespace

TrackDetailsPopup& BuildDetailsPopup(Parent parent, int order) {
    auto& popup =
        BuildPopup<TrackDetailsPopup>(parent, "Details", {.title = "Brick", .size = sheetSize, .order = order});
    RectTransform& panel = *popup.refHolder->cont;
    // The popup's own title doubles as the name of the item, so it reads "Brick" until a name is
    // written into it.
    popup.itemNameText = popup.refHolder->titleText;
    AddPortrait(popup, panel);
    AddKind(popup, panel);
    popup.descriptionText = Paragraph(panel, "", TopBand(656, 150, inset + 10));
    AddUnitSheet(popup, panel);
    AddItemSheet(popup, panel);
    return popup;
}

} // namespace fk
