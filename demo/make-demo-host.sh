#!/bin/sh
# Lays out a demo installation of the host program Pelora around a built
# Pelgath, with sample data of all three source formats:
#
#   demo-host/program/   pelgath (a copy: the program folder is the folder of the
#                        executable's real path), stars.db, deutsch.mo, help files
#   demo-host/data/      the host's data folder, where the .obs files go
#   demo-host/home/      HOME for the demo: .Pelora is the host's configuration
#   demo-host/sources/   ksolo/, pcobs/ and valt_esz/ sample data
#
# Usage: demo/make-demo-host.sh [built program folder] [demo folder]
# DEMO_LANG=de selects the German catalogue (LanguageFile=deutsch.lng).
# DEMO_RESET=1 starts over; otherwise the data folder and the configuration
# (with the observers an earlier import added) are kept.
# Plain POSIX shell, so it runs on a fresh Debian machine.
set -e
here=$(cd "$(dirname "$0")" && pwd)
built=${1:-$here/../build/program}
demo=${2:-$here/../demo-host}

if [ ! -x "$built/pelgath" ]; then
    echo "make-demo-host: no built program in $built" >&2
    exit 1
fi
[ "${DEMO_RESET:-0}" = 1 ] && rm -rf "$demo"
mkdir -p "$demo/program" "$demo/data" "$demo/home" \
         "$demo/sources/ksolo" "$demo/sources/pcobs" "$demo/sources/valt_esz"
demo=$(cd "$demo" && pwd)

