#include "import/run/NewRecords.h"

#include "host/HostConfig.h"
#include "import/reader/ByteText.h"

#include <climits>
#include <cstring>

void NewRecords::Begin(const HostConfig& config, const wxString& code, int nextId)
{
    std::memset(blank, 0, sizeof blank);
    ObservationRecord::PutPackedText(blank, ObservationRecord::packedScope,
                                     ToBytes(config.Read("User/" + code + "/LastUsedScope", "n/e")));
    this->nextId = nextId;
}

// The file's NextId, counted here: the records are numbered in the order they
// are made, and only the maker takes one back.  The largest id has no higher
// number after it.
void NewRecords::Start(unsigned char* record)
{
    std::memcpy(record, blank, sizeof blank);
    lastId = nextId;
    nextId = lastId == INT_MAX ? INT_MAX : lastId + 1;
    ObservationRecord::SetPackedId(record, lastId);
}
