#pragma once

// What the record editor's refresh gathers about the record and the position, and from which
// it enables the commands.
struct RecordEditState {
    static constexpr int kLastMainLineKey = 1000;

    int key = 0;            // k, the current position key
    int move = 0;           // c, the current move number
    int mainLineCount = 0;  // n
    int annotationCount = 0;
    int nodeCount = 0;
    bool variationAhead = false;  // a variation hangs from a main-line move after c
    int candidateCount = 0;
    bool hasEvaluation = false;
    bool clipRecord = false;
    bool clipPosition = false;
    bool clipMoves = false;
    bool clipTurn = false;
    int diagramCount = 0;
    int diagramsHere = 0;  // d
    bool diagramAhead = false;
    int previousBranch = 0;
    int nextBranch = 0;
    int diagramIndex = 0;
    bool modified = false;
    bool orientationTurned = false;

    bool NoDiagram() const { return diagramIndex == 0; }
    bool InVariation() const { return key > kLastMainLineKey; }
    bool OnMainLine() const { return NoDiagram() && !InVariation(); }

    // Whether the command (menu id or button id) is enabled; true for every id the editor's
    // table does not name.
    bool IsEnabled(int id) const;
    // The ids the table names, ending in 0.
    static const int* NamedIds();
};
