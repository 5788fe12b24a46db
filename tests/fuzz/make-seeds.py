#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora: small valid samples of every input,
in the layouts the targets expect (see each target's comment)."""
import os
import struct

here = os.path.dirname(os.path.abspath(__file__))
SEPARATOR = b"@@PART@@"


def write(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def place(columns):
    line = bytearray()
    for first, text in columns:
        if len(line) < first + len(text):
            line.extend(b" " * (first + len(text) - len(line)))
        line[first:first + len(text)] = text
    return bytes(line)


def ksolo(star, jd, mag, band, code, t11=b"", t7=b"", t32=b""):
    return place([(13, star), (30, jd), (45, mag), (51, band), (60, code), (66, t11), (77, t7), (85, t32)])


def pcobs(star, jd, mag, band, code, t11=b"", t7=b"", t32=b""):
    return place([(8, star), (18, jd), (30, mag), (36, band), (62, code), (43, t11), (54, t7), (67, t32)])


def header(record_length):
    h = bytearray(162)
    h[0] = 3
    h[8] = 162
    h[10] = record_length
    h[161] = 0x0D
    return bytes(h)


def padded(text, width):
    return text[:width].ljust(width, b" ")


def observation(jd, flag, mag, harvard, initials):
    return padded(jd, 10) + flag + padded(mag, 4) + padded(harvard, 8) + padded(initials, 3)


def star(name, constellation, harvard):
    return b" " + padded(name, 8) + b"  " + padded(constellation, 3) + padded(harvard, 8) + b"  "


def entry(name, harvard=b"", var_type=b"M", category=b"A"):
    return name.ljust(12, b"\0") + harvard.ljust(12, b"\0") + var_type.ljust(12, b"\0") + category


def obs_record(record_id, star_name, jd, text7=b""):
    """One 120-byte record of an ".obs" file."""
    # Offsets 24 and 80 are the four bytes of alignment in the host's record.
    record = (struct.pack("<i", record_id) + star_name.ljust(12, b"\0") + struct.pack("<d", jd) + b"\0" * 4
            + b"<11.0 :".ljust(8, b"\0") + b"V".ljust(8, b"\0") + b"n/e".ljust(16, b"\0")
            + text7.ljust(8, b"\0") + b"".ljust(12, b"\0") + b"\0" * 4 + b"ABCD" + b"comment".ljust(32, b"\0"))
    assert len(record) == 120
    return record


# Line conversion: flags (1 PCObs, 2 the line's own observer, 4 decimal comma) and a line.
write("line_conversion", "ksolo", b"\x02" + ksolo(b"R LEO", b"2452000.125", b"< 11:", b" V  A", b"ABC",
                                                 b"chart 12", b"AAVSO", b"clouds near the moon"))
write("line_conversion", "pcobs", b"\x03" + pcobs(b"OMI CET  ", b"2451000,5", b"10,2", b" B ZY", b"ABC",
                                                 b"t11", b"t7", b"\x8e\x99 remark"))
write("line_conversion", "comma", b"\x07" + pcobs(b"SS CYG", b"2451000.5", b"11 :", b"AB C", b"XYZ"))
write("line_conversion", "short", b"\x02" + ksolo(b"R AND", b"2452000", b"9", b"", b"ABC")[:70])

# Text-mode reader: read step, seek offset, then the file.
write("text_mode_reader", "dbase", b"\x19\xa2" + header(26) + observation(b"51234.5", b"<", b"11.2", b"0001+38", b"ABC")
      + b"\r\n" + observation(b"51234.6", b" ", b"9.5", b"0001+38", b"ABC") + b"\x1a")
write("text_mode_reader", "line_ends", b"\x03\x00" + b"a\r\nb\rc\n\r\n\r\r\n\x1atail")

# VALT_ESZ: star table, stars.db, observation table.
stars = (star(b"R", b"AND", b"0001+38") + star(b"ALFA", b"HER", b"1710+14") + star(b"V1234", b"CYG", b"2000+40")
         + star(b"mira", b"cet", b"0214-03") + star(b"MARK509", b"", b"2041-10"))
catalogue = (entry(b"R AND") + entry(b"ALPHA HER") + entry(b"V1234CYG") + entry(b"OMI CET") + entry(b"MARK 509"))
records = (observation(b"51234.5678", b"<", b"11.2", b"0001+38", b"ABC")
           + observation(b"51234,6", b" ", b"9.5", b"1710+14", b"XYZ")
           + observation(b"51235.1", b" ", b"8.0", b"2000+40", b"ABC")
           + observation(b"51236.1", b" ", b"3.5", b"0214-03", b"abc")
           + observation(b"51237.1", b" ", b"13.1", b"2041-10", b"XYZ")
           + observation(b"51238.1", b" ", b"7.0", b"9999+99", b"ABC"))
write("valt_esz", "two_observers", header(24) + stars + SEPARATOR + catalogue + SEPARATOR + header(26) + records)
write("valt_esz", "text_mode", header(24) + stars[:24] + b"\x1a" + SEPARATOR + catalogue[:37] + SEPARATOR
      + header(26) + records[:26] + b"\r\n" + records[26:52] + b"\x1a" + records[52:])

# stars.db
write("star_catalogue", "entries", entry(b"OMI CET", b"0214-03") + entry(b"R AND", b"0001+38")
      + entry(b"OMI CET", b"9999+99", b"SR", b"B") + entry(b"V1419 AQL"))
write("star_catalogue", "partial", entry(b"SS CYG") + b"AB\0")

# Observation file: number of records to add (with bit 3, skipping repeats of the
# file's observations), then the ".obs" file.
v2 = b"/OBS:V2\0" + obs_record(5, b"R LEO", 2452000.5) + obs_record(9, b"SS CYG", 2452001.5) \
    + obs_record(7, b"OMI CET", 2452002.5)
write("observation_file", "version2", b"\x02" + v2)
write("observation_file", "version1", b"\x01" + obs_record(1, b"R LEO", 37622.5, b"AAVSO")
      + obs_record(2, b"T UMA", 37623.25, b"BAA"))
write("observation_file", "part_record", b"\x03" + v2[:8 + 2 * 120 + 112])
write("observation_file", "unchanged", b"\x00" + v2)
write("observation_file", "repeats", b"\x0f" + v2)
