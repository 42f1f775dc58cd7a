// "Taille de l'image": once the export's file is chosen, the student gives the
// picture's size in pixels or in centimetres at a resolution; the graph is
// drawn again at that size, the view the same. The size proposed keeps the
// picture the program always wrote; a size that is not one writes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "MainTestWindows.h"
#include "support/RecordingDialogs.h"
#include "workspace/CurveLists.h"
#include "workspace/PictureSize.h"
#include "workspace/Tracing.h"

namespace {

// Drives the picture export from the menu action to the file on disk, with the dialogs answered in
// advance. The fixture puts two curves in a small window; each export queues a file name and a
// size, triggers the action, and the test then reads the file back or looks at which dialogs were
// shown. PNG files are checked by size, pixels and resolution, SVG and PDF files by the dimensions
// written in their text. The last test calls ReadPictureSize directly, with no window, to try the
// limits of what counts as a size.
QByteArray ReadBytes(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both images go to one format first, since a PNG read back may be stored differently from the
// image on the screen. The null test keeps two missing images from counting as equal.
bool SamePixels(const QImage& a, const QImage& b)
{
    return !a.isNull() && a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

// The leading false marks the sides as pixels; the resolution stays empty. Sides are passed as
// typed text, so bad input can be given too.
PictureSizeAnswer Pixels(const char* width, const char* height)
{
    return {false, QString::fromUtf8(width), QString::fromUtf8(height), {}};
}

PictureSizeAnswer Centimetres(const char* width, const char* height, const char* dotsPerInch)
{
    return {true, QString::fromUtf8(width), QString::fromUtf8(height), QString::fromUtf8(dotsPerInch)};
}

// The scope holds a reference to the dialogs, so they are declared before it and outlive it. The
// window's odd size, 61 x 47, cannot be confused with the sizes the tests ask for.
class ExportSize : public ::testing::Test {
protected:
    MainTestWindows w{61, 47};
    RecordingDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    QTemporaryDir folder;

    void SetUp() override
    {
        AppendItem(*w.main.equationList, QStringLiteral("X"));
        AppendItem(*w.main.equationList, QStringLiteral("X^2/4-5"));
        RedrawGraph(w.forms);
        RedrawGraph(w.forms);
    }

    QString Path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    // Replaces both queues of answers, so one left unused by an earlier export is not taken by
    // this one. An empty size stands for the size dialog cancelled. What was shown is not cleared
    // here: a test that compares the dialogs of a second export clears the list itself.
    void Export(const char* name, std::optional<PictureSizeAnswer> size)
    {
        dialogs.saveAnswers = {Path(name)};
        dialogs.pictureSizeAnswers = {std::move(size)};
        w.main.exportPictureAction->trigger();
    }

    // The kinds in the order shown, so a comparison checks the sequence as well as which dialogs
    // came up.
    std::vector<ShownDialog::Kind> Kinds() const
    {
        std::vector<ShownDialog::Kind> kinds;
        for (const ShownDialog& d : dialogs.shown)
            kinds.push_back(d.kind);
        return kinds;
    }
};

TEST_F(ExportSize, AskedOnceTheFileIsChosenTheWindowsSizeProposedAndKept)
{
    dialogs.saveAnswers = {Path("graphe.png")};
    w.main.exportPictureAction->trigger();  // the size dialog confirmed as it opens
    EXPECT_EQ(Kinds(), (std::vector<ShownDialog::Kind>{ShownDialog::Save, ShownDialog::PictureSize}));
    EXPECT_EQ(dialogs.proposedPictureSizes, std::vector<QSize>{QSize(61, 47)});
    QImage back;
    ASSERT_TRUE(back.load(Path("graphe.png"), "PNG"));
    EXPECT_TRUE(SamePixels(back, w.graph->Image.Image())) << "the screen's exact pixels, as always";

    // Cancelled, nothing is written and nothing said.
    dialogs.shown.clear();
    Export("annule.png", std::nullopt);
    EXPECT_EQ(Kinds(), (std::vector<ShownDialog::Kind>{ShownDialog::Save, ShownDialog::PictureSize}));
    EXPECT_FALSE(QFile::exists(Path("annule.png")));

    // A name of another format is refused before any size is asked.
    dialogs.shown.clear();
    // The size answer is valid, so the refusal can only come from the name; the list without
    // PictureSize shows that the question was not reached.
    Export("graphe.jpg", Pixels("800", "600"));
    EXPECT_EQ(Kinds(), (std::vector<ShownDialog::Kind>{ShownDialog::Save, ShownDialog::Error}));
}

// 800 x 600 pixels: the same view on them, drawn smooth. The axes stand
// where the view puts them on 800 x 600: x = 0 at column xMin..xMax scaled
// to 800, y = 0 at row 599 less y scaled to 599.
TEST_F(ExportSize, PixelsGiveAPngOfThatSizeShowingTheSameView)
{
    Export("grand.png", Pixels("800", "600"));
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).isEmpty());
    QImage back;
    ASSERT_TRUE(back.load(Path("grand.png"), "PNG"));
    EXPECT_EQ(back.size(), QSize(800, 600));

    // Worked for a view of -10 to 10 both ways: the column is 10 x 800 / 20 = 400, and the row is
    // 599 less 299,5 rounded to 300, so 299. The row is subtracted because image rows count
    // downwards while y grows upwards.
    const graph::ViewBounds bounds = w.graph->Transform().Bounds();
    const int axisColumn = static_cast<int>(std::nearbyint(-bounds.xMin * 800 / (bounds.xMax - bounds.xMin)));
    const int axisRow = 599 - static_cast<int>(std::nearbyint(-bounds.yMin * 599 / (bounds.yMax - bounds.yMin)));
    // Each axis is sampled three pixels in from the edge of the image. A grey below 64 rather than
    // exact black leaves room for smoothing.
    EXPECT_LT(qGray(back.pixel(axisColumn, 3)), 64) << "the y axis";
    EXPECT_LT(qGray(back.pixel(3, axisRow)), 64) << "the x axis";
    // The first curve (blue) with smoothed edges, which the exact image never has.
    int shaded = 0;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const QRgb p = back.pixel(x, y);
            // Blue mixed with white keeps its blue at 255 while red and green rise together: half
            // covered gives about 128, 128, 255, which counts. The bounds on red leave out pure
            // blue (0) and white (255), and the nearly equal red and green leave out other tints.
            shaded += qBlue(p) >= 250 && qRed(p) > 10 && qRed(p) < 245 && std::abs(qRed(p) - qGreen(p)) <= 2;
        }
    EXPECT_GT(shaded, 100);
}

