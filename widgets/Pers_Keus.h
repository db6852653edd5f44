// The one door through which a window hands a chosen person back to the
// window that opened it: the main window implements it, and the other
// windows know nothing more of the main window than this.
#pragma once

#include <cstdint>

class Pers_Keus
{
public:
    // Shows the couple of person wd_pers (an index into the person table).
    virtual void Naar_Pers(uint32_t wd_pers) = 0;

protected:
    ~Pers_Keus() = default;
};
