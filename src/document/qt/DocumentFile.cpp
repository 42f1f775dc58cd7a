#include "document/qt/DocumentFile.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLatin1String>
#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <locale.h>
#include <stdlib.h>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>

namespace document {

namespace {

// A number of the view written by hand with more digits than this is no
// value a person means, and the C reader's time grows with the digits.
constexpr std::size_t kLongestNumberText = 1000;
// A text of the file quoted in a message is cut to this many characters.
constexpr qsizetype kLongestQuote = 40;

// Why the file is refused, from deep in the reading up to ReadDocument.
struct Refusal {
    QString message;
};

[[noreturn]] void Refuse(const QString& reason)
{
    throw Refusal{QStringLiteral("Ce document Courbix n'est pas valide : ") + reason + QLatin1Char('.')};
}

QString Quoted(const QString& text)
{
    const QString shown = text.size() > kLongestQuote ? text.left(kLongestQuote) + QChar(0x2026) : text;
    return QStringLiteral("« ") + shown + QStringLiteral(" »");
}

// A count as a French reader writes it: 100 000.
QString Count(qint64 count) { return QLocale(QLocale::French).toString(count); }

// How a message names a member: "view.xMin", "objects[2].colour".
QString Member(const QString& parent, const char* name) { return parent + QLatin1Char('.') + QLatin1String(name); }

// --- Byte order marks -------------------------------------------------------

// Qt's JSON reader drops a byte order mark (U+FEFF) at the start of a text
// it keeps as UTF-8 but keeps one written \ufeff, and its writer writes them
// all as UTF-8: a name or a text that starts with one would not come back as
// it was saved. At the start of a name or a text they mean nothing: they go.
constexpr char16_t kByteOrderMark = 0xFEFF;

QString WithoutLeadingMarks(const QString& text)
{
    qsizetype marks = 0;
    while (marks < text.size() && text[marks] == QChar(kByteOrderMark))
        ++marks;
    return marks == 0 ? text : text.mid(marks);
}

// The members of `json` under their names without the marks.
QJsonObject WithoutLeadingMarks(const QJsonObject& json)
{
    QJsonObject members;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member)
        members.insert(WithoutLeadingMarks(member.key()), member.value());
    return members;
}

// The same for every name and text of compact JSON as Qt writes it: the
// marks right after the quote that opens a name or a text go.
QByteArray WithoutLeadingMarks(const QByteArray& json)
{
    static const QByteArray mark = QByteArrayLiteral("\xEF\xBB\xBF");
    QByteArray kept;
    kept.reserve(json.size());
    bool inText = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const char c = json[i];
        kept.append(c);
        if (inText) {
            if (c == '\\' && i + 1 < json.size())
                kept.append(json[++i]);
            else if (c == '"')
                inText = false;
        } else if (c == '"') {
            inText = true;
            while (QByteArrayView(json).sliced(i + 1).startsWith(mark))
                i += mark.size();
        }
    }
    return kept;
}

// --- The names of the file ----------------------------------------------

struct KindName {
    ObjectKind kind;
    const char* name;
    std::array<const char*, 2> textKeys;  // TextCount(kind) of them
};

constexpr KindName kKindNames[] = {
    {ObjectKind::Equation, "equation", {"text", nullptr}},
    {ObjectKind::ParametricPair, "parametric", {"x", "y"}},
    {ObjectKind::Parameter, "parameter", {"name", nullptr}},
};

// A parameter's slider, written like the view's numbers.
struct SliderMember {
    const char* name;
    long double Slider::*member;
};

constexpr SliderMember kSliderMembers[] = {
    {"value", &Slider::value},
    {"minimum", &Slider::minimum},
    {"maximum", &Slider::maximum},
    {"step", &Slider::step},
};

// The version a document needs: the first one, unless it holds what only
// the second knows (parameters), so that the previous version of the
// program still opens every document it can show whole.
int VersionNeeded(const Document& document)
{
    for (const Object& object : document.objects)
        if (object.kind == ObjectKind::Parameter)
            return 2;
    return 1;
}

const KindName& NameOf(ObjectKind kind)
{
    for (const KindName& name : kKindNames)
        if (name.kind == kind)
            return name;
    return kKindNames[0];
}

// Which text of an object of that kind the member holds; TextCount(kind) when none.
std::size_t TextIndex(const KindName& kind, const QString& key)
{
    const std::size_t count = TextCount(kind.kind);
    for (std::size_t t = 0; t < count; ++t)
        if (key == QLatin1String(kind.textKeys[t]))
            return t;
    return count;
}

