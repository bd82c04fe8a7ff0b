/*
 * Fills in the two pay-table pages at run time. The first page already holds its labels, which are
 * found by tag and given text from the city's table. The second gets new nodes: each payline
 * becomes one shape holding its grid and stroke, plus a number label, both added to the page's
 * box. Sizes there derive from the box's content size, so the drawing follows the layout.
 */
#include "game/slots/PayTablePages.h"

#include "engine/render/ShapeNode.h"
#include "engine/ui/Label.h"
#include "game/slots/rules/Paylines.h"

#include <fmt/format.h>

namespace PayTablePages {

namespace {

constexpr const char* kFont = "4panel/High School USA Sans.ttf";
constexpr int kColumns = 5;
constexpr int kGridRows = 4;
constexpr engine::Color4 kSquare{255, 246, 229, 255};
constexpr engine::Color4 kCellFace{42, 20, 99, 255};
constexpr engine::Color4 kInk{255, 255, 255, 255};

}  // namespace

void showValues(engine::Node& pageOne, const game::slots::CityPayTable& table) {
    engine::Node& holder = pageOne.child(kHolder);
    // Starts at 1 and stops short of the scatter symbol, which gets no text here. Symbol 3, for
    // example, writes to the label tagged 203.
    for (game::slots::Symbol s = 1; s < game::slots::scatterSymbolId; ++s) {
        auto& label = holder.child<engine::Label>(kFirstValue + s);
        label.setString(fmt::format("5  x{}\n4  x{}\n3  x{}", table.totalAmountCalculation(s, 5),
                                    table.totalAmountCalculation(s, 4), table.totalAmountCalculation(s, 3)));
    }
}

void drawLines(engine::Node& pageTwo) {
    engine::Node& box = pageTwo.child(kLinesBox);
    const engine::Size area = box.contentSize();
    const float cellW = area.width / kColumns;
    const float cellH = area.height / kGridRows;
    // Each line's grid fills most of its cell, under its number.
    const float square =
        std::min((cellW - 16) / game::slots::kReelCount, (cellH - 34) / game::slots::kRowCount);
    // Half the gap is left on each side of a square: a side of 20 gives a gap of 2.4 and a painted
    // square of 17.6.
    const float gap = square * 0.12f;
    for (int line = 0; line < game::slots::kPaylineCount; ++line) {
        const game::slots::Payline& payline = game::slots::kPaylines[static_cast<std::size_t>(line)];
        const auto rows = payline.rows();
        const float left = static_cast<float>(line % kColumns) * cellW;
        // Lines fill the box left to right from the top, while y grows upwards. Line index 7 falls
        // in column 2 (7 % 5) of the second row (7 / 5 = 1), so its cell's bottom lies two cell
        // heights below the box's top.
        const float bottom = area.height - static_cast<float>(line / kColumns + 1) * cellH;
        const float gridW = square * game::slots::kReelCount;
        const float gridX = left + (cellW - gridW) / 2;
        const float gridY = bottom + 6;

        auto grid = engine::ShapeNode::create();
        grid->drawRect({gridX - 4, gridY - 4, gridW + 8, square * game::slots::kRowCount + 8}, kCellFace);
        std::array<engine::Vec2, game::slots::kReelCount> centres{};
        for (int reel = 0; reel < game::slots::kReelCount; ++reel) {
            for (int row = 0; row < game::slots::kRowCount; ++row) {
                // A payline names one row per reel, so each column has one lit square; row 0 is
                // drawn at the bottom.
                const bool lit = rows[static_cast<std::size_t>(reel)] == row;
                const float x = gridX + static_cast<float>(reel) * square;
                const float y = gridY + static_cast<float>(row) * square;
                grid->drawRect({x + gap / 2, y + gap / 2, square - gap, square - gap},
                               lit ? payline.colour : kSquare);
                if (lit) {
                    centres[static_cast<std::size_t>(reel)] = {x + square / 2, y + square / 2};
                }
            }
        }
        // Joins neighbouring centres, so five reels give four segments. This waits until the
        // squares are drawn, or they would cover the stroke.
        for (std::size_t i = 0; i + 1 < centres.size(); ++i) {
            grid->drawSegment(centres[i], centres[i + 1], 3, kInk);
        }
        box.addChild(grid);

        auto number = engine::Label::create(std::to_string(line + 1), kFont, 24);
        number->setTextColor(kInk);
        number->enableOutline({42, 20, 99, 255}, 2);
        number->setAnchorPoint({0.5f, 0});
        number->setPosition(left + cellW / 2, gridY + square * game::slots::kRowCount + 9);
        box.addChild(number);
    }
}

}  // namespace PayTablePages
