#include "import/valtesz/HugePages.h"

// The system has no such hint: the table takes ordinary pages.
void AdviseHugePages(void*, std::size_t)
{
}