# Program folder.
cp -f "$built/pelgath" "$demo/program/pelgath"
for f in "$built"/*.mo "$built"/*.chm; do
    [ -e "$f" ] && cp -f "$f" "$demo/program/"
done

# stars.db: 37-byte records of name[12], harvard[12], varType[12] and a
# category character, the texts NUL-padded.  awk pads with '|', which no
# field holds, and tr turns the padding into NUL bytes.
grep -v '^#' "$here/stars.txt" | awk -F';' '
    function field(text, width,   i) {
        printf "%s", text
        for (i = length(text); i < width; i++) printf "|"
    }
    { field($1, 12); field($2, 12); field($3, 12); printf "%s", substr($4, 1, 1) }
' | tr '|' '\000' > "$demo/program/stars.db"

# The host's configuration.
config=$demo/home/.Pelora
if [ ! -f "$config" ]; then
    cat > "$config" <<EOF
ProgramRelease=1.2
LanguageFile=English (default)
Users=PTR
[Directories]
DataPath=$demo/data
[User/KLM]
LastUsedScope=Refr 80/400
[User/SZT]
LastUsedScope=10x50 binoc.
EOF
fi
case "${DEMO_LANG:-en}" in
    de) language=deutsch.lng ;;
    *) language="English (default)" ;;
esac
sed "s|^LanguageFile=.*|LanguageFile=$language|" "$config" > "$config.new"
mv "$config.new" "$config"

# KSOLO: files named by the observer code, ending in .raw; fixed columns
# (star 13, JD 30, magnitude 45, band 51, observer 60, then 66, 77, 85).
ksolo() {
    printf '%-13.13s%-10.10s%-7s%-12.12s%-3s%-6.6s%-7.7s%-2s%-3.3s%-3s%-11.11s%-7.7s%-1s%-32.32s\r\n' \
        "$1" "$2" "" "$3" "" "$4" "$5" "" "$6" "" "$7" "$8" "" "$9"
}
k=$demo/sources/ksolo
{
    ksolo "2021-01-03.82" "R AND"   "2459218.3200" "11.2"  " V"      KLM "AAVSO 1980" "112,118" "clear sky"
    ksolo "2021-01-03.84" "SS CYG"  "2459218.3400" "<12.0" ""        KLM "AAVSO 1990" "115,120" "faint, moon"
    ksolo "2021-01-05.75" "CHI CYG" "2459220.2500" "10,2"  " Vis  B" KLM "AAVSO 1985" "98,104"  ""
    ksolo "2021-01-05.77" "U GEM"   "2459220.2700" "13"    ""        PTR "AAVSO 1978" "128,134" "observed by PTR"
} > "$k/KLM0001.raw"
{
    ksolo "2021-02-11.80" "OMI CET" "2459257,3000" "8.9:"  " V"      KLM "AAVSO 1980" "86,93"   "low altitude"
    ksolo "2021-02-11.83" "Z CAM"   "2459257.3300" "11:"   ""        KLM "AAVSO 1991" "108,115" ""
} > "$k/KLM0002.raw"
{
    ksolo "2021-03-14.90" "T CRB"   "2459288.4000" "10.1"  " V"      PTR "AAVSO 2001" "98,103"  "steady"
    ksolo "2021-03-14.93" "R CRB"   "2459288.4300" "6.0"   ""        PTR "AAVSO 2001" "59,64"   "at maximum"
    ksolo "2021-03-15.02" "BL LAC"  "2459288.5200" "<14.2" ""        PTR "AAVSO 1995" "138,142" ""
} > "$k/PTR0001.raw"

# PCObs: <code>Cumulative.txt, two header lines, then fixed columns
# (star 8, JD 18, magnitude 30, band 36, 43, 54, observer 62, 67).
pcobs() {
    printf '%-8.8s%-10.10s%-12.12s%-6.6s%-7.7s%-11.11s%-7.7s%-1s%-3.3s%-2s%-32.32s\r\n' \
        "$1" "$2" "$3" "$4" "$5" "$6" "$7" "" "$8" "" "$9"
}
p=$demo/sources/pcobs
{
    printf 'PCObs 1.3  Cumulative observations of ANN\r\n'
    printf 'No.     Star      JD          Mag   Band   Chart      Comps   Obs  Remarks\r\n'
    pcobs "1"  "R LEO"   "2459280.3750" "6.8"   " V"  "AAVSO 1988" "64,70"  ANN "clear"
    pcobs "2"  "X LEO"   "2459280.3900" "<13.4" ""    "AAVSO 1990" "128,134" ANN ""
    pcobs "3"  "R CNC"   "2459281.4100" "9.7"   ""    "AAVSO 1981" "93,99"  ANN "haze"
    pcobs "4"  "RS OPH"  "2459282.6200" "11.1"  " V"  "AAVSO 2006" "108,113" ANN "low altitude"
    pcobs "5"  "AC HER"  "2459282.6400" "7.9"   ""    "AAVSO 1998" "76,82"  ANN ""
} > "$p/ANNCumulative.txt"
{
    printf 'PCObs 1.4  Cumulative observations of BOB\r\n'
    printf 'No.     Star      JD          Mag   Band   Chart      Comps   Obs  Remarks\r\n'
    pcobs "1"  "R AQR"   "2459150.2900" "9.4"   ""    "AAVSO 1983" "90,97"  BOB "in twilight"
    pcobs "2"  "Z AND"   "2459150.3100" "10.3"  " V"  "AAVSO 1992" "100,105" BOB ""
    pcobs "3"  "BETA PER" "2459151.4500" "2,9"  ""    "naked eye" "28,31"  BOB "primary eclipse"
} > "$p/BOBCumulative.txt"

# VALT_ESZ: two dBase tables whose records start at byte 162.  The header is
# a plausible dBase III one: version 3, date, record count, header length
# 162, record length, the field descriptors and their terminator.  Written
# with shell built-ins only: forking per byte makes the script slow.
byte() {
    printf "\\$(($1 / 64 * 100 + $1 / 8 % 8 * 10 + $1 % 8))"
}
zeros() {
    i=0
    while [ "$i" -lt "$1" ]; do printf '\000'; i=$((i + 1)); done
}
dbf_field() {
    printf '%s' "$1"
    zeros $((11 - ${#1}))
    printf 'C'
    zeros 4
    byte "$2"
    zeros 15
}
# dbf_table file record-length records-file name:length ... (four fields)
dbf_table() {
    file=$1 length=$2 records=$3
    shift 3
    count=$(($(wc -c < "$records") / length))
    {
        byte 3; byte 99; byte 6; byte 15
        byte $((count % 256)); byte $((count / 256 % 256)); byte 0; byte 0
        byte 162; byte 0
        byte "$length"; byte 0
        zeros 20
        for f in "$@"; do
            dbf_field "${f%%:*}" "${f##*:}"
        done
        printf '\015\000'
        cat "$records"
        printf '\032'
    } > "$file"
    rm -f "$records"
}

v=$demo/sources/valt_esz
# Star table: 24 bytes; 1 unused, name 8, 2 unused, constellation 3,
# Harvard designation 8, 2 unused.
while IFS=';' read -r name constellation harvard; do
    printf ' %-8.8s  %-3.3s%-8.8s  ' "$name" "$constellation" "$harvard"
done > "$v/stars.tmp" <<EOF
R;AND;0018+38
MIRA;CET;0214-03
KHI;CYG;1946+32
ALFA;HER;1710+14
SS;CYG;2138+43
u;gem;0749+22
Z;CAM;0819+73
R;LEO;0940+11
T;CRB;1555+26
R;CRB;1544+28
RS;OPH;1745-06
MARK421;UMA;1101+38
MARK509;AQR;2041-10
NSV389;PSC;0117+26
BL;LAC;2200+42
CH;CYG;1922+50
V1234;CYG;2010+43
NOVA 93;AQL;1911+04
V407;CYG;2100+45
EOF
dbf_table "$v/C_cszot.dbf" 24 "$v/stars.tmp" NAME:10 CONST:3 HARVARD:8 NOTE:2

# Observations: 26 bytes; JD minus 2400000 (10), fainter flag, magnitude (4),
# Harvard designation (8), observer initials (3).  V1234 CYG, NOVA 93 AQL and
# V407 CYG are not in the demo's catalogue, and 0531+21 is not in the star
# table: those four are shown as rejected during the import.
while IFS=';' read -r jd flag magnitude harvard initials; do
    printf '%10.10s%1.1s%4.4s%-8.8s%-3.3s' "$jd" "$flag" "$magnitude" "$harvard" "$initials"
done > "$v/observations.tmp" <<EOF
59215.8125; ;11.2;0018+38;SZT
59215.8263; ; 8.9;0214-03;SZT
59216.7708;<;12.4;1946+32;SZT
59216.7847; ; 3.4;1710+14;SZT
59217.7500; ; 8.7;2138+43;SZT
59218.7569;<;11.5;2138+43;SZT
59219.7917; ;13.1;2010+43;SZT
59219.8055; ; 9.0;0531+21;SZT
59220.3750; ;13.2;0749+22;KPL
59220.3889; ;11.6;0819+73;KPL
59221.4167; ;13.0;1101+38;KPL
59221.4306;<;14.1;2041-10;KPL
59222.3958; ;12.6;0117+26;KPL
59222.6250; ;10.2;1555+26;KPL
59223.5972; ; 7.6;1911+04;KPL
59223.6111; ; 6.9;0940+11;KPL
59224.6250; ; 9.8;1922+50;KPL
59224.6389;<;14.0;2200+42;KPL
59225.6458; ;11.9;2100+45;KPL
EOF
dbf_table "$v/c_eszl.dbf" 26 "$v/observations.tmp" JD:10 MAG:5 HARVARD:8 INITIALS:3

echo "The demo installation is ready in $demo"
