// The document's file: what is written reads back as the same document, to
// the last bit of the view's 80-bit numbers, and the same bytes come out of a
// second save; members a later version adds survive a save; broken and
// hostile files are refused with a French message that says where and why.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "document/Document.h"
#include "document/qt/DocumentFile.h"

namespace document {

// Failures show the document as its file would hold it.
void PrintTo(const Document& document, std::ostream* os) { *os << WriteDocument(document).toStdString(); }

} // namespace document

namespace {

using document::AngleUnit;
using document::Document;
using document::Object;
using document::ObjectKind;
using document::ReadDocument;
using document::ReadOutcome;
using document::View;
using document::WriteDocument;

// One text makes an equation. The colour, the visibility and the line width keep the model's
// defaults, which the tests rely on: an object built here is written as visible, with width 1 and
// no colour member.
Object Equation(std::string text)
{
    Object object;
    object.kind = ObjectKind::Equation;
    object.texts = {std::move(text)};
    return object;
}

// The order of the two texts carries the meaning: index 0 is written as the member x and index 1
// as y. Swapping them would still compile, and a round trip alone would not notice.
Object Pair(std::string x, std::string y)
{
    Object object;
    object.kind = ObjectKind::ParametricPair;
    object.texts = {std::move(x), std::move(y)};
    return object;
}

// The name goes into texts, as an equation's text does, and the numbers into slider. The braces
// fill slider by position, so the arguments must keep the order value, minimum, maximum, step.
// They are long double so that a literal such as 0.1L arrives with all its bits.
Object Parameter(std::string name, long double value, long double minimum, long double maximum, long double step)
{
    Object object;
    object.kind = ObjectKind::Parameter;
    object.texts = {std::move(name)};
    object.slider = {value, minimum, maximum, step};
    return object;
}

// Takes the object by value and hands the changed copy back, so calls can wrap Equation or Pair
// inside a list. An empty colour is not black: std::nullopt leaves the member out of the file,
// while 0x000000 is a colour that must come back. Colours are given in the model's order, blue in
// the high byte.
Object Styled(Object object, std::optional<std::uint32_t> colour, bool visible, int lineWidth)
{
    object.colour = colour;
    object.visible = visible;
    object.lineWidth = lineWidth;
    return object;
}

// Since C++20 a u8 literal is made of char8_t, which does not convert to char, hence the cast. The
// length is found by looking for the terminating null, so a text with a null inside would be cut
// there.
QByteArray Utf8(const char8_t* text) { return QByteArray(reinterpret_cast<const char*>(text)); }

// The same cast for the model's std::string texts, with the same stop at the first null. A text
// holding a null has to be built with its length, as the OddTexts case does with "A\0B" and 3.
std::string Text(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// A file of the current version holding `members` besides its format.
QByteArray Envelope(const QByteArray& members)
{
    // The members are pasted in as they stand, without any check, which lets the refusal cases
    // pass broken JSON. The comma is added only when something follows: Envelope("") gives
    // {"format": "courbix-document", "version": 1}, a complete file, where a trailing comma would
    // be a syntax error.
    return R"({"format": "courbix-document", "version": 1)" + (members.isEmpty() ? QByteArray() : ", " + members)
           + "}";
}

// == treats -0 as 0: the sign of every number of the view must come back too.
void ExpectSameSigns(const View& read, const View& written)
{
    // The numbers of the view are listed by hand, all nine of them. A number added to View needs
    // its line here, or a lost minus on its zero would go unnoticed.
    EXPECT_EQ(std::signbit(read.xMin), std::signbit(written.xMin));
    EXPECT_EQ(std::signbit(read.xMax), std::signbit(written.xMax));
    EXPECT_EQ(std::signbit(read.yMin), std::signbit(written.yMin));
    EXPECT_EQ(std::signbit(read.yMax), std::signbit(written.yMax));
    EXPECT_EQ(std::signbit(read.xGraduation), std::signbit(written.xGraduation));
    EXPECT_EQ(std::signbit(read.yGraduation), std::signbit(written.yGraduation));
    EXPECT_EQ(std::signbit(read.tStart), std::signbit(written.tStart));
    EXPECT_EQ(std::signbit(read.tEnd), std::signbit(written.tEnd));
    EXPECT_EQ(std::signbit(read.tStep), std::signbit(written.tStep));
}

// --- Documents written, then read ------------------------------------------

struct DocumentCase {
    // Becomes the last part of the test's name through the lambda given to
    // INSTANTIATE_TEST_SUITE_P. GoogleTest wants such names unique within a suite and made of
    // ASCII letters, digits and underscores.
    const char* name;
    Document document;
};

// GoogleTest finds this overload by the argument's type when it describes a parameter. Without it
// the listing would show the raw bytes of the struct instead of the case's name.
void PrintTo(const DocumentCase& c, std::ostream* os) { *os << c.name; }

// Angle unit, display and view stay at the model's defaults, so a failing case built here points
// at the objects.
Document WithObjects(std::vector<Object> objects)
{
    Document document;
    document.objects = std::move(objects);
    return document;
}

// The equation gives the document some content beside the unit under test, since the unit is a
// member of the document and not of its objects.
Document WithAngleUnit(AngleUnit unit)
{
    Document document = WithObjects({Equation("SIN(X)")});
    document.angleUnit = unit;
    return document;
}

// Both switches are set explicitly, so the cases stay the same if the model's defaults change.
// Each one is tried alone as well as with the other, which shows up a reader or writer that mixes
// up the two names.
Document WithDisplay(bool grid, bool numberedTicks)
{
    Document document;
    document.display.grid = grid;
    document.display.numberedTicks = numberedTicks;
    return document;
}

// Values a double cannot hold, at both ends of the long double range.
Document ExtremeView()
{
    using Limits = std::numeric_limits<long double>;
    // 1e4000L is far above a double's largest value, about 1.8e308, and denorm_min of long double
    // is far below its smallest: a conversion through double on the way to the file or back would
    // turn them into infinity and zero. The two negative zeros compare equal to 0, so only
    // ExpectSameSigns can tell that their sign was lost.
    Document document;
    document.view.xMin = 0.1L;
    document.view.xMax = 1e4000L;
    document.view.yMin = -0.0L;
    document.view.yMax = Limits::denorm_min();
    // The graduations are held to a double's range, unlike the rest of the view: the reader
    // refuses 1e400 for them. Their extremes are therefore those of double.
    document.view.xGraduation = std::numeric_limits<double>::denorm_min();
    document.view.yGraduation = -0.0;
    document.view.tStart = -Limits::max();
    document.view.tEnd = 6.2831853071795864769L;
    document.view.tStep = Limits::min();
    return document;
}

Document FinelyDividedView()
{
    using Limits = std::numeric_limits<long double>;
    Document document;
    // One third has no finite binary form, so the whole significand is in use and a single digit
    // too few in the file changes the value read.
    document.view.xMin = -1.0L / 3.0L;
    document.view.xMax = std::nextafter(1.0L, 2.0L);  // 1 + 2^-63
    document.view.yMin = -Limits::min() / 3.0L;        // a denormal with all its digits
    // Still below 2^64, about 1.8e19, so the 64-bit significand of the 80-bit format holds this
    // integer exactly.
    document.view.yMax = 12345678901234567890.0L;     // beyond a double's 53 bits
    document.view.xGraduation = 0.1;
    document.view.yGraduation = std::numeric_limits<double>::max();
    // Too small for a double, whose smallest value is about 4.9e-324, yet an ordinary normal
    // number for an 80-bit long double.
    document.view.tStart = -1e-4000L;
    // Epsilon is 2^-63 here, so this is the same number as xMax, reached by an addition instead of
    // nextafter.
    document.view.tEnd = 1.0L + Limits::epsilon();
    document.view.tStep = 0.001L;
    return document;
}

// The remainders by 4, 3 and 5 vary kind, style and visibility out of step with one another.
// Object 7 is the pair COS(7*T), SIN(T)/7, since 7 % 4 is 3; its colour is 7 * 16411, or 0x01C0BD;
// it is visible because 7 % 5 is not 0, and its width is 1 + 7 % 3 = 2. Object 0 is a hidden
// equation with no colour and width 1.
Document ThousandObjects()
{
    Document document;
    for (int i = 0; i < 1000; ++i) {
        const std::string n = std::to_string(i);
        Object object = i % 4 == 3 ? Pair("COS(" + n + "*T)", "SIN(T)/" + n) : Equation("X^" + n);
        // Multiples of 3 get no colour, and since the width depends on the same remainder, they
        // are also the objects of width 1. The mask keeps the 24 bits of a colour; it changes
        // nothing below i = 1023, where the product first passes 0xFFFFFF.
        const std::optional<std::uint32_t> colour =
            i % 3 == 0 ? std::nullopt : std::optional<std::uint32_t>(static_cast<std::uint32_t>(i * 16411) & 0xFFFFFF);
        document.objects.push_back(Styled(std::move(object), colour, i % 5 != 0, 1 + i % 3));
    }
    return document;
}

// Holds nothing itself: it exists to give TEST_P a suite name and the type of its parameter.
class DocumentRoundTrip : public testing::TestWithParam<DocumentCase> {};

// Two properties are checked together. Equality of the documents shows that nothing the model
// compares was lost, and equality of the bytes shows that the writer depends on the document
// alone, so that saving an unchanged document leaves the file unchanged.
TEST_P(DocumentRoundTrip, ReadsBackTheSameDocumentAndTheSameBytes)
{
    const Document& written = GetParam().document;
    const QByteArray bytes = WriteDocument(written);
    ASSERT_TRUE(bytes.endsWith('\n'));
    // A second save of the same object in the same run catches output that depends on something
    // other than the document, before the reader comes into play.
    EXPECT_EQ(WriteDocument(written), bytes);

    const ReadOutcome read = ReadDocument(bytes);
    // Has to be an ASSERT: the lines below dereference the optional, which is empty when the file
    // is refused. The message carries the reader's reason and the whole file.
    ASSERT_TRUE(read.document.has_value()) << read.error.toStdString() << "\n" << bytes.toStdString();
    EXPECT_TRUE(read.error.isEmpty());
    EXPECT_FALSE(read.newerVersion);
    EXPECT_EQ(*read.document, written);
    ExpectSameSigns(read.document->view, written.view);
    // Stricter than the comparison of documents: a number whose last bit moved, or a member
    // written in another order, shows up as a difference in the text.
    EXPECT_EQ(WriteDocument(*read.document), bytes);
}

// A case here has to survive exactly, so the list gathers what a text format tends to lose.
// OddTexts has quotes, backslashes, line ends, control characters, a null, an empty text, a
// character outside the 16-bit range and texts that look like JSON. ColoursSetAndNot puts black
// and white beside no colour at all. In Parameters, -1e-4940L is a denormal of the 80-bit format,
// and the limits of B lie far outside a double's range.
INSTANTIATE_TEST_SUITE_P(
    Documents, DocumentRoundTrip,
    testing::Values(
        DocumentCase{"Empty", Document()},
        DocumentCase{"EveryKind", WithObjects({Equation("X^2-5"), Pair("COS(T)", "SIN(T)")})},
        DocumentCase{"OddTexts",
                     WithObjects({Equation(Text(u8"Résultat·été")), Equation("\"quoted\""), Equation("back\\slash\\"),
                                  Equation("two\nlines\r\n"), Equation(Text(u8"😀 X")), Equation(""),
                                  Equation(std::string("A\0B", 3)), Equation("\t\x01\x1f"),
                                  Pair("", Text(u8"√(T)")), Pair("{\"x\": 1}", "]")})},
        DocumentCase{"ColoursSetAndNot",
                     WithObjects({Styled(Equation("X"), 0x000000u, true, 1), Styled(Equation("X"), 0xFFFFFFu, true, 1),
                                  Styled(Equation("X"), std::nullopt, true, 1),
                                  Styled(Pair("T", "T"), 0x0080FFu, true, 1),
                                  Styled(Pair("T", "T"), 0x123456u, true, 1)})},
        DocumentCase{"HiddenAndEveryWidth",
                     WithObjects({Styled(Equation("X"), std::nullopt, false, 1),
                                  Styled(Equation("X"), std::nullopt, true, 2),
                                  Styled(Pair("T", "T"), 0xABCDEFu, false, 3)})},
        DocumentCase{"Radians", WithAngleUnit(AngleUnit::Radians)},
        DocumentCase{"Degrees", WithAngleUnit(AngleUnit::Degrees)},
        DocumentCase{"Grades", WithAngleUnit(AngleUnit::Grades)},
        DocumentCase{"Grid", WithDisplay(true, false)},
        DocumentCase{"NumberedTicks", WithDisplay(false, true)},
        DocumentCase{"GridAndNumberedTicks", WithDisplay(true, true)},
        DocumentCase{"ExtremeView", ExtremeView()},
        DocumentCase{"FinelyDividedView", FinelyDividedView()},
        DocumentCase{"ThousandObjects", ThousandObjects()},
        DocumentCase{"Parameters",
                     WithObjects({Equation("A*X^2+B"), Parameter("A", 0.1L, -5, 5, 0.1L),
                                  Parameter("B", -1e-4940L, -1E4000L, 1E4000L, 3.5e-4900L),
                                  Parameter("vitesse_2", 1.0L + std::numeric_limits<long double>::epsilon(), 1, 2,
                                            0.001L)})}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The text of the file --------------------------------------------------

// The file read as plain JSON, without the reader under test.
QJsonObject Parsed(const QByteArray& bytes)
{
    // Works with EXPECT because an ASSERT cannot stand in a function that returns a value. After a
    // parse error object() gives an empty object, so the caller goes on and its own comparisons
    // fail instead of crashing.
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return json.object();
}

// The round trips would pass with any names and any notation as long as reader and writer agreed.
// This test fixes the text itself, which files already saved depend on.
TEST(DocumentFileText, SaysWhatItIsAndWritesTheViewAsDecimalTexts)
{
    // The values differ from the defaults where the test looks for them, and the first object is
    // styled while the second is not, so both forms of an object are seen.
    Document document = WithObjects({Styled(Pair("COS(T)", "SIN(T)"), 0x0080FFu, false, 2), Equation("X^2-5")});
    document.angleUnit = AngleUnit::Grades;
    document.display.numberedTicks = true;
    document.view.xMin = 0.1L;
    document.view.xGraduation = 2.5;
    document.view.tStep = -1e4000L;
    const QByteArray bytes = WriteDocument(document);
    const QJsonObject root = Parsed(bytes);

    EXPECT_EQ(root.value("format").toString(), QStringLiteral("courbix-document"));
    EXPECT_EQ(root.value("version").toInteger(), 1);
    EXPECT_EQ(root.value("angleUnit").toString(), QStringLiteral("grades"));
    EXPECT_EQ(root.value("display").toObject(), (QJsonObject{{"grid", false}, {"numberedTicks", true}}));

    const QJsonObject view = root.value("view").toObject();
    // Not exactly one tenth: the nearest 80-bit number is about 0.10000000000000000000136. The
    // writer has to give the shortest decimal that reads back as that same number, hence 0.1.
    EXPECT_EQ(view.value("xMin").toString(), QStringLiteral("0.1"));
    // Neither xMax nor yMin was set above. The model's defaults are written out all the same, so
    // the file does not rely on the defaults of the program that opens it.
    EXPECT_EQ(view.value("xMax").toString(), QStringLiteral("10"));
    EXPECT_EQ(view.value("yMin").toString(), QStringLiteral("-10"));
    EXPECT_EQ(view.value("xGraduation").toString(), QStringLiteral("2.5"));
    // Shortest: a long double needs at most 21 significant digits.
    const QRegularExpression decimal(QStringLiteral(R"(^-?\d(\.\d{1,20})?(e[+-]\d{1,4})?$)"));
    // Only the start and the shape are fixed. The pattern allows one digit, then at most 20
    // decimals, which makes the 21, then an exponent with its sign. -1e+4000 matches, while the
    // same number spelt out with its 4000 zeros does not.
    const QString tStep = view.value("tStep").toString();
    EXPECT_TRUE(tStep.startsWith(QStringLiteral("-1")) && decimal.match(tStep).hasMatch()) << tStep.toStdString();
    // Together with the names tried above, the count shows that the view holds its nine numbers
    // and nothing more, such as a member for an empty set of unknown ones.
    EXPECT_EQ(view.size(), 9);

    const QJsonArray objects = root.value("objects").toArray();
    ASSERT_EQ(objects.size(), 2);
    // The model keeps blue in the high byte: 0x0080FF is orange.
    EXPECT_EQ(objects[0].toObject(), (QJsonObject{{"kind", "parametric"}, {"x", "COS(T)"}, {"y", "SIN(T)"},
                                                  {"visible", false}, {"lineWidth", 2}, {"colour", "#FF8000"}}));
    // The whole object is compared, so a colour member must be absent when none is set; even a
    // null one would fail here.
    EXPECT_EQ(objects[1].toObject(),
              (QJsonObject{{"kind", "equation"}, {"text", "X^2-5"}, {"visible", true}, {"lineWidth", 1}}));
    // Indented, for a person and for a comparison tool.
    EXPECT_TRUE(bytes.contains("\n    \"objects\": [\n")) << bytes.toStdString();
}

// --- Files written by hand --------------------------------------------------

TEST(HandWrittenFile, TakesJsonNumbersAsTheDecimalsWritten)
{
    // The values are bare JSON numbers, where the writer uses texts. A JSON library that keeps
    // numbers as double would already have rounded 0.1 and 12345678901234567, so the reader has to
    // get its value from the digits in the file.
    const ReadOutcome read = ReadDocument(Envelope(R"("view": {
        "xMin": -2.5, "xMax": 0.1, "yMin": -1e3, "yMax": 12345678901234567,
        "xGraduation": 0.5, "yGraduation": 2, "tStart": 0, "tEnd": 6.28, "tStep": 0.05 })"));
    ASSERT_TRUE(read.document) << read.error.toStdString();
    const View& view = read.document->view;
    EXPECT_EQ(view.xMin, -2.5L);
    EXPECT_EQ(view.xMax, 0.1L);  // the long double nearest 1/10, not the double's
    EXPECT_EQ(view.yMin, -1000.0L);
    EXPECT_EQ(view.yMax, 12345678901234567.0L);  // odd, above 2^53: no double holds it
    EXPECT_EQ(view.xGraduation, 0.5);
    EXPECT_EQ(view.yGraduation, 2.0);
    EXPECT_EQ(view.tStart, 0.0L);
    EXPECT_EQ(view.tEnd, 6.28L);
    EXPECT_EQ(view.tStep, 0.05L);
    // All nine names are known ones, so nothing may be left over to be kept as unknown.
    EXPECT_TRUE(view.unknown.empty());
}

TEST(HandWrittenFile, TakesTheModelsDefaultsForWhatItLeavesOut)
{
    // Format and version are the only members a file must have; the NoFormat and NoVersion cases
    // show the refusal without them.
    const ReadOutcome bare = ReadDocument(Envelope(""));
    ASSERT_TRUE(bare.document) << bare.error.toStdString();
    EXPECT_EQ(*bare.document, Document());

    // Leaves gaps at each level: eight numbers of the view, one switch of the display, and the
    // visibility and width of both objects. The limit is given as a text here, which is accepted
    // as bare numbers are.
    const ReadOutcome sparse = ReadDocument(Envelope(R"("view": {"xMax": "4"}, "display": {"grid": true},
        "objects": [{"kind": "equation", "text": "X"}, {"kind": "parametric", "x": "T", "y": "-T", "colour": "#00ff80"}])"));
    ASSERT_TRUE(sparse.document) << sparse.error.toStdString();
    // The file says #00ff80: red 00, green FF, blue 80. With blue in the high byte that is
    // 0x80FF00. The lower-case digits are accepted, though the writer uses capitals.
    Document expected = WithObjects({Equation("X"), Styled(Pair("T", "-T"), 0x80FF00u, true, 1)});
    expected.view.xMax = 4.0L;
    expected.display.grid = true;
    EXPECT_EQ(*sparse.document, expected);
}

TEST(HandWrittenFile, ReadsTextsAtTheLengthLimitAndManyObjects)
{
    // Exactly at the limit, where the TextTooLong case goes one past it; the two together catch a
    // comparison that is off by one. X is a single byte in UTF-8, so the length is the same in
    // bytes and in characters.
    const QByteArray longest(document::kLongestText, 'X');
    const ReadOutcome text = ReadDocument(Envelope(R"("objects": [{"kind": "equation", "text": ")" + longest + "\"}]"));
    ASSERT_TRUE(text.document) << text.error.toStdString();
    EXPECT_EQ(text.document->objects.at(0).texts.at(0), longest.toStdString());

    QByteArray objects = R"("objects": [)";
    // The objects are complete, if empty of text, because this file must be accepted whole. The
    // first one has no comma before it.
    for (qsizetype i = 0; i < document::kMostObjects; ++i)
        objects += i == 0 ? R"({"kind": "equation", "text": ""})" : R"(, {"kind": "equation", "text": ""})";
    const ReadOutcome many = ReadDocument(Envelope(objects + "]"));
    ASSERT_TRUE(many.document) << many.error.toStdString();
    EXPECT_EQ(many.document->objects.size(), static_cast<std::size_t>(document::kMostObjects));
}

// --- Members this version does not know --------------------------------------

const char kFileOfALaterRelease[] = R"json({
    "format": "courbix-document",
    "version": 1,
    "author": "Léa",
    "future": {"nested": [1, 2.5, null, true, "é"]},
    "quoted": ["\"", "x\"\ufeffy", "\\\"\ufeff"],
    "angleUnit": "degrees",
    "display": {"grid": true, "axesColour": "#000000"},
    "view": {"xMin": "-3", "zoomHistory": [[-10, 10], [-3, 3]]},
    "objects": [
        {"kind": "equation", "text": "X^2", "comment": "la parabole", "x": "kept in an equation"},
        {"kind": "parametric", "x": "COS(T)", "y": "SIN(T)", "style": {"dash": [3, 1]}},
        {"kind": "equation", "text": "X"}
    ]
})json";

// Follows strangers placed in the document, the display, the view and single objects through a
// read and a save. It then looks for them with Qt's own parser, so that the reader under test does
// not vouch for itself.
TEST(UnknownMembers, SurviveARoundTripAtEveryLevel)
{
    const ReadOutcome read = ReadDocument(QByteArray(kFileOfALaterRelease));
    ASSERT_TRUE(read.document) << read.error.toStdString();
    const Document& document = *read.document;
    // The file has members this version does not know but still says version 1: the flag follows
    // the version number, not the presence of strangers.
    EXPECT_FALSE(read.newerVersion);
    // What this version knows is read as usual.
    EXPECT_EQ(document.angleUnit, AngleUnit::Degrees);
    EXPECT_TRUE(document.display.grid);
    EXPECT_EQ(document.view.xMin, -3.0L);
    ASSERT_EQ(document.objects.size(), 3u);
    EXPECT_EQ(document.objects[0].texts, std::vector<std::string>{"X^2"});
    EXPECT_EQ(document.objects[1].texts, (std::vector<std::string>{"COS(T)", "SIN(T)"}));
    // The third object has no extra member, so what the first two carry must not spill over to it.
    EXPECT_TRUE(document.objects[2].unknown.empty());
    // The leftovers are kept where they were found, one string for each level, so that the writer
    // can put them back in the same place. The values are compared further down; here it is enough
    // that none was dropped.
    for (const std::string* unknown : {&document.unknown, &document.display.unknown, &document.view.unknown,
                                       &document.objects[0].unknown, &document.objects[1].unknown})
        EXPECT_FALSE(unknown->empty());

    const QByteArray written = WriteDocument(document);
    // The original goes through the same parser as the saved file, so that differences of spacing
    // or of escapes do not count, only the values.
    const QJsonObject original = Parsed(QByteArray(kFileOfALaterRelease));
    const QJsonObject root = Parsed(written);
    EXPECT_EQ(root.value("author"), original.value("author"));
    EXPECT_EQ(root.value("future"), original.value("future"));
    // These texts have escaped quotes, a backslash and byte order marks inside. Code that copies
    // or scans the raw text must not take an escaped quote for the end, nor lose a mark.
    EXPECT_EQ(root.value("quoted"), original.value("quoted"));
    EXPECT_EQ(root.value("display")["axesColour"], original.value("display")["axesColour"]);
    EXPECT_EQ(root.value("view")["zoomHistory"], original.value("view")["zoomHistory"]);
    const QJsonArray objects = root.value("objects").toArray();
    const QJsonArray originalObjects = original.value("objects").toArray();
    ASSERT_EQ(objects.size(), 3);
    EXPECT_EQ(objects[0]["comment"], originalObjects[0]["comment"]);
    // A member is known or not according to the kind of its object: x belongs to a parametric
    // pair, so in an equation it is a stranger and has to be kept like one.
    EXPECT_EQ(objects[0]["x"], originalObjects[0]["x"]);
    EXPECT_EQ(objects[1]["style"], originalObjects[1]["style"]);

    const ReadOutcome again = ReadDocument(written);
    ASSERT_TRUE(again.document) << again.error.toStdString();
    EXPECT_EQ(*again.document, document);
    // Unknown members must settle after one save; if they gained spaces or changed places each
    // time, the file would differ after every save.
    EXPECT_EQ(WriteDocument(*again.document), written);
}

// The first version's readers open every document without parameters whole:
// only a document with parameters is written as the second version.
TEST(DocumentVersion, TheSecondOnlyWhenParametersNeedIt)
{
    // Holds both kinds other than parameters, so neither of them may raise the version.
    EXPECT_EQ(Parsed(WriteDocument(WithObjects({Equation("X"), Pair("T", "T")})))["version"].toInt(), 1);
    const QJsonObject withParameter = Parsed(WriteDocument(WithObjects({Parameter("k", 2, 0, 4, 0.5L)})));
    EXPECT_EQ(withParameter["version"].toInt(), 2);
    // The name has its own member, not the text member of an equation, and the numbers are decimal
    // texts as in the view. A missing member would read as an empty text and fail the comparisons
    // below.
    const QJsonObject parameter = withParameter["objects"].toArray()[0].toObject();
    EXPECT_EQ(parameter["kind"].toString(), QStringLiteral("parameter"));
    EXPECT_EQ(parameter["name"].toString(), QStringLiteral("k"));
    EXPECT_EQ(parameter["value"].toString(), QStringLiteral("2"));
    EXPECT_EQ(parameter["step"].toString(), QStringLiteral("0.5"));
}

// A newer file is opened as far as possible instead of being refused, and newerVersion lets the
// caller know. The circle is what makes the difference: in a version 1 file an unknown kind is an
// error, as UnknownKindInThisVersion shows.
TEST(NewerVersion, IsReadForWhatThisVersionKnows)
{
    const ReadOutcome read = ReadDocument(R"({
        "format": "courbix-document", "version": 3, "layers": ["a", "b"],
        "objects": [
            {"kind": "equation", "text": "X"},
            {"kind": "circle", "centre": [0, 0], "radius": 1},
            {"kind": "parametric", "x": "T", "y": "T^2"}
        ]
    })");
    ASSERT_TRUE(read.document) << read.error.toStdString();
    EXPECT_TRUE(read.newerVersion);
    EXPECT_TRUE(read.error.isEmpty());
    // The circle is passed over without leaving a gap, so the pair, third in the file, is at index
    // 1.
    ASSERT_EQ(read.document->objects.size(), 2u);
    EXPECT_EQ(read.document->objects[0].kind, ObjectKind::Equation);
    EXPECT_EQ(read.document->objects[1].kind, ObjectKind::ParametricPair);
    // The unknown member at the top of a newer file is kept on saving, as in a file of version 1.
    EXPECT_TRUE(Parsed(WriteDocument(*read.document)).contains("layers"));
}

// --- Refused files -----------------------------------------------------------

struct BadCase {
    const char* name;
    // Cases built from a plain literal end at its first null; those that need a size or a repeated
    // character use the QByteArray constructor with a count.
    QByteArray bytes;
    QString fragment;  // the message must hold it
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

QByteArray ManyObjects(qsizetype count)
{
    // The objects are bare braces, each of which would be refused for its missing kind. The case
    // that uses them expects the message about their number, so the count has to be checked before
    // the first object is read.
    QByteArray objects = R"("objects": [)";
    for (qsizetype i = 0; i < count; ++i)
        objects += i == 0 ? "{}" : ", {}";
    return Envelope(objects + "]");
}

// Shared by the three groups of cases below, for broken JSON, for files that are something else
// and for members with a wrong value, since a refusal looks the same for all of them.
class RefusedFile : public testing::TestWithParam<BadCase> {};

TEST_P(RefusedFile, IsRefusedWithItsReason)
{
    const ReadOutcome read = ReadDocument(GetParam().bytes);
    EXPECT_FALSE(read.document.has_value());
    // An empty fragment would match any message, so a case must give one. Where it holds a
    // position, it fixes the counting too: in {"angleUnit": "degrés" "x": 1} the quote that opens
    // x is the 24th character but the 25th byte, and column 24 is expected.
    EXPECT_TRUE(read.error.contains(GetParam().fragment))
        << "message: " << read.error.toStdString() << "\nexpected: " << GetParam().fragment.toStdString();
    // Looks at the whole message, which the fragment does not cover: it has to end as a sentence,
    // including where a second sentence about a newer version is added.
    EXPECT_TRUE(read.error.endsWith(QLatin1Char('.'))) << read.error.toStdString();
}

// Line and column count from 1, in characters; the column is that of the
// character that broke the JSON.
INSTANTIATE_TEST_SUITE_P(
    BrokenJson, RefusedFile,
    testing::Values(
        BadCase{"Empty", QByteArray(), "Ce fichier est vide."},
        BadCase{"OnlySpaces", "  \n\t\r\n ", "Ce fichier est vide."},
        BadCase{"MissingComma",
                "{\n  \"format\": \"courbix-document\",\n  \"version\": 1\n  \"angleUnit\": \"degrees\"\n}\n",
                "Ce fichier n'est pas un document Courbix : erreur de syntaxe JSON ligne 4, colonne 3 "
                "(virgule manquante)."},
        BadCase{"MissingCommaInAList", Envelope(R"("objects": [{}
  {}])"),
                "ligne 2, colonne 3 (virgule manquante)"},
        BadCase{"MissingColon", "{\n  \"format\" \"courbix-document\"\n}", "ligne 2, colonne 12 (« : » manquant"},
        BadCase{"ColumnCountsCharactersNotBytes", Utf8(u8R"({"angleUnit": "degrés" "x": 1})"),
                "ligne 1, colonne 24 (virgule manquante)"},
        BadCase{"ByteOrderMarkIsNoColumn", "\xEF\xBB\xBF{\"a\" 1}", "ligne 1, colonne 6"},
        BadCase{"MisspeltTrue", R"({"version": tru})", "ligne 1, colonne 13 (valeur non reconnue)"},
        BadCase{"BracketForBrace", "{\"objects\": [1, 2}", "ligne 1, colonne 18 (« , » ou « ] » attendu)"},
        BadCase{"SpacesAfterTheFault", "{\"objects\": [1, 2}  \n", "ligne 1, colonne 18 (« , » ou « ] » attendu)"},
        BadCase{"NameWithoutQuotes", "{\n\tformat: 1}", "ligne 2, colonne 2 (nom de membre entre guillemets attendu)"},
        BadCase{"CommaBeforeTheEnd", "{\"a\": [1,]}", "ligne 1, colonne 10 (valeur attendue après la virgule)"},
        BadCase{"NotUtf8", "{\"a\": \"\xff\"}", "ligne 1, colonne 8 (caractère UTF-8 non valide)"},
        BadCase{"TextAfterTheEnd", Envelope("") + "\nx", "ligne 2, colonne 1 (texte en trop après la fin du document)"},
        BadCase{"Truncated", Envelope(R"("objects": [{"kind": "equation", "text": "X^)").left(70),
                "le texte JSON s'arrête avant sa fin"},
        BadCase{"TruncatedInANumber", "{\"version\": 1", "s'arrête avant sa fin"},
        BadCase{"TruncatedAfterAValue", "{\"view\": {}", "s'arrête avant sa fin"},
        BadCase{"TruncatedAfterSpaces", "{\"format\": \"courbix-document\",\n  ", "s'arrête avant sa fin"},
        BadCase{"DeepNesting", QByteArray(2000, '['), "imbrication trop profonde"},
        BadCase{"NotAnObject", "[1, 2]", "il ne contient pas un objet JSON."},
        BadCase{"TooLargeToParse", QByteArray(17 * 1024 * 1024, ' '),
                "Ce fichier est trop volumineux pour être un document Courbix"},
        BadCase{"TooLargeEvenIfValid",
                Envelope(R"("padding": ")" + QByteArray(document::kLargestDocumentBytes, 'x') + "\""),
                "trop volumineux"}),
    [](const auto& info) { return std::string(info.param.name); });

