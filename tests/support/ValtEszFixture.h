#ifndef PELGATH_TESTS_SUPPORT_VALTESZFIXTURE_H
#define PELGATH_TESTS_SUPPORT_VALTESZFIXTURE_H

#include <string>

// Bytes of VALT_ESZ's dBase tables as the program wrote them.
namespace ValtEszFixture
{

// A 162-byte dBase header; the record length stands at offset 10, so the
// header of c_eszl.dbf (26-byte records) holds a 0x1A there.
std::string Header(int recordLength);

// One 26-byte record of c_eszl.dbf; texts blank-padded to their widths.
std::string Observation(const std::string& jdText, char fainterFlag, const std::string& magnitudeText,
                        const std::string& harvard, const std::string& initials);

// One 24-byte record of C_cszot.dbf.
std::string Star(const std::string& name, const std::string& constellation, const std::string& harvard);

// Whole tables: the header followed by the records.
std::string ObservationTable(const std::string& records);
std::string StarTable(const std::string& records);

} // namespace ValtEszFixture

#endif