constexpr std::pair<AngleUnit, const char*> kAngleUnitNames[] = {
    {AngleUnit::Radians, "radians"},
    {AngleUnit::Degrees, "degrees"},
    {AngleUnit::Grades, "grades"},
};

struct LongDoubleMember {
    const char* name;
    long double View::*member;
};

constexpr LongDoubleMember kLongDoubleMembers[] = {
    {"xMin", &View::xMin},     {"xMax", &View::xMax},  {"yMin", &View::yMin},  {"yMax", &View::yMax},
    {"tStart", &View::tStart}, {"tEnd", &View::tEnd}, {"tStep", &View::tStep},
};

struct DoubleMember {
    const char* name;
    double View::*member;
};

constexpr DoubleMember kDoubleMembers[] = {
    {"xGraduation", &View::xGraduation},
    {"yGraduation", &View::yGraduation},
};

struct FlagMember {
    const char* name;
    bool Display::*member;
};

constexpr FlagMember kFlagMembers[] = {
    {"grid", &Display::grid},
    {"numberedTicks", &Display::numberedTicks},
};

// --- Numbers as C-locale decimal texts ------------------------------------

// The shortest decimal text that reads back as the same value.
template <typename Number>
QString NumberText(Number value)
{
    char buffer[64];  // the longest, a long double's, takes 28
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? QString::fromLatin1(buffer, end - buffer) : QString();
}

locale_t CLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

enum class NumberReading { Read, NotANumber, NotFinite, TooLong };

// Reads the whole of `text` as a number in the C format: digits, an
// optional point and exponent, nothing before or after.
template <typename Number>
NumberReading NumberFromText(const std::string& text, Number& value)
{
    if (text.size() > kLongestNumberText)
        return NumberReading::TooLong;
    const char* first = text.c_str();
    const char* last = first + text.size();
    Number read = 0;
    const auto [end, error] = std::from_chars(first, last, read);
    if (end != last || (error != std::errc() && error != std::errc::result_out_of_range))
        return NumberReading::NotANumber;
    if (error == std::errc::result_out_of_range) {
        // from_chars gives up below the smallest normal number, yet those
        // denormals are values the view can hold and that the writer writes.
        // The C library's reader, told the "C" locale, rounds them exactly
        // (and says infinity for a value too large).
        if constexpr (std::is_same_v<Number, long double>)
            read = strtold_l(first, nullptr, CLocale());
        else
            read = strtod_l(first, nullptr, CLocale());
    }
    if (!std::isfinite(read))
        return NumberReading::NotFinite;
    value = read;
    return NumberReading::Read;
}

template <typename Number>
Number ReadNumber(const QJsonValue& value, const QString& path)
{
    if (value.isDouble()) {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            Refuse(Quoted(path) + QStringLiteral(" n'est pas un nombre fini"));
        if constexpr (std::is_same_v<Number, long double>) {
            // Written by hand: long double holds every integer Qt keeps whole,
            // and any other number means the decimal a person wrote (0.1 is
            // the long double nearest 1/10, not the double), which is the
            // shortest text of the double the JSON reader made of it.
            const qint64 whole = value.toInteger();
            if (number != 0 && static_cast<double>(whole) == number)
                return static_cast<long double>(whole);
            long double precise = number;
            NumberFromText(NumberText(number).toStdString(), precise);
            return precise;
        } else {
            return number;
        }
    }
    if (!value.isString())
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un nombre"));
    Number number = 0;
    switch (NumberFromText(value.toString().toStdString(), number)) {
    case NumberReading::Read:
        return number;
    case NumberReading::NotANumber:
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un nombre : ") + Quoted(value.toString())
               + QStringLiteral(" (un nombre s'écrit avec un point, comme -0.25 ou 3e-7)"));
    case NumberReading::NotFinite:
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un nombre fini"));
    case NumberReading::TooLong:
        Refuse(Quoted(path) + QStringLiteral(" est un nombre écrit avec trop de chiffres"));
    }
    return number;
}

// --- Other members --------------------------------------------------------

bool ReadFlag(const QJsonValue& value, const QString& path)
{
    if (!value.isBool())
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un booléen (true ou false)"));
    return value.toBool();
}

QJsonObject ReadObjectMember(const QJsonValue& value, const QString& path)
{
    if (!value.isObject())
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un objet JSON"));
    return WithoutLeadingMarks(value.toObject());
}

