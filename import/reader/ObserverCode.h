#ifndef PELGATH_OBSERVERCODE_H
#define PELGATH_OBSERVERCODE_H

#include <cstddef>

// An observer's code has three characters where the old programs and the
// host store it at a fixed width: the start of a KSOLO or PCObs file's name,
// VALT_ESZ's initials, and the pieces of the host's list of observers.
constexpr std::size_t observerCodeWidth = 3;

#endif
