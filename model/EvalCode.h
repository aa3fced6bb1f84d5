#pragma once

// Evaluation codes of moves and positions.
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
};