// Valid JSON that fails on its format or version. A version that is missing, a text or a fraction
// is not a valid number, while 0 and -3 are whole numbers and are named in the message. The comma
// that ends those two fragments makes sure that the number stops there.
INSTANTIATE_TEST_SUITE_P(
    NotACourbixDocument, RefusedFile,
    testing::Values(
        BadCase{"NoFormat", R"({"version": 1})", "son membre « format » ne vaut pas « courbix-document »"},
        BadCase{"OtherFormat", R"({"format": "courbix-graph", "version": 1})", "« format »"},
        BadCase{"FormatNotText", R"({"format": 1, "version": 1})", "« format »"},
        BadCase{"NoVersion", R"({"format": "courbix-document"})", "pas de numéro de version valide"},
        BadCase{"VersionText", R"({"format": "courbix-document", "version": "1"})", "pas de numéro de version valide"},
        BadCase{"VersionFraction", R"({"format": "courbix-document", "version": 1.5})",
                "pas de numéro de version valide"},
        BadCase{"VersionZero", R"({"format": "courbix-document", "version": 0})", "numéro de version 0,"},
        BadCase{"VersionNegative", R"({"format": "courbix-document", "version": -3})", "numéro de version -3,"}),
    [](const auto& info) { return std::string(info.param.name); });

