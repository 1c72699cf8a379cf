/*
 * Checks how a capture is planned. BandRows picks how many rows of a given width fit in one band
 * of kBandBytes at four bytes a pixel, never fewer than one. PlanBlocks sorts the points to read
 * into rectangular blocks of neighbours, filling an index order and a block list that the caller
 * passes in. Each block names a half-open range of that order and a box holding those points, and
 * the tests check that the ranges follow one another to the end and that each point is in exactly
 * one block.
 */
#include "win32/capture_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quill::win32 {
namespace {

TEST(CapturePlan, EachBandStaysWithinItsBytesAndHoldsAtLeastARow) {
    const struct {
        std::int32_t width;
        std::int32_t rows;
    } cases[] = {
        {848, 77},    // the game's area at one device pixel a game pixel: 8 bands
        {1696, 38},   // at scale 2: 32 bands
        {2544, 25},   // at scale 3
        {65536, 1},   // wider than a band: a row a band
        {100000, 1},  //
        {0, 65536},   // nothing to copy; never a band of no rows
        {-5, 65536},  //
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BandRows(c.width), c.rows) << c.width;
        // The byte bound is checked only where more than one row was chosen, since a single row
        // wider than a band, as at widths 65536 and 100000, still takes one band.
        if (c.width > 0 && c.rows > 1) {
            EXPECT_LE(std::int64_t{c.rows} * c.width * 4, kBandBytes) << c.width;
        }
    }
}

// Boxes are half-open, so one pixel at (5,7) gives {5,7,6,8}; in the side case (0,0) and (127,127)
// share a 128-wide block while (128,0) and (0,128) each get their own.
TEST(CapturePlan, ALookIsCopiedInBlocksOfNeighboursThatHoldEveryPointOnce) {
    const struct {
        const char* what;
        std::vector<Point> points;
        std::vector<Rect> boxes;  // in the order they are made: from the left
    } cases[] = {
        {"nothing to look at", {}, {}},
        {"one pixel", {{5, 7}}, {{5, 7, 6, 8}}},
        {"a probe at scale 2: one block", {{101, 51}, {100, 50}, {101, 50}, {100, 51}}, {{100, 50, 102, 52}}},
        {"two probes far apart: a block each",
         {{600, 400}, {601, 400}, {100, 50}, {101, 50}},
         {{100, 50, 102, 51}, {600, 400, 602, 401}}},
        {"neighbours of one screen's probes apart in the list still share a block",
         {{300, 300}, {10, 10}, {900, 20}, {40, 60}, {20, 137}},
         {{10, 10, 41, 138}, {300, 300, 301, 301}, {900, 20, 901, 21}}},
        {"a block reaches the side and no further",
         {{0, 0}, {127, 127}, {128, 0}, {0, 128}},
         {{0, 0, 128, 128}, {0, 128, 1, 129}, {128, 0, 129, 1}}},
        {"a point too low for a block is left for the next, which starts further right",
         {{0, 200}, {5, 0}, {10, 200}},
         {{0, 200, 11, 201}, {5, 0, 6, 1}}},
        {"the same point twice", {{4, 4}, {4, 4}}, {{4, 4, 5, 5}}},
        {"off the screen's origin", {{-1920, -5}, {-1919, -4}}, {{-1920, -5, -1918, -3}}},
    };
    // Both vectors are reused across cases, so the size checks pass only if PlanBlocks replaces
    // their old contents rather than appending.
    std::vector<std::size_t> order;
    std::vector<PixelBlock> blocks;
    for (const auto& c : cases) {
        PlanBlocks(c.points, order, blocks);
        ASSERT_EQ(blocks.size(), c.boxes.size()) << c.what;
        std::vector<int> seen(c.points.size(), 0);
        std::size_t next = 0;
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            EXPECT_EQ(blocks[b].box, c.boxes[b]) << c.what;
            EXPECT_EQ(blocks[b].first, next) << c.what;  // the blocks lie side by side in the order
            next = blocks[b].end;
            for (std::size_t k = blocks[b].first; k < blocks[b].end; ++k) {
                // seen counts how often each original point index appears in the order; the check
                // after the loop needs every count to be 1, so a repeated point keeps both its
                // entries.
                ++seen[order[k]];
                EXPECT_TRUE(blocks[b].box.Contains(c.points[order[k]])) << c.what;
            }
        }
        EXPECT_EQ(next, c.points.size()) << c.what;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), std::ssize(seen)) << c.what << ": every point once";
    }
}

}  // namespace
}  // namespace quill::win32
