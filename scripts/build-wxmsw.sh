#!/bin/sh
# Builds wxMSW, static and Release, with the MinGW cross compiler from Debian's
# own wxWidgets source package, and installs it into a cache outside the
# checkout.  Prints the installed folder.  A cache that is already complete is
# used as it is: the build takes about 20 minutes on two cores.
set -e
cache=${PELGATH_CACHE:-/var/cache/pelgath}
host=x86_64-w64-mingw32
# Components the program does not use are left out; Debian's source has the
# bundled image and XML libraries removed, so those come from nowhere.
options="--host=$host --with-msw --disable-shared --disable-debug_info
 --disable-webview --disable-stc --disable-mediactrl --disable-aui
 --disable-ribbon --disable-propgrid --disable-richtext --disable-xrc
 --disable-svg --without-opengl --without-libpng --without-libjpeg
 --without-libtiff --without-expat --without-liblzma --with-zlib=sys
 --with-regex=builtin"
key=$(echo "$options" | tr -s ' \n' ' ' | sha1sum | cut -c1-12)

source_dir=$cache/src
version_of_source() {
    ls -d "$source_dir"/wxwidgets3.2-*/ 2>/dev/null | head -1 | sed 's|.*/wxwidgets3.2-\([^/]*\)/|\1|'
}

fetch_source() {
    [ -n "$(version_of_source)" ] && return 0
    list=/etc/apt/sources.list.d/pelgath-deb-src.sources
    if ! apt-get source --print-uris wxwidgets3.2 >/dev/null 2>&1; then
        # The same mirrors and suites as the machine's binary packages.
        for f in /etc/apt/sources.list.d/*.sources; do
            [ "$f" = "$list" ] && continue
            grep -q 'debian' "$f" && sed 's/^Types: deb$/Types: deb-src/' "$f"
        done > "$list"
        grep -qs '^deb ' /etc/apt/sources.list &&
            sed -n 's/^deb /deb-src /p' /etc/apt/sources.list > /etc/apt/sources.list.d/pelgath-deb-src.list
        apt-get update >/dev/null
    fi
    mkdir -p "$source_dir"
    (cd "$source_dir" && apt-get source --download-only wxwidgets3.2 >/dev/null &&
        dpkg-source -x wxwidgets3.2_*.dsc >/dev/null)
}

fetch_source >&2
version=$(version_of_source)
prefix=$cache/wxmsw-$version-$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/build-$version-$key
rm -rf "$work" "$prefix"
mkdir -p "$work"
echo "Building wxMSW $version for Windows into $prefix (about 20 minutes)..." >&2
(
    cd "$work"
    # shellcheck disable=SC2086
    "$source_dir/wxwidgets3.2-$version/configure" --prefix="$prefix" $options >configure.log 2>&1 ||
        { tail -30 configure.log; exit 1; }
    make -j "$(nproc)" >make.log 2>&1 || { tail -40 make.log; exit 1; }
    make install >install.log 2>&1 || { tail -20 install.log; exit 1; }
) >&2
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
