/*
 * Checks the eight board symmetries and the optional colour swap that an Orientation applies to
 * moves, rectangles, colours and text. Symmetry 1 is the identity, and the true or false passed to
 * the transforms selects the map or its inverse. The algebra (composition, inverses, menu
 * commands) is tested against the point maps themselves, so a change to the numbering of the
 * symmetries has to be made in the maps, the composition table and the direction words together.
 */
#include <gtest/gtest.h>

#include "model/rules/Orientation.h"
#include "support/TestSupport.h"

namespace {

Orientation WithSymmetry(int s, bool swap = false)
{
    Orientation o;
    o.symmetry = s;
    o.colourSwap = swap;
    return o;
}

}  // namespace

TEST(Orientation, CompositionTableAgreesWithTheMaps)
{
    for (int n : {9, 19}) {
        for (int a = 1; a <= 8; ++a) {
            for (int b = 1; b <= 8; ++b) {
                SCOPED_TRACE(testing::Message() << n << ": " << a << " then " << b);
                // The order matters because rotations and mirrors do not commute: the result
                // stands for a applied first and b second.
                const int c = Orientation::Composed(a, b);
                for (int x = 1; x <= n; ++x) {
                    for (int y = 1; y <= n; ++y) {
                        // The loops go through the whole board at an odd size of 9 and of 19, so a
                        // table entry that agrees with the maps on a few symmetric points still
                        // fails elsewhere.
                        const Move first = WithSymmetry(a).TransformXY(n, x, y, true);
                        const Move both = WithSymmetry(b).TransformPoint(n, first, true);
                        ASSERT_EQ(both, WithSymmetry(c).TransformXY(n, x, y, true));
                    }
                }
            }
        }
    }
}

TEST(Orientation, EveryMapIsUndoneByItsInverse)
{
    for (int s = 1; s <= 8; ++s) {
        SCOPED_TRACE(s);
        const Orientation o = WithSymmetry(s);
        EXPECT_EQ(1, Orientation::Composed(s, Orientation::Inverse(s)));
        for (int x = 1; x <= 19; ++x) {
            for (int y = 1; y <= 19; ++y) {
                const Move shown = o.TransformXY(19, x, y, true);
                // Passing false runs the map backwards, so the shown point has to lead to the one
                // it came from.
                ASSERT_EQ(Move::At(x, y), o.TransformPoint(19, shown, false));
            }
        }
    }
}

TEST(Orientation, CommandsComposeAsTheMenuExpects)
{
    Orientation o;
    // Three quarter turns must not reach the identity, and the fourth must. Each command returns
    // the symmetry it has arrived at.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(1, o.RotateRight());
    }
    EXPECT_EQ(1, o.RotateRight());
    o.RotateRight();
    EXPECT_EQ(1, o.RotateLeft());
    o.FlipVertical();
    // A vertical and a horizontal flip together make the half turn, symmetry 5.
    EXPECT_EQ(5, o.FlipHorizontal());
    // 9 is no symmetry, so the current value 5 is kept and returned.
    EXPECT_EQ(5, o.Apply(9));

    // A stored symmetry outside 1 to 8 is handled in two ways: a rotation starts again from the
    // identity and gives 3, while Compose leaves the broken value as it is.
    for (int broken : {0, 9, -2}) {
        Orientation b = WithSymmetry(broken);
        EXPECT_EQ(3, b.RotateRight());
        b = WithSymmetry(broken);
        b.Compose(3);
        EXPECT_EQ(broken, b.symmetry);
    }
}