QString ReadString(const QJsonValue& value, const QString& path)
{
    if (!value.isString())
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un texte"));
    return value.toString();
}

std::string ReadText(const QJsonValue& value, const QString& path)
{
    const QString text = WithoutLeadingMarks(ReadString(value, path));
    if (text.size() > kLongestText)
        Refuse(Quoted(path) + QStringLiteral(" est trop long (plus de %1 caractères)").arg(Count(kLongestText)));
    return text.toStdString();
}

int ReadLineWidth(const QJsonValue& value, const QString& path)
{
    if (!value.isDouble())
        Refuse(Quoted(path) + QStringLiteral(" n'est pas un nombre"));
    const double width = value.toDouble();
    if (width != 1 && width != 2 && width != 3)
        Refuse(Quoted(path) + QStringLiteral(" vaut ") + NumberText(width)
               + QStringLiteral(" : l'épaisseur d'un trait est un entier de 1 à 3"));
    return static_cast<int>(width);
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

// "#RRGGBB" (either case) to the model's 0xBBGGRR.
std::uint32_t ReadColour(const QJsonValue& value, const QString& path)
{
    const QString text = ReadString(value, path);
    std::uint32_t rgb = 0;
    bool wellFormed = text.size() == 7 && text[0] == QLatin1Char('#');
    for (qsizetype i = 1; wellFormed && i < 7; ++i) {
        const int digit = HexDigit(text[i]);
        wellFormed = digit >= 0;
        rgb = rgb << 4 | static_cast<std::uint32_t>(digit);
    }
    if (!wellFormed)
        Refuse(Quoted(path) + QStringLiteral(" vaut ") + Quoted(text)
               + QStringLiteral(" : une couleur s'écrit #RRVVBB, six chiffres hexadécimaux"));
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

QString ColourText(std::uint32_t bgr)
{
    const std::uint32_t rgb = (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
    return QLatin1Char('#') + QStringLiteral("%1").arg(rgb, 6, 16, QLatin1Char('0')).toUpper();
}

// --- Members this version does not know -----------------------------------

// The compact text of an object holding just those members, as it reads
// back: without the marks, then read again so that the names that lost one
// are in their order and once each. What Qt writes of that reads back as
// the very same text, so a file written from the document gives it back.
std::string UnknownText(const QJsonObject& members)
{
    if (members.isEmpty())
        return {};
    const QByteArray text = WithoutLeadingMarks(QJsonDocument(members).toJson(QJsonDocument::Compact));
    const QJsonDocument again = QJsonDocument::fromJson(text);
    return (again.isObject() ? again.toJson(QJsonDocument::Compact) : text).toStdString();
}

// The members kept in `unknown`; none when it holds no JSON object.
QJsonObject UnknownMembers(const std::string& unknown)
{
    if (unknown.empty())
        return {};
    return QJsonDocument::fromJson(QByteArray::fromStdString(unknown)).object();
}

// --- Reading --------------------------------------------------------------

View ReadView(const QJsonValue& value)
{
    const QString path = QStringLiteral("view");
    const QJsonObject json = ReadObjectMember(value, path);
    View view;
    QJsonObject unknown;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        bool known = false;
        for (const LongDoubleMember& number : kLongDoubleMembers)
            if (member.key() == QLatin1String(number.name)) {
                view.*number.member = ReadNumber<long double>(member.value(), Member(path, number.name));
                known = true;
            }
        for (const DoubleMember& number : kDoubleMembers)
            if (member.key() == QLatin1String(number.name)) {
                view.*number.member = ReadNumber<double>(member.value(), Member(path, number.name));
                known = true;
            }
        if (!known)
            unknown.insert(member.key(), member.value());
    }
    view.unknown = UnknownText(unknown);
    return view;
}

Display ReadDisplay(const QJsonValue& value)
{
    const QString path = QStringLiteral("display");
    const QJsonObject json = ReadObjectMember(value, path);
    Display display;
    QJsonObject unknown;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        bool known = false;
        for (const FlagMember& flag : kFlagMembers)
            if (member.key() == QLatin1String(flag.name)) {
                display.*flag.member = ReadFlag(member.value(), Member(path, flag.name));
                known = true;
            }
        if (!known)
            unknown.insert(member.key(), member.value());
    }
    display.unknown = UnknownText(unknown);
    return display;
}

AngleUnit ReadAngleUnit(const QJsonValue& value)
{
    const QString path = QStringLiteral("angleUnit");
    const QString name = ReadString(value, path);
    for (const auto& [unit, unitName] : kAngleUnitNames)
        if (name == QLatin1String(unitName))
            return unit;
    Refuse(Quoted(path) + QStringLiteral(" vaut ") + Quoted(name)
           + QStringLiteral(", qui n'est pas une unité d'angle (radians, degrees ou grades)"));
}

// None: an object of a kind that a later version added, left out.
std::optional<Object> ReadObject(const QJsonValue& value, qsizetype index, bool newerVersion)
{
    const QString path = QStringLiteral("objects[%1]").arg(index);
    const QJsonObject json = ReadObjectMember(value, path);
    const QJsonValue kindValue = json.value(QLatin1String("kind"));
    if (kindValue.isUndefined())
        Refuse(Quoted(Member(path, "kind")) + QStringLiteral(" manque"));
    const QString kindText = ReadString(kindValue, Member(path, "kind"));
    const KindName* kind = nullptr;
    for (const KindName& name : kKindNames)
        if (kindText == QLatin1String(name.name))
            kind = &name;
    if (!kind) {
        if (newerVersion)
            return std::nullopt;
        Refuse(Quoted(Member(path, "kind")) + QStringLiteral(" vaut ") + Quoted(kindText)
               + QStringLiteral(", qui n'est pas une sorte d'objet connue (equation, parametric ou parameter)"));
    }

    Object object;
    object.kind = kind->kind;
    const std::size_t textCount = TextCount(kind->kind);
    object.texts.resize(textCount);
    for (std::size_t t = 0; t < textCount; ++t)
        if (!json.contains(QLatin1String(kind->textKeys[t])))
            Refuse(Quoted(Member(path, kind->textKeys[t])) + QStringLiteral(" manque"));

    QJsonObject unknown;
    for (auto member = json.constBegin(); member != json.constEnd(); ++member) {
        const QString& key = member.key();
        if (key == QLatin1String("kind"))
            continue;
        if (object.kind == ObjectKind::Parameter) {
            const auto number = std::find_if(std::begin(kSliderMembers), std::end(kSliderMembers),
                                             [&key](const SliderMember& m) { return key == QLatin1String(m.name); });
            if (number != std::end(kSliderMembers)) {
                object.slider.*number->member = ReadNumber<long double>(member.value(), Member(path, number->name));
                continue;
            }
        }
        if (key == QLatin1String("visible"))
            object.visible = ReadFlag(member.value(), Member(path, "visible"));
        else if (key == QLatin1String("lineWidth"))
            object.lineWidth = ReadLineWidth(member.value(), Member(path, "lineWidth"));
        else if (key == QLatin1String("colour"))
            object.colour = ReadColour(member.value(), Member(path, "colour"));
        else if (const std::size_t t = TextIndex(*kind, key); t < textCount)
            object.texts[t] = ReadText(member.value(), Member(path, kind->textKeys[t]));
        else
            unknown.insert(key, member.value());
    }
    object.unknown = UnknownText(unknown);
    return object;
}

std::vector<Object> ReadObjects(const QJsonValue& value, bool newerVersion)
{
    if (!value.isArray())
        Refuse(Quoted(QStringLiteral("objects")) + QStringLiteral(" n'est pas une liste"));
    const QJsonArray array = value.toArray();
    if (array.size() > kMostObjects)
        Refuse(QStringLiteral("il a trop d'objets (%1, plus de %2)").arg(Count(array.size()), Count(kMostObjects)));
    std::vector<Object> objects;
    objects.reserve(static_cast<std::size_t>(array.size()));
    for (qsizetype i = 0; i < array.size(); ++i)
        if (std::optional<Object> object = ReadObject(array.at(i), i, newerVersion))
            objects.push_back(std::move(*object));
    return objects;
}

Document ReadContents(const QJsonObject& root, bool newerVersion)
{
    Document document;
    QJsonObject unknown;
    for (auto member = root.constBegin(); member != root.constEnd(); ++member) {
        const QString& key = member.key();
        if (key == QLatin1String("format") || key == QLatin1String("version"))
            continue;
        if (key == QLatin1String("angleUnit"))
            document.angleUnit = ReadAngleUnit(member.value());
        else if (key == QLatin1String("display"))
            document.display = ReadDisplay(member.value());
        else if (key == QLatin1String("view"))
            document.view = ReadView(member.value());
        else if (key == QLatin1String("objects"))
            document.objects = ReadObjects(member.value(), newerVersion);
        else
            unknown.insert(key, member.value());
    }
    document.unknown = UnknownText(unknown);
    return document;
}

// --- Broken JSON ----------------------------------------------------------

const QString kNotADocument = QStringLiteral("Ce fichier n'est pas un document Courbix : ");

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

qsizetype ByteOrderMarkSize(const QByteArray& bytes) { return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0; }

bool IsBlank(const QByteArray& bytes)
{
    for (qsizetype i = ByteOrderMarkSize(bytes); i < bytes.size(); ++i)
        if (!IsJsonSpace(bytes[i]))
            return false;
    return true;
}

bool StartsValue(char c)
{
    return c == '"' || c == '{' || c == '[' || c == '-' || (c >= '0' && c <= '9') || c == 't' || c == 'f'
           || c == 'n';
}

// Where the JSON broke; the size of the file when it stops short.
qsizetype FaultPosition(const QByteArray& bytes, const QJsonParseError& error)
{
    switch (error.error) {
    case QJsonParseError::GarbageAtEnd:
    case QJsonParseError::IllegalEscapeSequence:
    case QJsonParseError::IllegalUTF8String:
    case QJsonParseError::IllegalNumber:
        // Qt points at the offending byte itself.
        return std::min<qsizetype>(error.offset, bytes.size());
    case QJsonParseError::TerminationByNumber:
    case QJsonParseError::UnterminatedString:
        return bytes.size();
    default:
        break;
    }
    // Otherwise Qt gives the offset past the token it could not use and the
    // spaces after it, which is the size also when no token was left.
    if (error.offset >= bytes.size()) {
        // A character added after the end tells them apart: Qt reads it only
        // when it found no token.
        QJsonParseError again;
        QJsonDocument::fromJson(bytes + '\x01', &again);
        if (again.offset != error.offset)
            return bytes.size();
    }
    qsizetype at = std::min<qsizetype>(error.offset, bytes.size()) - 1;
    while (at > 0 && IsJsonSpace(bytes[at]))
        --at;
    return std::max<qsizetype>(at, 0);
}

QString FaultPhrase(const QByteArray& bytes, qsizetype at, QJsonParseError::ParseError error)
{
    const char here = bytes[at];
    char before = 0;
    for (qsizetype i = at - 1; i >= 0 && !before; --i)
        if (!IsJsonSpace(bytes[i]))
            before = bytes[i];
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        // Qt says so of anything where a member or the end was awaited.
        if (before == '{' || before == ',')
            return QStringLiteral("nom de membre entre guillemets attendu");
        if (here == '"')
            return QStringLiteral("virgule manquante");
        return QStringLiteral("« , » ou « } » attendu");
    case QJsonParseError::UnterminatedArray:
        if (StartsValue(here))
            return QStringLiteral("virgule manquante");
        return QStringLiteral("« , » ou « ] » attendu");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("« : » manquant après le nom du membre");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("virgule manquante");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("valeur non reconnue");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("nombre inachevé");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("nombre mal écrit");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("séquence d'échappement non valide");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("caractère UTF-8 non valide");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("texte entre guillemets non terminé");
    case QJsonParseError::MissingObject:
        return QStringLiteral("valeur attendue après la virgule");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("imbrication trop profonde");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("document trop grand");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("texte en trop après la fin du document");
    default:
        return QStringLiteral("erreur inconnue");
    }
}

