#pragma once
// The parsers that read the student's curves as they are drawn: the curve
// evaluators and the tools that work on those curves. They follow the angle
// unit of the settings panel. Each window puts its parsers in the list when it
// is built and takes them out when it goes; the panel sets the unit on every
// parser listed, and needs to know none of the windows.
#include <cstdint>
#include <initializer_list>
#include <vector>

class TMathParser;

class AngleUnitParsers {
public:
    // Every listed parser takes the unit (0 radians, 1 degrees, 2 grades).
    void SetUnit(std::uint16_t angles) const;
    const std::vector<TMathParser*>& Parsers() const { return parsers_; }

private:
    friend class FollowsAngleUnit;
    std::vector<TMathParser*> parsers_;
};

// Keeps a window's parsers in the list for as long as it lives: a member of the
// window, declared after its parsers. The list must outlive it, as the window
// registry outlives the windows.
class FollowsAngleUnit {
public:
    FollowsAngleUnit(AngleUnitParsers& list, std::initializer_list<TMathParser*> parsers);
    ~FollowsAngleUnit();
    FollowsAngleUnit(const FollowsAngleUnit&) = delete;
    FollowsAngleUnit& operator=(const FollowsAngleUnit&) = delete;

private:
    AngleUnitParsers& list_;
    std::vector<TMathParser*> parsers_;
};
