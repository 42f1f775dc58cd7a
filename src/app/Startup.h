#pragma once
// The start-up block: every window of the program made once, in a fixed
// order, and the one reference to each. The program and the tests build the
// windows through the same code; the tests skip only the splash wait and the
// event loop.
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "workspace/Forms.h"

class QApplication;
class QObject;
class QWidget;

struct StartupOptions {
    bool waitForSplash = true;  // show the splash modally until its timer closes it
    // An equation file named on the command line, opened once the windows
    // are up, as "&Ouvrir" would open it.
    std::optional<QString> equationFile = std::nullopt;
    // Where the copy of unsaved work is kept, and where one left by a run
    // that did not end cleanly is offered back. None: no copy (the tests).
    std::optional<QString> recoveryFolder = std::nullopt;
};

class Application {
public:
    Application() = default;
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Forms forms;
    // The first of the two binary/hexadecimal windows, never shown.
    QWidget* firstBinaryHex = nullptr;

    // Takes a window; windows go in the reverse order of their creation.
    template <class Window>
    Window* Keep(Window* window)
    {
        windows_.emplace_back(window);
        return window;
    }

private:
    std::vector<std::unique_ptr<QObject>> windows_;
};

// What the program sets before any window: the application's title, French
// for Qt's own texts (buttons, file and print dialogs), and the pictures
// compiled into the program. Running it again changes nothing.
void PrepareApplication(QApplication& app);

// Steps 1 to 9 of start-up, and the main window shown maximised.
std::unique_ptr<Application> CreateApplication(const StartupOptions& options);

// The whole program: read the command line, prepare, create, run the event
// loop until the main window closes. A command line it refuses prints the
// usage text and gives kUsageExitStatus before any window appears. main()
// has read the line once already, before making the QApplication, so that a
// line needing no window needs no display either.
int RunCourbix(QApplication& app);