QString SyntaxError(const QByteArray& bytes, const QJsonParseError& error)
{
    const qsizetype at = FaultPosition(bytes, error);
    if (at >= bytes.size())
        return kNotADocument + QStringLiteral("le texte JSON s'arrête avant sa fin (fichier tronqué ?).");
    int line = 1;
    qsizetype lineStart = ByteOrderMarkSize(bytes);
    for (qsizetype i = lineStart; i < at; ++i)
        if (bytes[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    // Characters, not bytes: a UTF-8 continuation byte adds none.
    int column = 1;
    for (qsizetype i = lineStart; i < at; ++i)
        if ((static_cast<unsigned char>(bytes[i]) & 0xC0) != 0x80)
            ++column;
    return kNotADocument + QStringLiteral("erreur de syntaxe JSON ligne %1, colonne %2 (").arg(line).arg(column)
           + FaultPhrase(bytes, at, error.error) + QStringLiteral(").");
}

// --- Writing --------------------------------------------------------------

QJsonObject ObjectJson(const Object& object)
{
    QJsonObject json = UnknownMembers(object.unknown);
    const KindName& kind = NameOf(object.kind);
    json.insert(QLatin1String("kind"), QLatin1String(kind.name));
    for (std::size_t t = 0; t < TextCount(object.kind); ++t)
        json.insert(QLatin1String(kind.textKeys[t]),
                    t < object.texts.size() ? QString::fromStdString(object.texts[t]) : QString());
    json.insert(QLatin1String("visible"), object.visible);
    json.insert(QLatin1String("lineWidth"), object.lineWidth);
    if (object.kind == ObjectKind::Parameter)
        for (const SliderMember& number : kSliderMembers)
            json.insert(QLatin1String(number.name), NumberText(object.slider.*number.member));
    if (object.colour)
        json.insert(QLatin1String("colour"), ColourText(*object.colour));
    else
        json.remove(QLatin1String("colour"));
    return json;
}

QJsonObject ViewJson(const View& view)
{
    QJsonObject json = UnknownMembers(view.unknown);
    for (const LongDoubleMember& number : kLongDoubleMembers)
        json.insert(QLatin1String(number.name), NumberText(view.*number.member));
    for (const DoubleMember& number : kDoubleMembers)
        json.insert(QLatin1String(number.name), NumberText(view.*number.member));
    return json;
}

QJsonObject DisplayJson(const Display& display)
{
    QJsonObject json = UnknownMembers(display.unknown);
    for (const FlagMember& flag : kFlagMembers)
        json.insert(QLatin1String(flag.name), display.*flag.member);
    return json;
}

QString AngleUnitText(AngleUnit unit)
{
    for (const auto& [known, name] : kAngleUnitNames)
        if (known == unit)
            return QLatin1String(name);
    return QLatin1String(kAngleUnitNames[0].second);
}

} // namespace

QByteArray WriteDocument(const Document& document)
{
    QJsonObject root = UnknownMembers(document.unknown);
    root.insert(QLatin1String("format"), QLatin1String(kFormatName));
    root.insert(QLatin1String("version"), VersionNeeded(document));
    root.insert(QLatin1String("angleUnit"), AngleUnitText(document.angleUnit));
    root.insert(QLatin1String("display"), DisplayJson(document.display));
    root.insert(QLatin1String("view"), ViewJson(document.view));
    QJsonArray objects;
    for (const Object& object : document.objects)
        objects.append(ObjectJson(object));
    root.insert(QLatin1String("objects"), objects);
    QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (!bytes.endsWith('\n'))
        bytes.append('\n');
    return bytes;
}

ReadOutcome ReadDocument(const QByteArray& bytes)
{
    ReadOutcome outcome;
    if (bytes.size() > kLargestDocumentBytes) {
        outcome.error = QStringLiteral("Ce fichier est trop volumineux pour être un document Courbix (plus de %1 Mo).")
                            .arg(kLargestDocumentBytes / (1024 * 1024));
        return outcome;
    }
    if (IsBlank(bytes)) {
        outcome.error = QStringLiteral("Ce fichier est vide.");
        return outcome;
    }
    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        outcome.error = SyntaxError(bytes, parseError);
        return outcome;
    }
    if (!json.isObject()) {
        outcome.error = kNotADocument + QStringLiteral("il ne contient pas un objet JSON.");
        return outcome;
    }
    const QJsonObject root = json.object();
    if (root.value(QLatin1String("format")).toString() != QLatin1String(kFormatName)) {
        outcome.error = kNotADocument + QStringLiteral("son membre « format » ne vaut pas « %1 ».").arg(QLatin1String(kFormatName));
        return outcome;
    }
    const QJsonValue versionValue = root.value(QLatin1String("version"));
    const double version = versionValue.toDouble(-1);
    if (!versionValue.isDouble() || !std::isfinite(version) || version != std::floor(version)) {
        outcome.error = QStringLiteral("Ce document Courbix n'a pas de numéro de version valide (membre « version »).");
        return outcome;
    }
    if (version < 1) {
        outcome.error = QStringLiteral("Ce document Courbix porte le numéro de version %1, qu'aucune version de Courbix n'écrit.")
                            .arg(NumberText(version));
        return outcome;
    }
    outcome.newerVersion = version > kFormatVersion;
    try {
        outcome.document = ReadContents(WithoutLeadingMarks(root), outcome.newerVersion);
    } catch (const Refusal& refusal) {
        outcome.error = refusal.message;
        if (outcome.newerVersion)
            outcome.error += QStringLiteral(" Il vient d'une version plus récente de Courbix.");
    }
    return outcome;
}

} // namespace document
