/*
 * Checks the packer on sizes alone, without pictures: generated sets must be placed inside the
 * sheet, apart and with little waste, and sets that cannot fit must be refused with an empty
 * result.
 */
#include "bake/SheetPacker.h"

#include <gtest/gtest.h>

#include <random>

TEST(SheetPacker, PlacesEverySizeInsideWithoutOverlapAndTightly) {
    // The fixed seed gives the same sizes in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        std::vector<bake::PackSize> sizes;
        const int count = 1 + round * 10;
        long long area = 0;
        for (int i = 0; i < count; ++i) {
            const int w = 4 + static_cast<int>(random() % 200);
            // Odd rounds mix heights of 4 to 203; even ones stay flat at 4 to 33.
            const int h = 4 + static_cast<int>(random() % (round % 2 ? 200 : 30));
            sizes.push_back({w, h});
            area += static_cast<long long>(w) * h;
        }
        const auto packing = bake::SheetPacker::pack(sizes, 4096);
        ASSERT_TRUE(packing);
        ASSERT_EQ(packing->places.size(), sizes.size());
        for (std::size_t a = 0; a < sizes.size(); ++a) {
            // Places follow the order of the input, so places[a] belongs to sizes[a].
            const auto& p = packing->places[a];
            EXPECT_GE(p.x, 0);
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.x + sizes[a].width, packing->width);
            EXPECT_LE(p.y + sizes[a].height, packing->height);
            for (std::size_t b = a + 1; b < sizes.size(); ++b) {
                const auto& q = packing->places[b];
                const bool apart = p.x + sizes[a].width <= q.x || q.x + sizes[b].width <= p.x ||
                                   p.y + sizes[a].height <= q.y || q.y + sizes[b].height <= p.y;
                ASSERT_TRUE(apart) << "round " << round << ": " << a << " and " << b;
            }
        }
        // A few rectangles can leave large gaps however they are placed, so tightness is asked
        // from 21 sizes on.
        if (count > 20) {
            EXPECT_LT(static_cast<double>(packing->width) * packing->height, area * 1.5) << "round " << round;
        }
        // The same sizes, the same places.
        EXPECT_EQ(bake::SheetPacker::pack(sizes, 4096)->places.front().x, packing->places.front().x);
    }
}

TEST(SheetPacker, RefusesWhatCannotFit) {
    EXPECT_FALSE(bake::SheetPacker::pack({{5000, 10}}, 4096));
    // Two of these side by side already need 4200.
    EXPECT_FALSE(bake::SheetPacker::pack(std::vector<bake::PackSize>(5, {2100, 2100}), 4096));
    // Two by two these need exactly 4096, so a margin added by the packer would make this fail.
    const auto four = bake::SheetPacker::pack(std::vector<bake::PackSize>(4, {2048, 2048}), 4096);
    ASSERT_TRUE(four);
    EXPECT_EQ(four->width, 4096);
    EXPECT_EQ(four->height, 4096);
}
