// When a marriage ends, for its length.
#pragma once

#include "family/Unit_Fami.h"

#include <QString>
#include <cstdint>

// The date with a day or month written "00" or "??" taken as the first.
QString Eind_Datm(QString datm);

// The end of the marriage of a and b that has no end date: the first
// recorded death of the two; "??-??-????" when one of them died on an
// unknown date (or must have died by now) and neither death is recorded;
// empty while both are alive.
QString Trou_Eind(const Fami &fa, uint32_t a, uint32_t b);
