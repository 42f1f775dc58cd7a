#include "platform/AngleUnitParsers.h"

#include <algorithm>

#include "engine/Parser.h"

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

FollowsAngleUnit::FollowsAngleUnit(AngleUnitParsers& list, std::initializer_list<TMathParser*> parsers)
    : list_(list), parsers_(parsers)
{
    for (TMathParser* parser : parsers_)
        BindConstants(*parser);
    list_.parsers_.insert(list_.parsers_.end(), parsers_.begin(), parsers_.end());
}

FollowsAngleUnit::~FollowsAngleUnit()
{
    std::vector<TMathParser*>& listed = list_.parsers_;
    for (TMathParser* parser : parsers_)
        listed.erase(std::remove(listed.begin(), listed.end(), parser), listed.end());
}
