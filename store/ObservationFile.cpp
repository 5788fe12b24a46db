#include "store/ObservationFile.h"

#include "host/HostConfig.h"
#include "store/DateTime.h"
#include "store/ObservationRecord.h"

#include <climits>

ObservationFile::ObservationFile(const HostConfig& config)
    : RecordFile(ObservationRecord::size, 4, true),
      config(config)
{
}

ObservationFile::~ObservationFile()
{
    Close();
}

int ObservationFile::Open(const wxString& code)
{
    SetDefaultVersion(2);
    SetPath(config.GetPath(code + ".obs", DataPath));
    if (Load() != 0)
        return -1;

    if (version() == 1)
    {
        // The older format counts days from local midnight at the start of
        // 1899-12-30, the host's own epoch; one offset serves every record,
        // whatever its season, as in the host.
        DateTime epoch;
        epoch.SetLocal(1899, 12, 30, 0, 0, 0);
        double epochJd = 0.0;
        epoch.GetJD(epochJd);
        for (int i = 0; i < count(); ++i)
        {
            unsigned char* record = MutableRecord(i);
            ObservationRecord::SetPackedJd(record, ObservationRecord::PackedJd(record) + epochJd);
            record[ObservationRecord::packedText7.offset] = '\0';
        }
        // Not marked modified: a file that gains nothing stays as it is on disk.
        SetVersion(2);
    }
    return 0;
}

int ObservationFile::NextId() const
{
    idsCounted.Update(
        count(), resets(), [&] { largestId = 0; },
        [&](int index) {
            const int id = ObservationRecord::PackedId(Record(index));
            if (id > largestId)
                largestId = id;
            return true;
        });
    // A file already holding the largest id has no higher number to give.
    return largestId == INT_MAX ? INT_MAX : largestId + 1;
}

RepeatIndex::Outcome ObservationFile::LastRecordRepeats()
{
    return repeats.Check(*this, resets(), count() - 1);
}
