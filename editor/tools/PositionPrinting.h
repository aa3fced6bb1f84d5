#pragma once

class RecordViewModel;
class Window;
struct AppEnvironment;
struct PrintSettings;

// "印刷": the print preview of what a board dialog shows — the reference diagram while one is
// shown, else the record at its current position.
class PositionPrinting {
public:
    static void Run(Window* owner, AppEnvironment* environment, PrintSettings* settings,
                    RecordViewModel& record, RecordViewModel& diagram, bool diagramShown);
};
