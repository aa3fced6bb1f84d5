#pragma once

// Conversions between the evaluation codes of different data kinds.
class EvalCode {
public:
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
