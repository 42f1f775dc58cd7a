#pragma once
// The windows the main window's own commands need: the main window with the
// graph window as its document, and the two hidden evaluators, on a small
// graph image with the start-up view and graduations of 1.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>

#include "app/Startup.h"
#include "platform/ProcessState.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/MainWindow.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"

// Before any window reads them: a first run forgets what earlier tests left
// in the settings; a restart keeps it.
struct SettingsAtStart {
    explicit SettingsAtStart(bool keep)
    {
        PrepareApplication(*qApp);
        if (!keep)
            QSettings().clear();
    }
};

// Every process-wide value is reset before the main window is built, as at
// start-up: the window puts back the display choices it remembers, and a reset
// after it would wipe them.
struct ProcessStateAtStart {
    ProcessStateAtStart() { ResetProcessState(); }
};

struct MainTestWindows {
    SettingsAtStart settingsAtStart;
    ProcessStateAtStart processStateAtStart;
    Forms forms;
    MainWindow main{forms};
    GraphWindow* graph = new GraphWindow(forms);  // owned by its document frame
    CurveEvaluator curveEvaluator{forms};
    ParametricEvaluator parametricEvaluator{forms};

    // keepSettings: a restart, reading what the last "run" remembered;
    // otherwise a first run, with nothing remembered.
    explicit MainTestWindows(int width = 41, int height = 31, bool keepSettings = false)
        : settingsAtStart(keepSettings)
    {
        PrepareApplication(*qApp);
        Viewport.XGraduation = 1.0;
        Viewport.YGraduation = 1.0;
        Viewport.TStart = 0.0L;
        Viewport.TEnd = 1.0L;
        Viewport.TStep = 0.25L;
        forms.mainWindow = &main;
        forms.curveEvaluator = &curveEvaluator;
        forms.parametricEvaluator = &parametricEvaluator;
        forms.graph = graph;
        main.clientArea->addSubWindow(graph);
        // The image is sized by hand: the window is never shown here.
        graph->Image.Resize(width, height);
        RefreshViewport(graph->Image);
    }
};
