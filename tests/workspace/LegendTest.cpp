// "Légende" in "Affichage": off at first start and remembered, the shown
// curves' equations as typed with their colours and widths, in the corner
// the curves cross least, on the screen and in the exported pictures.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <climits>

#include "MainTestWindows.h"
#include "graph/Legend.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/Tracing.h"

namespace {

using Entries = std::vector<graph::LegendEntry>;

// The box the legend takes on the screen, found by its grey frame.
struct Frame {
    int left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    bool Found() const { return right >= 0; }
};

Frame GreyFrame(const GraphImage& image)
{
    Frame frame;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.Pixel(x, y) == graph::kLegendFrameGrey) {
                frame.left = std::min(frame.left, x);
                frame.top = std::min(frame.top, y);
                frame.right = std::max(frame.right, x);
                frame.bottom = std::max(frame.bottom, y);
            }
    return frame;
}

// Typed in the main box, Entrée, as the student enters a curve.
void Enter(MainTestWindows& w, const char* equation)
{
    QLineEdit* box = w.main.equationList->lineEdit();
    box->clear();
    QTest::keyClicks(box, QString::fromUtf8(equation));
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}

void Settle(MainTestWindows& w)
{
    // The first drawings of the axes leave out their ticks.
    for (int i = 0; i < 3; ++i)
        RedrawGraph(w.forms);
}

TEST(Legend, OffAtFirstStartAfterTheGridAndRememberedBetweenRuns)
{
    {
        MainTestWindows first;
        QAction* legend = first.main.legendAction;
        ASSERT_NE(legend, nullptr);
        EXPECT_EQ(legend->text(), QStringLiteral("Légende"));
        EXPECT_TRUE(legend->isCheckable());
        EXPECT_FALSE(legend->isChecked());
        const QList<QAction*> items = first.main.viewMenu->actions();
        EXPECT_EQ(items.indexOf(legend), items.indexOf(first.main.gridAction) + 1);
        legend->trigger();
        EXPECT_TRUE(legend->isChecked());
    }
    EXPECT_TRUE(QSettings().value(QStringLiteral("Affichage/LegendItem")).toBool());
    {
        MainTestWindows restarted(41, 31, /*keepSettings=*/true);
        EXPECT_TRUE(restarted.main.legendAction->isChecked());
        restarted.main.legendAction->trigger();
    }
    {
        MainTestWindows restarted(41, 31, /*keepSettings=*/true);
        EXPECT_FALSE(restarted.main.legendAction->isChecked());
        restarted.main.legendAction->trigger();
    }
    MainTestWindows firstAgain;  // settings cleared
    EXPECT_FALSE(firstAgain.main.legendAction->isChecked());
}

TEST(Legend, TheShownCurvesAsTypedAndTurnedOffThePictureIsAsItWas)
{
    MainTestWindows w(301, 201);
    AppendItem(*w.main.equationList, QStringLiteral("X^2-2*X-3"));
    AppendItem(*w.main.equationList, QStringLiteral("SIN(X)"));
    AppendItem(*w.main.xList, QStringLiteral("COS(T)"));
    AppendItem(*w.main.yList, QStringLiteral("SIN(T)"));
    Settle(w);
    const QImage plain = w.graph->Image.Image().copy();
    EXPECT_TRUE(w.graph->Scene.legend.empty());
    EXPECT_FALSE(GreyFrame(w.graph->Image).Found());

    // SIN(X) hidden, X^2-2*X-3 three pixels wide (objects: the equations, then the pair).
    w.main.onObjectVisibilityChange(1, false);
    w.main.onObjectWidthChange(0, 3);
    const QImage withoutSine = w.graph->Image.Image().copy();

    w.main.legendAction->trigger();
    const Entries expected = {
        {"y = X^2-2*X-3", CurveColour(0), 3},
        {"x = COS(T) ; y = SIN(T)", CurveColour(0), 1},
    };
    EXPECT_EQ(w.graph->Scene.legend, expected);
    EXPECT_TRUE(GreyFrame(w.graph->Image).Found());
    EXPECT_NE(w.graph->Image.Image(), withoutSine);

    w.main.legendAction->trigger();
    EXPECT_TRUE(w.graph->Scene.legend.empty());
    EXPECT_EQ(w.graph->Image.Image(), withoutSine);
    // And with every curve shown and thin again, the very first picture.
    w.main.onObjectVisibilityChange(1, true);
    w.main.onObjectWidthChange(0, 1);
    EXPECT_EQ(w.graph->Image.Image(), plain);
}