struct CentimetreCase {
    const char* name;
    PictureSizeAnswer answer;
    QSize pixels;  // each side: centimetres / 2,54 x dots per inch, to the nearest
    int dotsPerMetre;
};

TEST_F(ExportSize, CentimetresAtAResolutionGiveTheirPixelsAndPrintAtTheirSize)
{
    // In the last row 2,54 cm is one inch, so 96 pixels, and 5,08 cm is two, so 192; 96 / 0,0254 =
    // 3779,5 gives 3780 per metre. It also mixes a point, a comma and spaces around the number.
    const CentimetreCase cases[] = {
        // 10 / 2,54 x 254 = 1000; 7,5 / 2,54 x 254 = 750; 254 / 0,0254 = 10000 per metre.
        {"10 x 7,5 cm at 254", Centimetres("10", "7,5", "254"), QSize(1000, 750), 10000},
        // 1771,65 and 1181,10; 300 / 0,0254 = 11811,02.
        {"15 x 10 cm at 300", Centimetres("15", "10", "300"), QSize(1772, 1181), 11811},
        {"a point typed", Centimetres(" 2.54 ", "5,08", "96"), QSize(96, 192), 3780},
    };
    for (const CentimetreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case writes the same name, so the old file must go first; otherwise a failed
        // export would leave the previous picture to be loaded.
        QFile::remove(Path("cm.png"));
        Export("cm.png", c.answer);
        EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).isEmpty());
        QImage back;
        ASSERT_TRUE(back.load(Path("cm.png"), "PNG"));
        EXPECT_EQ(back.size(), c.pixels);
        EXPECT_EQ(back.dotsPerMeterX(), c.dotsPerMetre);
        EXPECT_EQ(back.dotsPerMeterY(), c.dotsPerMetre);
    }
}