TEST(Orientation, MapsKnownPoints)
{
    // Symmetry 3 is the quarter turn to the right, (x, y) to (n + 1 - y, x). On 19 lines (4, 16)
    // becomes (20 - 16, 4), which is (4, 4).
    const Orientation right = WithSymmetry(3);
    EXPECT_EQ(Move::At(19, 1), right.TransformXY(19, 1, 1, true));
    EXPECT_EQ(Move::At(4, 4), right.TransformXY(19, 4, 16, true));
    EXPECT_EQ(Move::At(1, 1), right.TransformXY(19, 19, 1, false));
    // Symmetry 8 mirrors left and right, so on 9 lines x 3 becomes 10 - 3 = 7 and y stays 7.
    EXPECT_EQ(Move::At(7, 7), WithSymmetry(8).TransformXY(9, 3, 7, true));
}

TEST(Orientation, SpecialMovesStaySpecialUnderEverySymmetry)
{
    // The last entry carries the pass's pair under kSpecial3. The result must follow the kind, not
    // the pair, which is why the expectation is the normalized move.
    const Move specials[] = {{Move::kPass, 0, 0},
                             {Move::kSpecial3, 1, 0},
                             {Move::kSpecial4, 2, 0},
                             {Move::kSpecial3, 0, 0}};
    for (int s = 1; s <= 8; ++s) {
        for (const Move& m : specials) {
            SCOPED_TRACE(testing::Message() << s << " kind " << m.kind);
            const Move shown = WithSymmetry(s).TransformPoint(9, m, true);
            EXPECT_EQ(m.Normalized(), shown);
        }
    }
}

TEST(Orientation, ColoursSwapOnlyStones)
{
    const Orientation swap = WithSymmetry(1, true);
    EXPECT_EQ(2, swap.TransformColour(1));
    EXPECT_EQ(1, swap.TransformColour(2));
    EXPECT_EQ(0, swap.TransformColour(0));
    EXPECT_EQ(0, Orientation().TransformColour(0));
    EXPECT_EQ(1, Orientation().TransformColour(1));
    EXPECT_FALSE(Orientation().IsTransformed());
    // The symmetry is 1 here, so the colour swap alone is enough to count as transformed.
    EXPECT_TRUE(swap.IsTransformed());
}

TEST(Orientation, RectangleCornersAreMappedAndNormalised)
{
    Rect rect;
    // The quarter turn sends corner (1, 1) to (19, 1) and corner (3, 5) to (15, 3). Left and right
    // then come out reversed and have to be put in order, giving 15 to 19 and 1 to 3.
    rect.Set(1, 1, 3, 5);
    const Rect shown = WithSymmetry(3).TransformRect(rect, 19);
    EXPECT_EQ(15, shown.left);
    EXPECT_EQ(1, shown.top);
    EXPECT_EQ(19, shown.right);
    EXPECT_EQ(3, shown.bottom);
}

TEST(Orientation, RewritesDirectionAndColourWords)
{
    // The turn makes up into right and left into up, and the swap makes black into white.
    std::string text = WithSymmetry(3, true).RewriteDirectionWords("*U*L黒先");
    EXPECT_SJIS_EQ("*R*U白先", text);
    DirectionWords::ToKanji(text);
    EXPECT_SJIS_EQ("右上白先", text);

    // The words must be replaced in a single pass. For symmetry 8, changing left to right first
    // and right to left afterwards would turn both words into left.
    struct Case {
        int s;
        const char* expected;
    } cases[] = {{1, "*L*R*U*D"}, {2, "*D*U*R*L"}, {3, "*U*D*R*L"}, {4, "*L*R*D*U"},
                 {5, "*R*L*D*U"}, {6, "*U*D*L*R"}, {7, "*D*U*L*R"}, {8, "*R*L*U*D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        EXPECT_EQ(c.expected, WithSymmetry(c.s).RewriteDirectionWords("*L*R*U*D"));
    }
    // A placeholder is matched only where a character starts, and colours swap both ways.
    EXPECT_SJIS_EQ("●○白黒", WithSymmetry(1, true).RewriteDirectionWords("○●黒白"));
    EXPECT_EQ("", WithSymmetry(5, true).RewriteDirectionWords(""));
}
