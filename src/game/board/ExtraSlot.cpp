/*
 * Builds an extra slot piece from a list of cells: the first cell uses the sprite already there,
 * the others get clones, and the background is sized to span them all.
 */
#include "game/board/ExtraSlot.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/board/BoardAccess.h"

namespace fk {

void ExtraSlot::Init(std::vector<Vec2i> cells) {
    slotsTaken = std::move(cells);
    width = 1;
    height = 1;
    for (std::size_t i = 1; i < slotsTaken.size(); ++i) {
        CloneSlotSprite(slotsTaken[i]);
        // Assumes cells count up from 0. For (0,0) and (0,1) the width stays 1 and the height
        // becomes 2.
        width = std::max(width, slotsTaken[i].x + 1);
        height = std::max(height, slotsTaken[i].y + 1);
    }

    const Vec2 size(width, height);
    backgroundSprite->SetSize(size + backgroundMargin);
    backgroundSprite->transform().SetLocalPosition(Vec3((size - 1.0f) / 2.0f, 0));
    // The grid takes a piece's position for its centre, so it has to be drawn around that point to land where it shows.
    slotSprite->transform().Parent()->SetLocalPosition(Vec3(-GetItemCenterOffset(), 0));
    // Gathered after the cloning, so that a drag also switches off the colliders of the clones.
    colliders = gameObject().GetComponentsInChildren<BoxCollider>();
}

void ExtraSlot::CloneSlotSprite(Vec2i cell) {
    GameObject& clone = slotSprite->gameObject().Parent()->CreateChild(slotSprite->name());
    const Vec3 offset(Vec2(cell) * board::Grid().defaultCellSize, 0);
    clone.transform().SetPosition(slotSprite->transform().Position() + offset);
    clone.AddComponent<SpriteRenderer>(slotSprite->sprite, slotSprite->sorting);
    clone.AddComponent<BoxCollider>();
}

int ExtraSlot::Price() const {
    return R::get->economyManager->CostsEconomy().extraSlotCost * static_cast<int>(slotsTaken.size());
}

} // namespace fk
