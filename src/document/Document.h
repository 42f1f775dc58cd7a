#pragma once
// The student's work as one document: the curves in the order they were
// entered, each with how it is shown, and the view they are drawn in. The
// lists, the graph, the files and the recovery all read and write this one
// description, so a new kind of curve is one more ObjectKind, not a new path
// through the program. Qt-free.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace document {

enum class ObjectKind {
    Equation,        // y = f(x): texts {f}
    ParametricPair,  // x = f(t), y = g(t): texts {f, g}
    Parameter,       // a name every expression reads: texts {name}, its value in `slider`
};

// A parameter's value and the slider that moves it. The value is the
// student's own, exact; the slider goes from minimum to maximum by step.
struct Slider {
    long double value = 1.0L;
    long double minimum = -5.0L;
    long double maximum = 5.0L;
    long double step = 0.1L;

    bool operator==(const Slider&) const = default;
};

// How many texts an object of that kind holds.
std::size_t TextCount(ObjectKind kind);

struct Object {
    ObjectKind kind = ObjectKind::Equation;
    // UTF-8, as the lists keep them (normalised when they were entered).
    std::vector<std::string> texts;
    // 0xBBGGRR; none: the colour cycle by the object's position among the
    // objects of its kind, as the lists have always coloured them.
    std::optional<std::uint32_t> colour;
    bool visible = true;
    int lineWidth = 1;  // pixels, 1 to 3
    Slider slider;      // a parameter's; the other kinds leave it as it is
    // Members of the object in the file that this program does not know: a
    // JSON object's text ("" when none), written back as they were read.
    std::string unknown;

    bool operator==(const Object&) const = default;
};

// The view and the parameter range, as the settings panel holds them.
struct View {
    long double xMin = -10.0L;
    long double xMax = 10.0L;
    long double yMin = -10.0L;
    long double yMax = 10.0L;
    double xGraduation = 1.0;
    double yGraduation = 1.0;
    long double tStart = 0.0L;
    long double tEnd = 0.0L;
    long double tStep = 0.0L;
    std::string unknown;

    bool operator==(const View&) const = default;
};

enum class AngleUnit { Radians = 0, Degrees = 1, Grades = 2 };

// The choices of the "Affichage" menu that change the picture.
struct Display {
    bool grid = false;           // "Quadrillage"
    bool numberedTicks = false;  // "Graduations numérotées"
    std::string unknown;

    bool operator==(const Display&) const = default;
};

struct Document {
    std::vector<Object> objects;
    View view;
    AngleUnit angleUnit = AngleUnit::Radians;
    Display display;
    std::string unknown;  // top-level members this program does not know

    bool operator==(const Document&) const = default;
};

// The texts of the objects of one kind, in document order: for equations
// the one text of each, for pairs the first (index 0) or second (1) text.
std::vector<std::string> TextsOf(const Document& document, ObjectKind kind, std::size_t text = 0);

// The position of the index-th object of `kind` among all objects, or none.
std::optional<std::size_t> PositionOf(const Document& document, ObjectKind kind, std::size_t index);

// The one place the document lives while the program runs. Every change
// comes through Set, and everyone who shows or keeps the document hears of it
// through one notification, once per change.
class Model {
public:
    const Document& Current() const { return document_; }

    // Replaces the document; the listeners are told when it differs.
    void Set(Document document);

    // A listener is called after every change, in the order they subscribed.
    int Subscribe(std::function<void()> listener);
    void Unsubscribe(int id);

    // Counts changes, so that a copy written at revision r is known current.
    std::uint64_t Revision() const { return revision_; }

private:
    Document document_;
    std::uint64_t revision_ = 0;
    int nextId_ = 0;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
};

} // namespace document
