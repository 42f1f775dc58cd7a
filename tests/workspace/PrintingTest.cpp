// Printing the graph: the fit-to-page size, the placement on the page, a real
// PDF page, the commands that print, set up the printer or only ask, and the
// report when no printer can print.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>
#include <vector>
#include <stdexcept>

#include "MainTestWindows.h"
#include "platform/ErrorReport.h"
#include "support/RecordingDialogs.h"
#include "workspace/SettingsPanel.h"
#include "workspace/Printing.h"

namespace {

// ---------------------------------------------------------------------------
// The printed size.
struct FitCase {
    const char* name;
    QSize picture;
    QSize printable;
    QSize printed;
};

class FitToPage : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitToPage, KeepsProportionsAndFillsOneSide)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(PrintedSize(c.picture, c.printable), c.printed);
}

// Each expectation worked by hand from w x h on W x H: the width at full
// height is w * H / h; below W it stands, else width W and height h * W / w.
INSTANTIATE_TEST_SUITE_P(
    Shapes, FitToPage,
    ::testing::Values(
        // 400 * 1000 / 300 = 1333 is not below 800: full width, 300 * 800 / 400 = 600.
        FitCase{"WidePictureTallPage", {400, 300}, {800, 1000}, {800, 600}},
        // 300 * 800 / 400 = 600 is below 1000: full height.
        FitCase{"TallPictureWidePage", {300, 400}, {1000, 800}, {600, 800}},
        // 100 * 80 / 100 = 80 is not below 50: 50 x 50.
        FitCase{"SquareOnTallArea", {100, 100}, {50, 80}, {50, 50}},
        // 2 * 100 / 1 = 200 equals W, which is not below it: the width branch.
        FitCase{"ExactFit", {2, 1}, {200, 100}, {200, 100}},
        // 2 * 10 / 3 = 6.67 rounds up to 7.
        FitCase{"HeightRoundsUp", {3, 2}, {10, 1000}, {10, 7}},
        // 3 * 10 / 7 = 4.29 rounds down to 4.
        FitCase{"WidthRoundsDown", {3, 7}, {100, 10}, {4, 10}},
        // 1 * 5 / 2 = 2.5: a half goes up.
        FitCase{"HalfGoesUp", {1, 2}, {100, 5}, {3, 5}},
        // A picture smaller than the page is enlarged: 41 * 13699 / 31 = 18118 >= 9583,
        // so 9583 wide and 31 * 9583 / 41 = 7245.7, 7246 high.
        FitCase{"SmallGraphOnA4", {41, 31}, {9583, 13699}, {9583, 7246}},
        // Products beyond 32 bits: 50000 * 60000 / 40000 = 75000 >= 60000,
        // then 40000 * 60000 / 50000 = 48000.
        FitCase{"LargeProducts", {50000, 40000}, {60000, 60000}, {60000, 48000}},
        FitCase{"EmptyPicture", {0, 0}, {800, 1000}, {0, 0}},
        FitCase{"PictureWithoutHeight", {10, 0}, {800, 1000}, {0, 0}},
        FitCase{"NoPrintableArea", {400, 300}, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Placement: the picture, left half red and right half blue, painted on a
// white page standing for the printable area.
struct PlacementCase {
    const char* name;
    QSize picture;
    QSize page;
    QSize printed;  // by hand, as above
};

class Placement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, TopLeftCornerScaledToFit)
{
    const PlacementCase& c = GetParam();
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter half(&picture);
    half.fillRect(0, 0, c.picture.width() / 2, c.picture.height(), Qt::red);
    half.end();

    QImage page(c.page, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    PaintScaledToPage(painter, picture, c.page);
    painter.end();

    const int w = c.printed.width();
    const int h = c.printed.height();
    const QRgb red = qRgb(255, 0, 0);
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(page.pixel(0, 0), red);
    EXPECT_EQ(page.pixel(0, h - 1), red);
    EXPECT_EQ(page.pixel(w / 2 - 1, h / 2), red);
    EXPECT_EQ(page.pixel(w / 2, h / 2), blue);
    EXPECT_EQ(page.pixel(w - 1, 0), blue);
    EXPECT_EQ(page.pixel(w - 1, h - 1), blue);
    // Nothing beyond the printed size.
    if (w < c.page.width()) {
        EXPECT_EQ(page.pixel(w, 0), white);
    }
    if (h < c.page.height()) {
        EXPECT_EQ(page.pixel(0, h), white);
    }
    EXPECT_EQ(page.pixel(c.page.width() - 1, c.page.height() - 1), white);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Placement,
    ::testing::Values(
        // 20 * 300 / 10 = 600 >= 200: 200 wide, 10 * 200 / 20 = 100 high.
        PlacementCase{"WideOnTall", {20, 10}, {200, 300}, {200, 100}},
        // 10 * 200 / 20 = 100 < 300: 100 wide, 200 high.
        PlacementCase{"TallOnWide", {10, 20}, {300, 200}, {100, 200}},
        // 40 * 90 / 40 = 90 >= 60: 60 x 60 in a 60 x 90 area.
        PlacementCase{"SquareOnTall", {40, 40}, {60, 90}, {60, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A real PDF page.

QByteArray ReadAll(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The decompressed content stream of the first page.
QByteArray PageContents(const QByteArray& pdf)
{
    const QRegularExpression contents(QStringLiteral("/Contents (\\d+) 0 R"));
    const QRegularExpressionMatch match = contents.match(QString::fromLatin1(pdf));
    if (!match.hasMatch())
        return {};
    const QByteArray object = "\n" + match.captured(1).toLatin1() + " 0 obj";
    const qsizetype at = pdf.indexOf(object);
    const qsizetype start = pdf.indexOf("stream\n", at) + 7;
    const qsizetype end = pdf.indexOf("endstream", start);
    if (at < 0 || start < 7 || end < 0)
        return {};
    // qUncompress wants the expected size, big-endian, before the zlib data.
    QByteArray framed("\x00\x10\x00\x00", 4);
    framed += pdf.mid(start, end - start);
    return qUncompress(framed);
}

// The box the first drawn image covers on the page, in points, found by
// following the content stream's transformation matrices and save/restore.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;
    // this, applied after m (PDF's "cm" prepends to the current matrix).
    Matrix Then(const Matrix& m) const
    {
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c,
                c * m.b + d * m.d, e * m.a + f * m.c + m.e, e * m.b + f * m.d + m.f};
    }
    QPointF Map(double x, double y) const { return {a * x + c * y + e, b * x + d * y + f}; }
};

std::optional<QRectF> FirstImageBox(const QByteArray& contents)
{
    std::vector<Matrix> saved;
    Matrix current;
    std::vector<double> numbers;
    for (const QByteArray& token : contents.simplified().split(' ')) {
        bool isNumber = false;
        const double value = token.toDouble(&isNumber);
        if (isNumber) {
            numbers.push_back(value);
            continue;
        }
        if (token == "q") {
            saved.push_back(current);
        } else if (token == "Q" && !saved.empty()) {
            current = saved.back();
            saved.pop_back();
        } else if (token == "cm" && numbers.size() >= 6) {
            const auto n = numbers.end() - 6;
            current = Matrix{n[0], n[1], n[2], n[3], n[4], n[5]}.Then(current);
        } else if (token == "Do") {
            const QPointF p = current.Map(0, 0);
            const QPointF q = current.Map(1, 1);
            return QRectF(p, q).normalized();
        }
        numbers.clear();
    }
    return std::nullopt;
}

class PdfPrinting : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString fileName = folder.filePath(QStringLiteral("graphique.pdf"));
};

struct PdfCase {
    const char* name;
    QSize picture;
    QPageLayout::Orientation orientation;
};

class PdfPage : public PdfPrinting, public ::testing::WithParamInterface<PdfCase> {};

TEST_P(PdfPage, OnePageWithThePictureAtThePrintableCorner)
{
    const PdfCase& c = GetParam();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(c.orientation);
    QImage picture(c.picture, QImage::Format_RGB32);
    picture.fill(Qt::white);

    PrintPicture(printer, picture);

    const QByteArray pdf = ReadAll(fileName);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n"), 1) << "one page";
    // The page is the printer's A4, turned as asked.
    const QRectF page = printer.pageLayout().fullRectPoints();
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), page.width(), 0.5);
    EXPECT_NEAR(box.captured(2).toDouble(), page.height(), 0.5);
    EXPECT_EQ(page.width() > page.height(), c.orientation == QPageLayout::Landscape);

    // The picture's box: at the printable area's top-left corner, at the
    // fitted size, both in points (PDF's y axis runs upwards).
    const std::optional<QRectF> drawn = FirstImageBox(PageContents(pdf));
    ASSERT_TRUE(drawn.has_value()) << "an image drawn on the page";
    const QRectF printable = printer.pageLayout().paintRectPoints();
    const double pointsPerPixel = 72.0 / printer.resolution();
    const QSize printed = PrintedSize(c.picture, QSize(printer.width(), printer.height()));
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_NEAR(drawn->left(), printable.left(), 0.5);
    EXPECT_NEAR(drawn->bottom(), page.height() - printable.top(), 0.5);
    EXPECT_NEAR(drawn->width(), printed.width() * pointsPerPixel, 0.5);
    EXPECT_NEAR(drawn->height(), printed.height() * pointsPerPixel, 0.5);
    // One side fills the printable area.
    EXPECT_TRUE(std::abs(drawn->width() - printable.width()) < 1.0 ||
                std::abs(drawn->height() - printable.height()) < 1.0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, PdfPage,
                         ::testing::Values(PdfCase{"WideOnPortrait", {400, 200}, QPageLayout::Portrait},
                                           PdfCase{"TallOnPortrait", {200, 400}, QPageLayout::Portrait},
                                           PdfCase{"WideOnLandscape", {600, 200}, QPageLayout::Landscape},
                                           PdfCase{"TallOnLandscape", {100, 300}, QPageLayout::Landscape}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PdfPrinting, NoUsablePrinterPrintsNothing)
{
    struct Case {
        const char* name;
        QPrinter::OutputFormat format;
        QString output;
    };
    const std::array cases = {
        // What Qt falls back to when no printer is installed and nothing was chosen.
        Case{"PdfWithoutFile", QPrinter::PdfFormat, QString()},
        Case{"UnwritableFile", QPrinter::PdfFormat, folder.filePath(QStringLiteral("absent/graphique.pdf"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPrinter printer;
        printer.setOutputFormat(c.format);
        printer.setOutputFileName(c.output);
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::white);
        EXPECT_THROW(PrintPicture(printer, picture), PlatformError);
        if (!c.output.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.output));
        }
    }
}

// ---------------------------------------------------------------------------
// The commands.
class PrintCommands : public ::testing::Test {
protected:
    MainTestWindows w;
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    QTemporaryDir folder;
    QString fileName = folder.filePath(QStringLiteral("graphique.pdf"));

    // What a student choosing "print to file" in a dialog leaves in the printer.
    void ChoosePdfFile()
    {
        dialogs.printerChoice = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(fileName);
        };
    }
    // Nothing installed and nothing chosen.
    void NoPrinter()
    {
        w.main.sharedPrinter->setOutputFormat(QPrinter::PdfFormat);
        w.main.sharedPrinter->setOutputFileName(QString());
    }
};

TEST_F(PrintCommands, SetupChoicesAreUsedByEveryPrintCommand)
{
    SettingsPanel panel(w.forms);
    w.forms.settingsPanel = &panel;
    struct Command {
        const char* name;
        std::function<void()> run;
    };
    const Command commands[] = {
        {"Imprimer le graphique", [&] { w.main.printGraphAction->trigger(); }},
        {"Imprimer la fenêtre ", [&] { w.main.popupPrintAction->trigger(); }},
        {"panel printer button", [&] { panel.printButton->click(); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.name);
        NoPrinter();
        ChoosePdfFile();
        w.main.printerSetupAction->trigger();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown.front().kind, ShownDialog::PrinterSetup);
        dialogs.shown.clear();

        QFile::remove(fileName);
        command.run();
        EXPECT_TRUE(dialogs.shown.empty()) << "printing asks nothing";
        const QByteArray pdf = ReadAll(fileName);
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(pdf.count("/Type /Page\n"), 1);
        // The graph image itself, at its own size, is what goes on paper.
        EXPECT_TRUE(pdf.contains(QStringLiteral("/Width %1\n").arg(w.graph->Image.Width()).toLatin1()));
        EXPECT_TRUE(pdf.contains(QStringLiteral("/Height %1\n").arg(w.graph->Image.Height()).toLatin1()));
    }
}

TEST_F(PrintCommands, WithoutAPrinterTheReportAndNoPage)
{
    SettingsPanel panel(w.forms);
    w.forms.settingsPanel = &panel;
    const std::function<void()> commands[] = {
        [&] { w.main.printGraphAction->trigger(); },
        [&] { w.main.popupPrintAction->trigger(); },
        [&] { panel.printButton->click(); },
    };
    for (const auto& command : commands) {
        NoPrinter();
        dialogs.shown.clear();
        command();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown.front().kind, ShownDialog::ErrorReport);
        EXPECT_EQ(dialogs.shown.front().text, QStringLiteral("L'imprimante sélectionnée n'est pas valide."));
    }
}

// Until now the command asked and printed nothing even when confirmed; it
// prints its page now (GraphPicturesTest), and only Cancel prints nothing.
TEST_F(PrintCommands, PrintWithEquationsCancelledPrintsNothing)
{
    ChoosePdfFile();
    dialogs.printAnswers = {false};
    w.main.printWithEquationsAction->trigger();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.front().kind, ShownDialog::Print);
    EXPECT_FALSE(QFile::exists(fileName)) << "nothing printed";
}

}  // namespace
