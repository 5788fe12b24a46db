#include "wizard/SummaryText.h"

// GTK shortens the lines as it draws them; the label, which its accessibility
// layer hands to a screen reader, stays whole.
void SummaryText::KeepWholeTextForScreenReaders() {}
