#!/bin/sh
# Turns a picture into an XPM array that the program compiles in: the one
# picture format the framework reads on every platform without an image
# library (the Windows build has no PNG support).
#   make-xpm.sh <picture.png> <array name> <output.xpm> [palette]
# With a palette (lines "<character> #rrggbb"), every pixel becomes the
# nearest of its colours, written with that colour's character; without one,
# the picture keeps up to 250 colours and a pixel less than half opaque is
# transparent.
set -eu
picture=$1
name=$2
output=$3
palette=${4:-}
convert=${CONVERT:-convert}

if [ -n "$palette" ]; then
    colours=$(awk '{ printf " xc:%s", $2 }' "$palette")
    swatch="$output.palette.png"
    # shellcheck disable=SC2086
    "$convert" $colours +append "$swatch"
    "$convert" "$picture" -background "$(awk 'NR == 1 { print $2 }' "$palette")" -alpha remove \
        +dither -remap "$swatch" -depth 8 txt:- > "$output.txt"
    rm -f "$swatch"
else
    "$convert" "$picture" -channel A -threshold 50% +channel +dither -colors 250 -depth 8 txt:- > "$output.txt"
fi

awk -v name="$name" -v palette="$palette" '
    BEGIN {
        while (palette != "" && (getline entry < palette) > 0) {
            split(entry, field, " ")
            hex = tolower(field[2])
            code[hex] = field[1]; seen[hex] = 1; order[++n] = hex
            fixed = 1
        }
    }
    /^#/ {
        split($0, size, /[:,]/)
        width = size[2] + 0; height = size[3] + 0
        next
    }
    {
        split($1, at, /[,:]/)
        hex = ""
        for (i = 2; i <= NF; i++) if ($i ~ /^#/) { hex = tolower($i); break }
        if (length(hex) == 9) {
            transparent = substr(hex, 8, 2) == "00"
            hex = substr(hex, 1, 7)
        } else
            transparent = 0
        if (transparent) hex = "none"
        if (!(hex in seen)) { seen[hex] = 1; order[++n] = hex }
        pixel[at[2] + 0, at[1] + 0] = hex
    }
    END {
        alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789#$%&*+-./:;<=>?@[]^_`{|}~"
        count = length(alphabet)
        perPixel = fixed || n <= count ? 1 : 2
        next_code = 0
        for (i = 1; i <= n; i++) {
            hex = order[i]
            if (fixed) {
                if (!(hex in code)) { print "colour " hex " is not in the palette" > "/dev/stderr"; exit 1 }
                continue
            }
            if (hex == "none") { code[hex] = perPixel == 1 ? " " : "  "; continue }
            c = next_code++
            code[hex] = perPixel == 1 ? substr(alphabet, c + 1, 1) \
                : substr(alphabet, int(c / count) + 1, 1) substr(alphabet, c % count + 1, 1)
        }
        print "/* XPM */"
        print "/* Made by res/make-xpm.sh; do not edit. */"
        printf "static const char* const %s[] = {\n", name
        printf "\"%d %d %d %d\",\n", width, height, n, perPixel
        for (i = 1; i <= n; i++)
            printf "\"%s c %s\",\n", code[order[i]], order[i] == "none" ? "None" : order[i]
        for (y = 0; y < height; y++) {
            line = ""
            for (x = 0; x < width; x++) line = line code[pixel[y, x]]
            printf "\"%s\"%s\n", line, y + 1 < height ? "," : ""
        }
        print "};"
    }
' "$output.txt" > "$output.part"
rm -f "$output.txt"
mv "$output.part" "$output"
