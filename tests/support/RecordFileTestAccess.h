#ifndef PELGATH_RECORDFILETESTACCESS_H
#define PELGATH_RECORDFILETESTACCESS_H

#include "store/RecordFile.h"

#include <cstring>

// What the tests see of a record file beyond what the program uses: a copy
// appended whole and whether it changed since it was read.
class RecordFileTestAccess
{
public:
    // 0, or -1 when the table cannot grow.
    static int Append(RecordFile& table, const void* record)
    {
        unsigned char* added = table.AppendRecord();
        if (added == nullptr)
            return -1;
        std::memcpy(added, record, table.recordSize());
        return 0;
    }

    static bool Modified(const RecordFile& table) { return table.isModified; }
};

#endif