// The vector files say the size they print at: 1772 x 1181 pixels at 300
// dots per inch are 150,03 x 99,99 mm, 425,28 x 283,44 points.
TEST_F(ExportSize, SvgAndPdfInCentimetresPrintAtThatSize)
{
    Export("cm.svg", Centimetres("15", "10", "300"));
    QXmlStreamReader xml(ReadBytes(Path("cm.svg")));
    ASSERT_TRUE(xml.readNextStartElement());
    EXPECT_EQ(xml.attributes().value(QStringLiteral("viewBox")), QStringLiteral("0 0 1772 1181"));
    const QString width = xml.attributes().value(QStringLiteral("width")).toString();
    const QString height = xml.attributes().value(QStringLiteral("height")).toString();
    EXPECT_TRUE(width.endsWith(QStringLiteral("mm"))) << width.toStdString();
    // The two letters of the unit are cut off before the number is read. The viewBox counts pixels
    // while width and height give the printed size: 1772 / 300 x 25,4 = 150,03 mm.
    EXPECT_NEAR(width.chopped(2).toDouble(), 150.03, 0.1);
    EXPECT_NEAR(height.chopped(2).toDouble(), 99.99, 0.1);

    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    Export("cm.pdf", Centimetres("15", "10", "300"));
    // Latin-1 maps each byte to one character, so the binary parts of the PDF cannot upset the
    // search for the page size. That size is in points, 72 to the inch: 1772 / 300 x 72 = 425,28.
    QRegularExpressionMatch box = mediaBox.match(QString::fromLatin1(ReadBytes(Path("cm.pdf"))));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 425.28, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 283.44, 1.0);

    // In pixels a PDF stays an A4 page (595 x 842 points), the graph fitted.
    Export("px.pdf", Pixels("800", "600"));
    box = mediaBox.match(QString::fromLatin1(ReadBytes(Path("px.pdf"))));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_NEAR(box.captured(1).toDouble(), 595.0, 1.0);
    EXPECT_NEAR(box.captured(2).toDouble(), 842.0, 1.0);
    EXPECT_TRUE(dialogs.Texts(ShownDialog::Error).isEmpty());
}

// The file's ending picks the format, and the message is only the part after the common beginning
// in kNotSaved.
struct BadSize {
    const char* name;
    const char* file;
    PictureSizeAnswer answer;
    const char* message;
};

const QString kNotSaved = QStringLiteral("L'image n'a pas été enregistrée : ");
const char* const kPixelWidth = "la largeur doit être un nombre entier de pixels, de 1 à 10000.";
const char* const kPixelHeight = "la hauteur doit être un nombre entier de pixels, de 1 à 10000.";
const char* const kCentimetreWidth = "la largeur doit être un nombre de centimètres plus grand que 0.";
const char* const kCentimetreHeight = "la hauteur doit être un nombre de centimètres plus grand que 0.";
const char* const kResolution = "la résolution doit être un nombre de points par pouce plus grand que 0.";

