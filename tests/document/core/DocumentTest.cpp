// The document model: the texts of one kind in document order, where the
// n-th object of a kind stands among all objects, and one notification per
// change, none for a Set that changes nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/Document.h"

namespace {

using document::Document;
using document::Model;
using document::Object;
using document::ObjectKind;

// Sets only the kind and the texts and leaves the other fields at their defaults. The number of
// texts is not checked against the kind, so a test can also build a pair that lacks its second
// text.
Object WithTexts(ObjectKind kind, std::vector<std::string> texts)
{
    Object object;
    object.kind = kind;
    object.texts = std::move(texts);
    return object;
}

Object Equation(std::string text) { return WithTexts(ObjectKind::Equation, {std::move(text)}); }

Object Pair(std::string x, std::string y) { return WithTexts(ObjectKind::ParametricPair, {std::move(x), std::move(y)}); }

// Equations and pairs interleaved, as a student enters them.
Document Mixed()
{
    Document document;
    // The order matters: pairs stand at positions 0 and 3, equations at 1, 2 and 4. The expected
    // lists, positions and the size 5 in the tests below all follow from it.
    document.objects = {Pair("COS(T)", "SIN(T)"), Equation("X^2"), Equation("X"), Pair("T", "T^2"), Equation("-X")};
    return document;
}

using Texts = std::vector<std::string>;

TEST(TextsOf, GivesOneKindInDocumentOrder)
{
    const Document document = Mixed();
    EXPECT_EQ(document::TextsOf(document, ObjectKind::Equation), (Texts{"X^2", "X", "-X"}));
    // The last argument picks which text of each object is taken: 0 gives the x texts, 1 the y
    // texts. Left out, as for the equations above, it gives the first.
    EXPECT_EQ(document::TextsOf(document, ObjectKind::ParametricPair, 0), (Texts{"COS(T)", "T"}));
    EXPECT_EQ(document::TextsOf(document, ObjectKind::ParametricPair, 1), (Texts{"SIN(T)", "T^2"}));
    EXPECT_TRUE(document::TextsOf(Document(), ObjectKind::Equation).empty());
}

TEST(TextsOf, GivesAnEmptyTextWhereAnObjectLacksIt)
{
    Document document;
    document.objects = {WithTexts(ObjectKind::ParametricPair, {"T"}), Equation("X")};
    // The short pair still yields an entry, so the n-th text keeps belonging to the n-th object of
    // its kind.
    EXPECT_EQ(document::TextsOf(document, ObjectKind::ParametricPair, 1), (Texts{""}));
    EXPECT_EQ(document::TextsOf(document, ObjectKind::Equation, 1), (Texts{""}));
}

TEST(PositionOf, FindsTheNthObjectOfAKindAmongAll)
{
    const Document document = Mixed();
    struct Case {
        ObjectKind kind;
        std::size_t index;
        std::optional<std::size_t> position;
    };
    // For example, equation 2 is "-X", the third equation, which stands at position 4 behind two
    // pairs and two equations. An index equal to the number of objects of that kind gives no
    // position.
    const Case cases[] = {
        {ObjectKind::Equation, 0, 1},
        {ObjectKind::Equation, 1, 2},
        {ObjectKind::Equation, 2, 4},
        {ObjectKind::Equation, 3, std::nullopt},
        {ObjectKind::ParametricPair, 0, 0},
        {ObjectKind::ParametricPair, 1, 3},
        {ObjectKind::ParametricPair, 2, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(document::PositionOf(document, c.kind, c.index), c.position)
            << "kind " << static_cast<int>(c.kind) << ", index " << c.index;
    EXPECT_EQ(document::PositionOf(Document(), ObjectKind::Equation, 0), std::nullopt);
}

TEST(Model, TellsEveryListenerOncePerChangeInTheirOrder)
{
    Model model;
    std::vector<int> heard;
    model.Subscribe([&] { heard.push_back(1); });
    model.Subscribe([&] { heard.push_back(2); });

    model.Set(Mixed());
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
    EXPECT_EQ(model.Current(), Mixed());
    EXPECT_EQ(model.Revision(), 1u);

    // The same document again is no change.
    model.Set(Mixed());
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_EQ(model.Revision(), 1u);

    // A change anywhere is one, even one the lists do not show.
    Document hidden = Mixed();
    hidden.objects[2].visible = false;
    model.Set(hidden);
    // Copied from the hidden document, so the two differ in the view's unknown text alone and the
    // comparison has to include it.
    Document annotated = hidden;
    annotated.view.unknown = R"({"zoomHistory":[]})";
    model.Set(annotated);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1, 2, 1, 2}));
    EXPECT_EQ(model.Revision(), 3u);
}

TEST(Model, ListenersSeeTheNewDocument)
{
    Model model;
    std::vector<std::size_t> sizes;
    // Reading the model inside the callback checks the order within Set: if listeners were told
    // before the document was stored, the sizes would be 0 and 5.
    model.Subscribe([&] { sizes.push_back(model.Current().objects.size()); });
    model.Set(Mixed());
    model.Set(Document());
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 0}));
}

TEST(Model, ForgetsAListenerThatLeaves)
{
    Model model;
    int first = 0;
    int second = 0;
    const int firstId = model.Subscribe([&] { ++first; });
    model.Subscribe([&] { ++second; });
    model.Unsubscribe(firstId);
    model.Set(Mixed());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(Model, ListenersMayComeAndLeaveWhileBeingTold)
{
    Model model;
    int late = 0;
    int leaving = 0;
    // Captured by reference, because the first listener is subscribed before this id exists; it
    // holds the real id by the first Set.
    int leavingId = -1;
    bool subscribed = false;
    model.Subscribe([&] {
        if (!subscribed)
            model.Subscribe([&] { ++late; });
        subscribed = true;
        // Runs on both Sets, so the second call passes an id that has already been removed and
        // must do no harm.
        model.Unsubscribe(leavingId);
    });
    leavingId = model.Subscribe([&] { ++leaving; });

    // Told from the list as it was when the change came.
    model.Set(Mixed());
    // The late listener joined during this round and waits for the next. The leaving one is still
    // told, though it was removed before its turn.
    EXPECT_EQ(late, 0);
    EXPECT_EQ(leaving, 1);

    model.Set(Document());
    EXPECT_EQ(late, 1);
    EXPECT_EQ(leaving, 1);
}

} // namespace
