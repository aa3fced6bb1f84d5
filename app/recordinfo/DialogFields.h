#pragma once

#include <map>
#include <string>

class Dialog;
struct BoardSize;

// The texts a dialog showed in its fields when it opened. A text form may lose part of a value
// (a komi of 3.75 shows as "3.8", a 9 x 13 board as "9路盤"), so on OK a field that still
// shows what it showed keeps the value it came from, and only a field whose text the user
// changed is read back.
class DialogFields {
public:
    // Sets the item's text and remembers it.
    void Show(Dialog& dialog, int id, const std::string& text);
    // Remembers the item's text as it stands now (after the dialog filled it otherwise).
    void Remember(const Dialog& dialog, int id);
    // True when the item's text differs from the one remembered, or none was remembered.
    bool Edited(const Dialog& dialog, int id) const;
    // True when any of the items was edited.
    bool AnyEdited(const Dialog& dialog, std::initializer_list<int> ids) const;

private:
    std::map<int, std::string> shown_;
};

// Today's local date into three fields as plain decimal numbers.
void ShowToday(Dialog& dialog, int yearId, int monthId, int dayId);

// "19路盤": the board's width and "路盤", as the board-size boxes show it.
std::string BoardSizeText(const BoardSize& size);

// The whole part of a real, cut toward zero and held within the range of int: a typed
// "1e300" gives the largest int, not an undefined conversion; NaN gives 0.
int WholePart(double value);

// The sum of two ints held within the range of int.
int SaturatedSum(int a, int b);
