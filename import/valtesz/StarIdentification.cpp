#include "import/valtesz/StarIdentification.h"

#include "catalogue/StarCatalogue.h"
#include "import/reader/ByteText.h"
#include "import/reader/RecordSink.h"
#include "import/valtesz/ValtEszObservation.h"
#include "import/valtesz/ValtEszStarTable.h"
#include "store/ObservationRecord.h"

#include <wx/intl.h>

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace
{

// Views, whose lengths are known: most names differ from an alias in length
// and are told apart without a comparison of their bytes.
struct StarNameAlias
{
    std::string_view valtEsz;
    std::string_view host;
};

// VALT_ESZ's names for stars that the host's catalogue knows under another
// name; searched in this order, and only the first match applies.
const StarNameAlias starNameAliases[] = {
    {"NOVA VUL `", "QV VUL"},     {"ALFA HER", "ALPHA HER"},    {"TAU-4 SER", "TAU4 SER"},   {"MIRA CET", "OMI CET"},
    {"NOVA 93 AQL", "V1419 AQL"}, {"NOVA 95 AQL", "V1425 AQL"}, {"NOVA 95 CAS", "V723 CAS"}, {"MARK509", "MARK 509"},
    {"MARK421", "MARK 421"},      {"NSV389", "NSV 389"},        {"AS338", "V1413 AQL"},      {"KHI CYG", "CHI CYG"},
};

} // namespace

StarIdentification::StarIdentification(const ValtEszStarTable& starTable, const StarCatalogue& catalogue,
                                       RecordSink& sink)
    : starTable(starTable),
      catalogue(catalogue),
      sink(sink),
      unidentifiedMessage(_("The variable cannot be identified\n\nOriginal record was:\n\nJD: %s\nmag = %c%s\nHarvard: "
                            "%s\ninitials: %s\n[star: ?]")),
      uncataloguedMessage(_("The variable cannot be found in the validation table\n\nOriginal record was::\n\nJD: "
                            "%s\nmag = %c%s\nHarvard: %s\ninitials: %s\n[star: ?]"))
{
    ResolveEveryDesignation();
}

// A star is observed many times, and the observations come in no order of
// star: worked out for each observation, or the first time its designation
// comes, every outcome waits on the star table and the catalogue in turn.
// In table order the star records come one after the other.  The test
// StarIdentificationWithCatalogue.OutcomesAreThoseOfEachObservationsOwnLookup
// holds the outcomes to those worked out observation by observation.
void StarIdentification::ResolveEveryDesignation()
{
    if (!outcomes.Reserve(starTable.size()))
        return;
    starTable.ForEachRecord([&](const ValtEszStarRecord& record) {
        bool added = false;
        // The first record of a designation is the one FindByDesignation finds.
        Outcome* outcome = outcomes.Insert(ValtEszStarTable::DesignationKey(record.harvard().data()), &added);
        if (added)
            NameStar(record, *outcome);
    });
    // The catalogue is asked about all the names at the end, one after the
    // other, so that its memory is fetched for several of them at once.
    outcomes.ForEach([&](std::uint64_t, Outcome& outcome) { CheckCatalogue(outcome); });
    everyDesignationResolved = true;
}

std::string StarIdentification::ComposeStarName(const ValtEszStarRecord& record)
{
    std::string composed(UpToByte(UpToNul(record.name()), ' '));
    if (composed.size() < 5)
        composed += ' ';
    if (composed.size() < 6)
        composed += UpToNul(record.constellation());
    return composed;
}

std::string StarIdentification::HostName(std::string composed)
{
    composed = RuntimeUpperCase(std::move(composed));
    for (const StarNameAlias& alias : starNameAliases)
    {
        if (std::string_view(composed) == alias.valtEsz)
            return std::string(alias.host);
    }
    return composed;
}

bool StarIdentification::Identify(const ValtEszObservation& observation, char (&star)[nameSize]) const
{
    // The outcome is read where the index keeps it: a copy of it went
    // through memory in two pieces and was read back in other two, which
    // made the processor wait for every observation.
    const Outcome& outcome = OutcomeOf(observation);
    if (outcome.state != Outcome::accepted)
    {
        Reject(outcome.state, observation);
        return false;
    }
    std::memcpy(star, outcome.name, nameSize);
    return true;
}

const StarIdentification::Outcome& StarIdentification::OutcomeOf(const ValtEszObservation& observation) const
{
    static const Outcome unidentified;
    if (const Outcome* known = outcomes.Find(ValtEszStarTable::DesignationKey(observation.harvard().data())))
        return *known;
    if (everyDesignationResolved)
        return unidentified;
    unremembered = Resolve(observation);
    return unremembered;
}

StarIdentification::Outcome StarIdentification::Resolve(const ValtEszObservation& observation) const
{
    ValtEszStarRecord record{};
    if (!starTable.FindByDesignation(observation.harvard().data(), record))
        return Outcome();
    return OutcomeOfStar(record);
}

StarIdentification::Outcome StarIdentification::OutcomeOfStar(const ValtEszStarRecord& record) const
{
    Outcome outcome;
    NameStar(record, outcome);
    CheckCatalogue(outcome);
    return outcome;
}

void StarIdentification::NameStar(const ValtEszStarRecord& record, Outcome& outcome)
{
    // At most 9 characters (8 composed, or an alias), well inside the field,
    // which is as wide as the record's `star` and the catalogue's names.
    static_assert(sizeof outcome.name == ObservationRecord::packedStar.width, "names fill the record's field");
    static_assert(sizeof outcome.name == sizeof StarCatalogueEntry::name, "names are looked up as they are stored");
    SetField(outcome.name, HostName(ComposeStarName(record)));
}

void StarIdentification::CheckCatalogue(Outcome& outcome) const
{
    StarCatalogueEntry entry{};
    std::memcpy(entry.name, outcome.name, sizeof entry.name);
    outcome.state = catalogue.Knows(entry) ? Outcome::accepted : Outcome::uncatalogued;
}

void StarIdentification::Reject(Outcome::State state, const ValtEszObservation& observation) const
{
    const wxString& message = state == Outcome::unidentified ? unidentifiedMessage : uncataloguedMessage;
    const char fainterFlag = observation.fainterFlag();
    const wxString flag = FromBytes(std::string_view(&fainterFlag, 1));
    const wxString shown =
        wxString::Format(message, FromBytes(observation.jdText()), flag[0], FromBytes(observation.magnitudeText()),
                         FromBytes(observation.harvard()), FromBytes(observation.initials()));
    // VALT_ESZ takes an observer's records by their initials: they are the
    // observer's code.
    const std::string magnitude = fainterFlag + std::string(observation.magnitudeText());
    sink.Rejected(observation.code(), shown,
                  {observation.jdText(), magnitude, observation.harvard(), observation.initials()});
}
