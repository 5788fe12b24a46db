#ifndef PELGATH_STARIDENTIFICATION_H
#define PELGATH_STARIDENTIFICATION_H

#include "store/FlatIndex.h"

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

class RecordSink;
class StarCatalogue;
class ValtEszStarTable;
struct ValtEszObservation;
struct ValtEszStarRecord;

// Finds the star of a VALT_ESZ observation: by its Harvard designation in the
// VALT_ESZ star table, then under the host's spelling of its name in the
// host's catalogue.  An observation that fails either step is shown to the
// user and not imported.
class StarIdentification
{
public:
    // Rejected observations go to the sink.
    StarIdentification(const ValtEszStarTable& starTable, const StarCatalogue& catalogue, RecordSink& sink);

    // The width of a star's name, NUL-padded, as the record's field holds it.
    static constexpr std::size_t nameSize = 12;

    // True with the host's name of the star in `star`; false once the
    // rejection has been reported.
    bool Identify(const ValtEszObservation& observation, char (&star)[nameSize]) const;

    // The name within its constellation, cut at its first blank, joined to the
    // constellation as the host writes names ("R AND", "V1234CYG", "MARK509").
    static std::string ComposeStarName(const ValtEszStarRecord& record);
    // The composed name upper-cased and, where VALT_ESZ spells it otherwise,
    // given the host's spelling.
    static std::string HostName(std::string composed);

private:
    // What the observations of one designation come to.
    struct Outcome
    {
        enum State : unsigned char
        {
            unidentified,
            uncatalogued,
            accepted
        };
        State state = unidentified;
        char name[nameSize] = {};
    };

    // The outcome of the observation's designation.
    const Outcome& OutcomeOf(const ValtEszObservation& observation) const;
    // Works out the outcome of every designation of the star table, each
    // from its first record, as FindByDesignation would choose it.
    void ResolveEveryDesignation();
    Outcome Resolve(const ValtEszObservation& observation) const;
    Outcome OutcomeOfStar(const ValtEszStarRecord& record) const;
    // The host's name of the record's star, in the outcome.
    static void NameStar(const ValtEszStarRecord& record, Outcome& outcome);
    // Accepted when the catalogue knows the outcome's name.
    void CheckCatalogue(Outcome& outcome) const;
    void Reject(Outcome::State state, const ValtEszObservation& observation) const;

    const ValtEszStarTable& starTable;
    const StarCatalogue& catalogue;
    RecordSink& sink;
    // The rejections' texts, translated once: looking a text up in the
    // catalogue of translations, and converting it, cost more than
    // formatting the message.  The language stays as it is during a run.
    const wxString unidentifiedMessage;
    const wxString uncataloguedMessage;
    // The outcome of each designation of the star table, by DesignationKey;
    // a designation not in it is not in the table.  Without room for it,
    // each observation's outcome is worked out on its own.  The star table
    // and the catalogue stay as they are while this object is used.
    FlatIndex<std::uint64_t, Outcome> outcomes;
    bool everyDesignationResolved = false;
    // The outcome worked out last without the index.
    mutable Outcome unremembered;
};

#endif
