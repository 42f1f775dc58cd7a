/*
 * Keeps a group of parsers in step with one angle unit and one set of named parameters. Parsers
 * are bound to the address of each parameter's slot, so a new value reaches them without binding
 * again. FollowsAngleUnit and ReadsParameters list their parsers when built and take them off when
 * destroyed. Changing a value does not call the listeners; TellParameterReaders does that as a
 * separate step.
 */
#include "platform/AngleUnitParsers.h"

#include <algorithm>

#include "engine/Parser.h"

namespace {

std::string UpperCase(std::string name)
{
    // Only ASCII letters change; the bytes of an accented UTF-8 letter stay as they are.
    for (char& c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

void Unlist(std::vector<TMathParser*>& listed, const std::vector<TMathParser*>& parsers)
{
    for (TMathParser* parser : parsers)
        listed.erase(std::remove(listed.begin(), listed.end(), parser), listed.end());
}

}  // namespace

void BindConstants(TMathParser& parser)
{
    parser.BindVariable("PI", &kExpressionPi);
    parser.BindVariable("E", &kExpressionE);
}

void AngleUnitParsers::SetUnit(std::uint16_t angles) const
{
    for (TMathParser* parser : parsers_)
        parser->Angles = angles;
}

std::vector<ParameterSettings> AngleUnitParsers::Parameters() const
{
    std::vector<ParameterSettings> parameters;
    parameters.reserve(parameters_.size());
    for (const Declared& declared : parameters_) {
        parameters.push_back(declared.settings);
        // The slot holds the current value: SetParameterValue writes there and leaves the settings
        // untouched.
        parameters.back().value = *declared.slot;
    }
    return parameters;
}

// The address returned is kept in parameters_ and bound into parsers, so growing slots_ must not
// move its elements. A name dropped and declared again finds its old slot.
long double* AngleUnitParsers::SlotFor(const std::string& name)
{
    const std::string upper = UpperCase(name);
    for (auto& [slotName, value] : slots_)
        if (slotName == upper)
            return &value;
    slots_.emplace_back(upper, 0.0L);
    return &slots_.back().second;
}

void AngleUnitParsers::Bind(TMathParser& parser) const
{
    BindConstants(parser);
    for (const Declared& declared : parameters_)
        parser.BindVariable(declared.settings.name, declared.slot);
}

void AngleUnitParsers::BindParameters(TMathParser& parser) const { Bind(parser); }

void AngleUnitParsers::SetParameters(const std::vector<ParameterSettings>& parameters)
{
    if (parameters == Parameters())
        return;
    std::vector<Declared> declared;
    declared.reserve(parameters.size());
    for (const ParameterSettings& settings : parameters) {
        // Parsers already bound to this slot see the new value at once, before any rebinding.
        long double* slot = SlotFor(settings.name);
        *slot = settings.value;
        declared.push_back({settings, slot});
    }
    // The old declarations are kept aside because their names still have to be unbound below.
    const std::vector<Declared> before = std::move(parameters_);
    parameters_ = std::move(declared);
    // Unbinding and binding a name on a parser makes it link its texts again:
    // done only when the names change, never for a value.
    const auto sameNames = [](const std::vector<Declared>& a, const std::vector<Declared>& b) {
        // Names that differ only in case share a slot and count as the same. Order counts: A, B
        // changed to B, A binds again.
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](const Declared& x, const Declared& y) { return x.slot == y.slot; });
    };
    if (!sameNames(before, parameters_)) {
        for (std::vector<TMathParser*>* list : {&parsers_, &parameterOnly_})
            for (TMathParser* parser : *list) {
                // Unbind first: in the other order, a name present in both sets would end up
                // unbound.
                for (const Declared& gone : before)
                    parser->BindVariable(gone.settings.name, nullptr);
                Bind(*parser);
            }
    }
}

void AngleUnitParsers::SetParameterValue(std::size_t index, long double value)
{
    // An index out of range is ignored.
    if (index >= parameters_.size() || *parameters_[index].slot == value)
        return;
    *parameters_[index].slot = value;
}

int AngleUnitParsers::SubscribeToParameters(std::function<void()> listener)
{
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void AngleUnitParsers::UnsubscribeFromParameters(int id)
{
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [id](const auto& listener) { return listener.first == id; }),
                     listeners_.end());
}

void AngleUnitParsers::TellParameterReaders()
{
    // A listener may subscribe or leave while being told: the list is copied.
    const auto listeners = listeners_;
    // Because of the copy, a listener that leaves during the round is still called in it, and one
    // that joins waits for the next.
    for (const auto& [id, listener] : listeners)
        listener();
}

FollowsAngleUnit::FollowsAngleUnit(AngleUnitParsers& list, std::initializer_list<TMathParser*> parsers)
    : list_(list), parsers_(parsers)
{
    for (TMathParser* parser : parsers_)
        list_.Bind(*parser);
    // The unit is not set here: these parsers receive it at the next SetUnit. The list is held by
    // reference and must outlive this object.
    list_.parsers_.insert(list_.parsers_.end(), parsers_.begin(), parsers_.end());
}

// Only the listing ends; the parsers keep their bindings to the slots.
FollowsAngleUnit::~FollowsAngleUnit() { Unlist(list_.parsers_, parsers_); }

ReadsParameters::ReadsParameters(AngleUnitParsers& list, std::initializer_list<TMathParser*> parsers)
    : list_(list), parsers_(parsers)
{
    for (TMathParser* parser : parsers_)
        list_.Bind(*parser);
    // Listed apart so that SetUnit passes these parsers by while SetParameters still rebinds them.
    list_.parameterOnly_.insert(list_.parameterOnly_.end(), parsers_.begin(), parsers_.end());
}

ReadsParameters::~ReadsParameters() { Unlist(list_.parameterOnly_, parsers_); }
