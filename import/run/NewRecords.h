#ifndef PELGATH_NEWRECORDS_H
#define PELGATH_NEWRECORDS_H

#include "store/ObservationRecord.h"

#include <wx/string.h>

class HostConfig;

// How each record made for an observer starts, in the import and in its
// check alike: zeros, the observer's scope, and the next number of the
// observer's file.
class NewRecords
{
public:
    // For the observer `code`, whose file's next number is `nextId`.
    void Begin(const HostConfig& config, const wxString& code, int nextId);
    // Starts a record the table has just made room for.
    void Start(unsigned char* record);
    // The record started last was taken back: its number goes to the next.
    void TakeBack() { nextId = lastId; }

private:
    // Copied whole, it costs a few moves; clearing and filling each record
    // costs a string instruction and a copy.
    unsigned char blank[ObservationRecord::size] = {};
    int lastId = 0;
    int nextId = 1;
};

#endif
