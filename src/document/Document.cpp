/*
 * Finds a document's objects by kind, and keeps the current document in a Model that stores and
 * counts a change before calling its listeners, so they read the new state.
 */
#include "document/Document.h"

#include <utility>

namespace document {

std::size_t TextCount(ObjectKind kind) { return kind == ObjectKind::ParametricPair ? 2 : 1; }  // a parameter: its name

std::vector<std::string> TextsOf(const Document& document, ObjectKind kind, std::size_t text)
{
    std::vector<std::string> texts;
    // A missing text yields an empty one, so entry i still belongs to the object at
    // PositionOf(document, kind, i).
    for (const Object& object : document.objects)
        if (object.kind == kind)
            texts.push_back(text < object.texts.size() ? object.texts[text] : std::string());
    return texts;
}

std::optional<std::size_t> PositionOf(const Document& document, ObjectKind kind, std::size_t index)
{
    std::size_t seen = 0;
    // Only matches advance seen: with Equation, ParametricPair, Equation, index 1 of Equation
    // gives 2.
    for (std::size_t i = 0; i < document.objects.size(); ++i)
        if (document.objects[i].kind == kind && seen++ == index)
            return i;
    return std::nullopt;
}

void Model::Set(Document document)
{
    if (document == document_)
        return;
    document_ = std::move(document);
    ++revision_;
    // A listener may subscribe or leave while being told: the list is copied.
    const auto listeners = listeners_;
    // A listener removed during this round is still called from the copy; one added waits for the
    // next change.
    for (const auto& [id, listener] : listeners)
        listener();
}

int Model::Subscribe(std::function<void()> listener)
{
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void Model::Unsubscribe(int id)
{
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

} // namespace document
