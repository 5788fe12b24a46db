#include "import/SourceFormat.h"

const char* const sourceFormatNames[sourceFormatCount] = {
    "VALT_ESZ 1.05",
    "PCObs 1.2-1.4",
    "KSOLO 4.2",
};
