#ifndef PELGATH_SOURCEFORMAT_H
#define PELGATH_SOURCEFORMAT_H

// The source formats, in the order the format page lists them: the position
// in that list is the value every later step dispatches on.
enum SourceFormat
{
    VALT_ESZ = 0,
    PCObs = 1,
    KSOLO = 2
};

constexpr int sourceFormatCount = 3;

// Display names; never translated.
extern const char* const sourceFormatNames[sourceFormatCount];

#endif