// The message names the member by its path, with objects counted from 0. Spaces, a decimal comma
// and hexadecimal are refused even though common conversion functions accept some of them. 1e400
// would fit a long double but not a graduation, whose range is a double's. A long value is cut in
// the message: # and 39 letters, 40 characters in all, then an ellipsis. The last case shows that
// a newer version excuses unknown kinds, not a known member of the wrong type.
INSTANTIATE_TEST_SUITE_P(
    WrongMembers, RefusedFile,
    testing::Values(
        BadCase{"AngleUnitNumber", Envelope(R"("angleUnit": 1)"), "« angleUnit » n'est pas un texte"},
        BadCase{"AngleUnitUnknown", Envelope(R"("angleUnit": "turns")"),
                "« angleUnit » vaut « turns », qui n'est pas une unité d'angle"},
        BadCase{"DisplayList", Envelope(R"("display": [])"), "« display » n'est pas un objet JSON"},
        BadCase{"GridNumber", Envelope(R"("display": {"grid": 1})"), "« display.grid » n'est pas un booléen"},
        BadCase{"ViewText", Envelope(R"("view": "-10")"), "« view » n'est pas un objet JSON"},
        BadCase{"XMinBoolean", Envelope(R"("view": {"xMin": true})"), "« view.xMin » n'est pas un nombre"},
        BadCase{"XMinNull", Envelope(R"("view": {"xMin": null})"), "« view.xMin » n'est pas un nombre"},
        BadCase{"XMaxWord", Envelope(R"("view": {"xMax": "ten"})"), "« view.xMax » n'est pas un nombre"},
        BadCase{"YMinDecimalComma", Envelope(R"("view": {"yMin": "1,5"})"), "« view.yMin » n'est pas un nombre"},
        BadCase{"YMaxSpaceBefore", Envelope(R"("view": {"yMax": " 1"})"), "« view.yMax » n'est pas un nombre"},
        BadCase{"TStartSpaceAfter", Envelope(R"("view": {"tStart": "1 "})"), "« view.tStart » n'est pas un nombre"},
        BadCase{"TEndEmpty", Envelope(R"("view": {"tEnd": ""})"), "« view.tEnd » n'est pas un nombre"},
        BadCase{"TStepHexadecimal", Envelope(R"("view": {"tStep": "0x1p-3"})"), "« view.tStep » n'est pas un nombre"},
        BadCase{"XMinInfinite", Envelope(R"("view": {"xMin": "inf"})"), "« view.xMin » n'est pas un nombre fini"},
        BadCase{"XMinNotANumber", Envelope(R"("view": {"xMin": "nan"})"), "« view.xMin » n'est pas un nombre fini"},
        BadCase{"XMaxBeyondLongDouble", Envelope(R"("view": {"xMax": "1e5000"})"),
                "« view.xMax » n'est pas un nombre fini"},
        BadCase{"GraduationBeyondDouble", Envelope(R"("view": {"xGraduation": "1e400"})"),
                "« view.xGraduation » n'est pas un nombre fini"},
        BadCase{"GraduationBoolean", Envelope(R"("view": {"yGraduation": false})"),
                "« view.yGraduation » n'est pas un nombre"},
        BadCase{"NumberWithTooManyDigits", Envelope(R"("view": {"xMin": "1)" + QByteArray(2000, '0') + "\"}"),
                "« view.xMin » est un nombre écrit avec trop de chiffres"},
        BadCase{"ObjectsObject", Envelope(R"("objects": {})"), "« objects » n'est pas une liste"},
        BadCase{"ObjectText", Envelope(R"("objects": ["X^2"])"), "« objects[0] » n'est pas un objet JSON"},
        BadCase{"NoKind", Envelope(R"("objects": [{"text": "X"}])"), "« objects[0].kind » manque"},
        BadCase{"KindNumber", Envelope(R"("objects": [{"kind": 0, "text": "X"}])"),
                "« objects[0].kind » n'est pas un texte"},
        BadCase{"UnknownKindInThisVersion",
                Envelope(R"("objects": [{"kind": "equation", "text": "X"}, {"kind": "circle"}])"),
                "« objects[1].kind » vaut « circle », qui n'est pas une sorte d'objet connue"},
        BadCase{"EquationWithoutText", Envelope(R"("objects": [{"kind": "equation", "x": "X"}])"),
                "« objects[0].text » manque"},
        BadCase{"PairWithoutY", Envelope(R"("objects": [{"kind": "parametric", "x": "T"}])"),
                "« objects[0].y » manque"},
        BadCase{"TextNumber", Envelope(R"("objects": [{"kind": "equation", "text": 5}])"),
                "« objects[0].text » n'est pas un texte"},
        BadCase{"TextTooLong",
                Envelope(R"("objects": [{"kind": "parametric", "x": "T", "y": ")"
                         + QByteArray(document::kLongestText + 1, 'T') + "\"}]"),
                "« objects[0].y » est trop long"},
        BadCase{"ColourNotHexadecimal",
                Envelope(R"("objects": [{"kind": "equation", "text": "X", "colour": "#GGGGGG"}])"),
                "« objects[0].colour » vaut « #GGGGGG » : une couleur s'écrit #RRVVBB"},
        BadCase{"ColourShort", Envelope(R"("objects": [{"kind": "equation", "text": "X", "colour": "#FFF"}])"),
                "« objects[0].colour » vaut « #FFF »"},
        BadCase{"ColourWithoutHash",
                Envelope(R"("objects": [{"kind": "equation", "text": "X", "colour": "FF8000"}])"),
                "« objects[0].colour » vaut « FF8000 »"},
        BadCase{"ColourNumber", Envelope(R"("objects": [{"kind": "equation", "text": "X", "colour": 16744448}])"),
                "« objects[0].colour » n'est pas un texte"},
        BadCase{"LongColourIsCutInTheMessage",
                Envelope(R"("objects": [{"kind": "equation", "text": "X", "colour": "#)" + QByteArray(5000, 'A')
                         + "\"}]"),
                QStringLiteral("« #") + QString(39, QLatin1Char('A')) + QChar(0x2026) + QStringLiteral(" »")},
        BadCase{"WidthSeven", Envelope(R"("objects": [{"kind": "equation", "text": "X", "lineWidth": 7}])"),
                "« objects[0].lineWidth » vaut 7 : l'épaisseur d'un trait est un entier de 1 à 3"},
        BadCase{"WidthZero", Envelope(R"("objects": [{"kind": "equation", "text": "X", "lineWidth": 0}])"),
                "« objects[0].lineWidth » vaut 0"},
        BadCase{"WidthFraction", Envelope(R"("objects": [{"kind": "equation", "text": "X", "lineWidth": 1.5}])"),
                "« objects[0].lineWidth » vaut 1.5"},
        BadCase{"WidthText", Envelope(R"("objects": [{"kind": "equation", "text": "X", "lineWidth": "2"}])"),
                "« objects[0].lineWidth » n'est pas un nombre"},
        BadCase{"VisibleWord", Envelope(R"("objects": [{"kind": "equation", "text": "X", "visible": "yes"}])"),
                "« objects[0].visible » n'est pas un booléen"},
        BadCase{"TooManyObjects", ManyObjects(document::kMostObjects + 1), "il a trop d'objets"},
        BadCase{"NewerVersionWithABadMember",
                R"({"format": "courbix-document", "version": 3, "view": {"xMin": []}})",
                "« view.xMin » n'est pas un nombre. Il vient d'une version plus récente de Courbix."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Any file that reads: saved, it reads back the same ------------------------

// The fuzzing oracle as an ordinary test, on files that test how Qt writes
// back what it read: the document read from a file, written and read again,
// is the same document, and a second save writes the same bytes.
struct FileCase {
    const char* name;
    QByteArray bytes;
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class FileRoundTrip : public testing::TestWithParam<FileCase> {};

// The input may be spelt in ways the writer does not use, so its bytes are not compared with the
// saved ones. What counts is the document from the first read: saving and reading it again must
// change nothing.
TEST_P(FileRoundTrip, IsStable)
{
    const ReadOutcome first = ReadDocument(GetParam().bytes);
    ASSERT_TRUE(first.document) << first.error.toStdString();
    const QByteArray written = WriteDocument(*first.document);
    const ReadOutcome second = ReadDocument(written);
    // A failure here means that the writer made a file its own reader refuses, so the message
    // shows that file.
    ASSERT_TRUE(second.document) << second.error.toStdString() << "\n" << written.toStdString();
    EXPECT_EQ(*second.document, *first.document);
    // Needed for the views given as -0.0 and "-0", whose sign equality ignores.
    ExpectSameSigns(second.document->view, first.document->view);
    EXPECT_EQ(WriteDocument(*second.document), written);
}

QByteArray Nested(int depth)
{
    // Nested(3) gives [[[]]]. Called with 1000 inside an object of the list, it makes 1003 levels
    // with the document, the list and the object around it; DeepNesting shows 2000 refused as too
    // deep.
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// Inputs at the edge of what a JSON library keeps: 9007199254740993 is 2^53 + 1, which no double
// holds; a name may be repeated, hold a null or be half of a surrogate pair; a version may be as
// large as 1e300 and still count as newer. In the last case, tEnd has more digits than a long
// double can use and 1e-6000 is smaller than its smallest value, yet both have to be read and then
// stay stable.
INSTANTIATE_TEST_SUITE_P(
    Files, FileRoundTrip,
    testing::Values(
        FileCase{"LaterRelease", QByteArray(kFileOfALaterRelease)},
        FileCase{"NegativeZeroAndBigNumbersKeptUnknown",
                 Envelope(R"("z": -0.0, "n": [-0, 1.0, 1e300, 9007199254740993, 1e-320, 123456789012345678901234])")},
        FileCase{"LoneSurrogates", Envelope(R"("\ud800": "\udc00x", "objects": [{"kind": "equation", "text": "\ud83d"}])")},
        FileCase{"NullCharacters", Envelope(R"("a\u0000": "\u0000", "objects": [{"kind": "equation", "text": "\u0000"}])")},
        FileCase{"RepeatedMembers", Envelope(R"("a": 1, "a": 2, "angleUnit": "degrees", "angleUnit": "grades")")},
        FileCase{"UnknownMembersDeepInAnObject",
                 Envelope(R"("objects": [{"kind": "equation", "text": "X", "deep": )" + Nested(1000) + "}]")},
        FileCase{"ByteOrderMark", "\xEF\xBB\xBF" + Envelope("")},
        // Qt drops a mark that starts a UTF-8 name or text, not one written \ufeff.
        FileCase{"MarksStartingNamesAndTexts",
                 Envelope(R"("fiew": {"xMin": 2.5, "\ufeffxMax": 1, ")" "\xEF\xBB\xBF" R"(yMax": 2, "\ufeff": [3]},
                    "\ufeffview": {"xMin": "-1"}, "view": {"\ufeff\ufefftStep": "0.5", "\ufeffzoom": {"\ufeffa": "\ufeffb"}},
                    "objects": [{"kind": "equation", "text": "\ufeff\ufeffX", "\ufefftext": "\ufeff", "note": ")"
                          "\xEF\xBB\xBF" "\xEF\xBB\xBF" R"(n"}])")},
        FileCase{"MarkAfterAnEscapedQuote", Envelope(R"("a": "\"\ufeff", "b": ["\\", "\ufeff\\"])")},
        FileCase{"NewerVersionWithUnknownKinds",
                 R"({"format": "courbix-document", "version": 1e300, "objects": [{"kind": "?"}, {"kind": "equation", "text": ""}]})"},
        FileCase{"ViewAsJsonNumbers",
                 Envelope(R"("view": {"xMin": -0.0, "xMax": 1e308, "yMin": 5e-324, "yMax": 0.30000000000000004, "tStep": 1e-310})")},
        FileCase{"ViewTextsOfEveryShape",
                 Envelope(R"("view": {"xMin": "-0", "xMax": "1.", "yMin": ".5", "yMax": "1e-4950", "tStart": "1E+3",
                                      "tEnd": "0.1000000000000000000000000000001", "tStep": "1e-6000", "xGraduation": "4.9e-324"})")}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
