#pragma once

#include <array>
#include <vector>

// A plain 19 x 19 board that knows chains, liberties and enclosed areas: what sorting the
// classical problems into training courses needs to read a solution line. Points are
// (x, y) with 1..19 each way; colours 0 empty, 1 black, 2 white.
class CourseBoard {
public:
    static constexpr int kSize = 19;

    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };
    using Points = std::vector<Point>;

    int At(const Point& p) const { return cells_[Index(p)]; }
    void Set(const Point& p, int colour) { cells_[Index(p)] = colour; }
    static bool OnBoard(const Point& p);
    // Places the stone and removes the opponent's chains left without a liberty, then its own
    // chain when that has none; false (nothing changed) for an occupied point or none.
    bool Play(const Point& p, int colour);
    // The stones of the chain at the point (none for an empty point) and its liberties.
    Points Chain(const Point& p) const;
    Points Liberties(const Points& chain) const;
    int LibertyCount(const Point& p) const { return static_cast<int>(Liberties(Chain(p)).size()); }
    // Every chain of the colour, each once.
    std::vector<Points> Chains(int colour) const;
    // The points reached from the point without crossing a stone of the other colour: the
    // room of a group. Empty when it holds more than `limit` points (the group is not shut in).
    Points Area(const Point& p, int colour, int limit) const;
    // The empty regions inside an area whose every neighbour is a stone of the colour, with
    // their sizes: the group's eye spaces.
    std::vector<int> EyeSpaces(const Points& area, int colour) const;
    // Whether any stone of the list still stands in the colour.
    bool AnyStands(const Points& stones, int colour) const;
    bool AllStand(const Points& stones, int colour) const;
    static bool Touches(const Points& a, const Points& b);
    static bool Contains(const Points& points, const Point& p);

private:
    static int Index(const Point& p) { return (p.x - 1) * kSize + (p.y - 1); }
    static Points Neighbours(const Point& p);
    Points Flood(const Point& p, int colour, bool (*passes)(int cell, int colour), int limit) const;

    std::array<int, kSize * kSize> cells_{};
};
