// The pictures of the content's equipment, items and relics: every one is drawn as a picture of its
// own (never the labelled tile of an unknown name). All of them are written to inventory_art.png in
// the test's folder, a row per kind.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "data/tables/ItemDatabaseResoucesLoad.h"
#include "platform/ContentDirectory.h"
#include "platform/desktop/InventoryArt.h"

namespace ravenmark {
namespace {

TEST(InventoryArt, EveryEquipmentItemAndRelicOfTheContentIsDrawn) {
    ItemDatabaseResoucesLoad& table = ItemDatabaseResoucesLoad::Inst();
    table.LoadFrom(Resources(BuiltContentDirectory()));
    std::vector<std::vector<std::string>> rows(3);
    for (const EquipmentData& piece : table.equipments)
        rows[0].push_back(piece.iconSprite);
    for (const ItemData& item : table.items)
        rows[1].push_back(item.iconSprite);
    for (const RelicData& relic : table.relics)
        rows[2].push_back(relic.iconSprite);

    constexpr int kCell = 72;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kCell * 30, kCell * 3, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    Painter painter(renderer);
    for (size_t row = 0; row < rows.size(); ++row) {
        EXPECT_FALSE(rows[row].empty());
        for (size_t k = 0; k < rows[row].size(); ++k) {
            const Frame2D frame =
                Frame2D::Box(kCell * (k + 0.5f), kCell * (row + 0.5f), kCell - 8, kCell - 8);
            EXPECT_TRUE(DrawInventoryIcon(painter, rows[row][k], frame, Color::White()))
                << rows[row][k] << " is no picture";
        }
    }
    SDL_RenderPresent(renderer);
    IMG_SavePNG(surface, "inventory_art.png");
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    ItemDatabaseResoucesLoad::ResetInstance();
}

}  // namespace
}  // namespace ravenmark