TEST_F(ExportSize, ASizeThatIsNotOneWritesNothingAndSaysWhy)
{
    // Each row has a single fault, so the message expected does not depend on which field is
    // checked first. A comma is refused in pixels, which must be whole, but accepted in
    // centimetres. The SVG and PDF rows show that sizes are checked for vector files too.
    const BadSize cases[] = {
        {"letters", "a.png", Pixels("huit cents", "600"), kPixelWidth},
        {"empty", "a.png", Pixels("", "600"), kPixelWidth},
        {"zero", "a.png", Pixels("800", "0"), kPixelHeight},
        {"below zero", "a.png", Pixels("-5", "600"), kPixelWidth},
        {"part of a pixel", "a.png", Pixels("800,5", "600"), kPixelWidth},
        {"wider than 10000", "a.png", Pixels("10001", "600"), kPixelWidth},
        {"taller than 10000", "a.svg", Pixels("800", "20000"), kPixelHeight},
        {"centimetres in letters", "a.png", Centimetres("quinze", "10", "300"), kCentimetreWidth},
        {"infinite centimetres", "a.png", Centimetres("inf", "10", "300"), kCentimetreWidth},
        {"no height", "a.pdf", Centimetres("15", "0", "300"), kCentimetreHeight},
        {"resolution zero", "a.png", Centimetres("15", "10", "0"), kResolution},
        {"resolution in letters", "a.png", Centimetres("15", "10", "trois cents"), kResolution},
        // 100 / 2,54 x 300 = 11811 pixels.
        {"a metre at 300", "a.png", Centimetres("100", "10", "300"),
         "à 300 points par pouce, une largeur de 100 cm ferait plus de 10000 pixels."},
        // 0,001 / 2,54 x 300 = 0,12 pixel.
        {"a hundredth of a millimetre", "a.png", Centimetres("15", "0,001", "300"),
         "à 300 points par pouce, une hauteur de 0,001 cm ferait moins d'un pixel."},
    };
    for (const BadSize& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.shown.clear();
        Export(c.file, c.answer);
        // Comparing the whole list also catches a second message for the same size; this is why
        // the dialogs shown are cleared before each case.
        EXPECT_EQ(dialogs.Texts(ShownDialog::Error), QStringList{kNotSaved + QString::fromUtf8(c.message)});
        // The whole folder is listed, not just the chosen name, so a file left under another name
        // fails the test as well.
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }
}

// The limits themselves, read without drawing 400 MB of picture.
TEST(PictureSize, ReadsWholePixelsAndCentimetresToTheNearestPixel)
{
    // A size in pixels carries 0 as its resolution. In the last row 72,5 pixels become 73: a half
    // goes up, where rounding to the even number would give 72. The resolution itself is kept as
    // 72,5, unrounded.
    const struct {
        PictureSizeAnswer answer;
        QSize pixels;
        double dotsPerInch;
    } cases[] = {
        {Pixels("800", "600"), QSize(800, 600), 0.0},
        {Pixels(" 1 ", "10000"), QSize(1, 10000), 0.0},
        {Centimetres("10", "7,5", "254"), QSize(1000, 750), 254.0},
        // 84,65 / 2,54 x 300 = 9998,03; 0,01 / 2,54 x 300 = 1,18.
        {Centimetres("84,65", "0,01", "300"), QSize(9998, 1), 300.0},
        // 2,54 cm is an inch: as many pixels as dots per inch.
        {Centimetres("2,54", "2.54", "72,5"), QSize(73, 73), 72.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer.width.toStdString() + " x " + c.answer.height.toStdString());
        const std::variant<PicturePixels, QString> read = ReadPictureSize(c.answer);
        // The result holds either the pixels or a message. The check must stop the test, since
        // std::get throws on the wrong alternative; the text after it is evaluated only on
        // failure, when the message is there.
        ASSERT_TRUE(std::holds_alternative<PicturePixels>(read)) << std::get<QString>(read).toStdString();
        EXPECT_EQ(std::get<PicturePixels>(read).size, c.pixels);
        EXPECT_EQ(std::get<PicturePixels>(read).dotsPerInch, c.dotsPerInch);
    }
    // Just past the limit: 10001 is refused where 10000 was read above, and 84,68 cm where 84,65
    // cm gave 9998 pixels.
    EXPECT_TRUE(std::holds_alternative<QString>(ReadPictureSize(Pixels("10001", "1"))));
    EXPECT_TRUE(std::holds_alternative<QString>(ReadPictureSize(Centimetres("84,68", "1", "300"))))
        << "84,68 cm at 300 dots per inch are 10001,6 pixels";
}

} // namespace
