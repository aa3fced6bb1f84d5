#pragma once

// The program's application object: it runs the start dialog, and the program ends when that
// dialog closes.
class Application {
public:
    // Runs the start dialog modally; false, as nothing runs after it.
    bool InitInstance();
};
