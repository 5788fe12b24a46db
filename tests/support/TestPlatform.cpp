/*
 * Chooses the text line end at compile time by platform.
 */
#include "support/TestPlatform.h"

#ifdef __WINDOWS__

const char* TestPlatform::LineEnd()
{
    return "\r\n";
}

#else

const char* TestPlatform::LineEnd()
{
    return "\n";
}

#endif
