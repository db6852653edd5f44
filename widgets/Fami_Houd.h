// What every window that shows the family holds: the family it was opened
// on, kept alive as long as the window is, whatever the main window reads
// meanwhile.
#pragma once

#include "family/Unit_Fami.h"

#include <utility>

class Fami_Houd
{
protected:
    explicit Fami_Houd(Fami_Ptr fami) : m_fami(std::move(fami)), fa(*m_fami) {}
    const Fami_Ptr m_fami;
    const Fami &fa;
};
