// The limits of the family tables, in one place for the readers and the
// import.
#pragma once

#include <cstdint>

// How many persons and partnerships the tables can take: the 32-bit index
// keeps its top values for "no person", the end marker and the flags.
uint32_t Max_Pers();
uint32_t Max_Part();
// A test hook: smaller limits, so that the messages can be tested without a
// giant fixture; 0, 0 returns to the real ones.
void Zet_Max_Fami(uint32_t pers, uint32_t part);