// On the start-up view, 15 columns and 10 rows a unit. y = 9 runs across
// both top corners: the legend goes to the bottom right. X-14 then comes
// up through the bottom right corner: it moves to the bottom left.
TEST(Legend, ANewCurveJoinsItAndItMovesToTheCornerLeftFree)
{
    MainTestWindows w(301, 201);
    Settle(w);
    w.main.legendAction->trigger();
    EXPECT_FALSE(GreyFrame(w.graph->Image).Found()) << "no curve, no legend";

    Enter(w, "9");
    const Frame right = GreyFrame(w.graph->Image);
    ASSERT_TRUE(right.Found());
    EXPECT_EQ(w.graph->Scene.legend, (Entries{{"y = 9", CurveColour(0), 1}}));
    EXPECT_GT(right.top, 100);
    EXPECT_GT(right.left, 150);

    Enter(w, "X-14");
    const Frame left = GreyFrame(w.graph->Image);
    ASSERT_TRUE(left.Found());
    EXPECT_EQ(w.graph->Scene.legend, (Entries{{"y = 9", CurveColour(0), 1}, {"y = X-14", CurveColour(1), 1}}));
    EXPECT_GT(left.top, 100);
    EXPECT_LT(left.right, 150);
    // Inside the frame: the two colours, on white.
    int blue = 0;
    int red = 0;
    for (int y = left.top + 1; y < left.bottom; ++y)
        for (int x = left.left + 1; x < left.right; ++x) {
            blue += w.graph->Image.Pixel(x, y) == CurveColour(0) ? 1 : 0;
            red += w.graph->Image.Pixel(x, y) == CurveColour(1) ? 1 : 0;
        }
    EXPECT_GT(blue, 20);
    EXPECT_GT(red, 20);
}

QStringList SvgTexts(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<cannot read>")};
    QXmlStreamReader xml(file.readAll());
    QStringList texts;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QStringLiteral("text"))
            texts << xml.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

TEST(Legend, InTheExportedPictures)
{
    QTemporaryDir folder;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    MainTestWindows w(301, 201);
    AppendItem(*w.main.equationList, QStringLiteral("X^2-2*X-3"));
    AppendItem(*w.main.xList, QStringLiteral("COS(T)"));
    AppendItem(*w.main.yList, QStringLiteral("SIN(T)"));
    Settle(w);
    const auto exportAs = [&](const char* name) {
        const QString fileName = folder.filePath(QString::fromLatin1(name));
        dialogs.saveAnswers = {fileName};
        w.main.exportPictureAction->trigger();
        return fileName;
    };
    const QStringList texts = {QStringLiteral("y = X^2-2*X-3"), QStringLiteral("x = COS(T) ; y = SIN(T)")};

    const QStringList without = SvgTexts(exportAs("sans.svg"));
    for (const QString& text : texts)
        EXPECT_FALSE(without.contains(text)) << text.toStdString();

    w.main.legendAction->trigger();
    const QStringList with = SvgTexts(exportAs("avec.svg"));
    for (const QString& text : texts)
        EXPECT_TRUE(with.contains(text)) << text.toStdString() << " in " << with.join(u'|').toStdString();
    // The PNG is the screen's picture, the frame in it.
    const QImage png(exportAs("avec.png"));
    ASSERT_FALSE(png.isNull());
    int frame = 0;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            frame += RgbToBgr(png.pixel(x, y)) == graph::kLegendFrameGrey ? 1 : 0;
    EXPECT_GT(frame, 50);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).isEmpty());
}

} // namespace
