/*
 * Keeps the turning and mirroring of the board as one number from 1 to 8 and maps points, colours,
 * rectangles and texts to match. Commands go through Apply and Compose, which look up the combined
 * symmetry in a table, so a run of turns stays one number. The transforms read that number and the
 * colour flag without changing them, and the way back uses the same point mapping with the inverse
 * symmetry.
 */
#include "model/rules/Orientation.h"

#include "foundation/text/StrUtil.h"
#include "model/rules/StoneColor.h"

namespace {

// Row = current symmetry, column = operation applied after it.
constexpr const char* kCompose[] = {"12345678", "21436587", "38527416", "47618325",
                                    "56781234", "65872143", "74163852", "83254761"};

// The operation that each command composes with.
constexpr int kCommandOperation[] = {0, 3, 7, 4, 8};

bool IsSymmetry(int s)
{
    return s >= 1 && s <= 8;
}

void MapPair(int s, int n, int& x, int& y)
{
    // Both inputs are copied first, because x and y are references and the first assignment would
    // spoil the second. On 19 lines symmetry 3 sends (4, 3) to (17, 4), and symmetry 7 sends that
    // back to (4, 3).
    const int ox = x;
    const int oy = y;
    switch (s) {
        case 2:
            x = n + 1 - oy;
            y = n + 1 - ox;
            break;
        case 3:
            x = n + 1 - oy;
            y = ox;
            break;
        case 4:
            y = n + 1 - oy;
            break;
        case 5:
            x = n + 1 - ox;
            y = n + 1 - oy;
            break;
        case 6:
            x = oy;
            y = ox;
            break;
        case 7:
            x = oy;
            y = n + 1 - ox;
            break;
        case 8:
            x = n + 1 - ox;
            break;
        default:
            break;
    }
}

// The direction placeholders each symmetry shows "*L", "*R", "*U", "*D" as.
constexpr const char* kDirectionsShown[] = {"*L*R*U*D", "*D*U*R*L", "*U*D*R*L", "*L*R*D*U",
                                            "*R*L*D*U", "*U*D*L*R", "*D*U*L*R", "*R*L*U*D"};

}  // namespace

int Orientation::Composed(int a, int b)
{
    if (!IsSymmetry(a) || !IsSymmetry(b)) {
        return 0;
    }
    // Two right rotations, a = 3 and b = 3, read '5' at row 2, column 2 counted from 0: the half
    // turn.
    return kCompose[a - 1][b - 1] - '0';
}

int Orientation::Inverse(int s)
{
    if (s == kRotateRight) {
        return kRotateLeft;
    }
    if (s == kRotateLeft) {
        return kRotateRight;
    }
    return s;
}

int Orientation::Apply(int command)
{
    // Compose ignores an invalid current symmetry, so it is repaired before the command is
    // applied.
    if (!IsSymmetry(symmetry)) {
        symmetry = kIdentity;
    }
    if (command >= 1 && command <= 4) {
        Compose(kCommandOperation[command]);
    }
    return symmetry;
}

void Orientation::Compose(int operation)
{
    if (operation >= 2 && operation <= 8 && IsSymmetry(symmetry)) {
        symmetry = Composed(symmetry, operation);
    }
}

Move Orientation::TransformXY(int n, int x, int y, bool forward) const
{
    Move result;
    if (x == 0 || y == 0 || symmetry == kIdentity) {
        result.SetFromPair(x, y);
        return result;
    }
    MapPair(forward ? symmetry : Inverse(symmetry), n, x, y);
    result.SetFromPair(x, y);
    return result;
}

Move Orientation::TransformPoint(int n, const Move& move, bool forward) const
{
    const Move written = move.Normalized();
    return TransformXY(n, written.x, written.y, forward);
}

int Orientation::TransformColour(int colour) const
{
    if (colourSwap) {
        StoneColor::Toggle(colour);
    }
    return colour;
}

Rect Orientation::TransformRect(const Rect& rect, int n) const
{
    const Point a = TransformXY(n, rect.left, rect.top, true).ToDisplayPair();
    const Point b = TransformXY(n, rect.right, rect.bottom, true).ToDisplayPair();
    Rect result;
    result.Set(a.x, a.y, b.x, b.y);
    // Mapping can reverse the corners: under symmetry 8 on 19 lines (1, 1) and (3, 2) become (19,
    // 1) and (17, 2).
    result.Normalize();
    return result;
}

std::string Orientation::RewriteDirectionWords(const std::string& text) const
{
    std::string result = text;
    if (result.empty()) {
        return result;
    }
    if (symmetry >= 2 && symmetry <= 8) {
        // Row 0, the unturned order, is the search list; under symmetry 3 "*L" becomes "*U" and
        // "*U" becomes "*R".
        StrUtil::ReplaceFixedWidth(result, kDirectionsShown[0], kDirectionsShown[symmetry - 1], 2,
                                   4);
    }
    if (colourSwap) {
        StrUtil::ReplaceFixedWidth(result, "黒白●○", "白黒○●", 2, 4);
    }
    return result;
}

void DirectionWords::ToKanji(std::string& text)
{
    // This uses up the placeholders, so RewriteDirectionWords has to run before it.
    StrUtil::ReplaceFixedWidth(text, "*L*R*U*D", "左右上下", 2, 4);
}
