#pragma once

// Evaluation codes of moves and positions, and conversions between the codes of different data
// kinds.
class EvalCode {
public:
    // Whether move code a beats the best so far, b, on the five-step scale (1 best, 5 worst,
    // 0 none): a code outside 0..5 never wins; any code 0..5 beats a b outside 0..5; a code
    // beats 0; otherwise the smaller code wins.
    static bool IsBetterMove(int a, int b)
    {
        if (a < 0 || a > 5) {
            return false;
        }
        if (b < 0 || b > 5) {
            return true;
        }
        if (a == 0) {
            return false;
        }
        if (b == 0) {
            return true;
        }
        return a < b;
    }

    // The kind-62 code of a position evaluation of kind 6; 0 for a code without counterpart.
    static int WhiteLifeDeathCode(int kind6Code);
    // Exchanges 白生 and 白死 of kind 62 (6210 and 6290); every other code gives 0.
    static int SwapLifeDeath(int kind62Code);
    // The five-step move code of a move code of the ten-step scale; 0 when there is none.
    static int ToFiveStepMoveCode(int code);
};

// The rule that picks the better of two position evaluations for the side to move, by data
// kind. A running value of 0 means "no value yet": the new value is taken as it is. Kinds
// without a rule give 0.
class EvalMinMax {
public:
    static int Combine(int dataKind, bool blackToMove, int running, int value);
};
