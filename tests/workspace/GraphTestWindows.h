#pragma once
// The windows the tracer and the settings panel talk to, built directly, with
// the process-wide plotting state reset to start-up values around each test.
#include <QComboBox>
#include <QStringList>
#include <cstdint>

#include "platform/GraphImage.h"
#include "platform/Locale.h"
#include "platform/ProcessState.h"
#include "workspace/CurveEvaluator.h"
#include "workspace/Forms.h"
#include "workspace/MainWindow.h"
#include "workspace/Viewport.h"
#include "workspace/ParametricEvaluator.h"
#include "workspace/GraphWindow.h"

struct GraphTestWindows {
    Forms forms;
    MainWindow main{forms};
    GraphWindow graph{forms};
    CurveEvaluator curveEvaluator{forms};
    ParametricEvaluator parametricEvaluator{forms};

    GraphTestWindows()
    {
        forms.mainWindow = &main;
        forms.graph = &graph;
        forms.curveEvaluator = &curveEvaluator;
        forms.parametricEvaluator = &parametricEvaluator;
        ResetProcessState();
        SetDecimalSeparator('.');
    }
    ~GraphTestWindows() { ResetProcessState(); }

    GraphImage& Image() { return graph.Image; }

    static void Fill(QComboBox* list, const QStringList& items)
    {
        list->clear();
        list->addItems(items);
    }
    static QStringList Items(const QComboBox* list)
    {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
};

// A colour of the curve table, given as red, green, blue, in the image's 0xBBGGRR.
constexpr std::uint32_t Bgr(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(blue) << 16 | static_cast<std::uint32_t>(green) << 8 |
           static_cast<std::uint32_t>(red);
}
inline constexpr std::uint32_t kWhitePixel = 0xFFFFFF;
inline constexpr std::uint32_t kBlackPixel = 0x000000;
