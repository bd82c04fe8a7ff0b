# The set-up that ./play and ./check share: the Debian packages in packages.txt, the icon set, the
# build and the bake. Each step says one short line and is quick when there is nothing to do.
# Sourced by those scripts, with ROOT set to the project folder.

ICON_PACKAGE="@iconify-json/noto"
ICON_VERSION="1.2.9"
# SHA-256 of the package's icons.json: the bake reads nothing else from it.
ICON_SHA256="9eac6ef4e7ec122b6f0e7ac281d61008afdbc720d0ce861e398b939daaa347c6"

LOGS="$ROOT/build/logs"

say() { printf '• %s\n' "$*"; }
fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# Prints the last lines of a log, for a step that failed quietly.
show_log() {
    printf -- '--- last lines of %s ---\n' "${1#"$ROOT"/}" >&2
    tail -n "${2:-40}" "$1" >&2
}

# The names in packages.txt that are not installed, one a line.
missing_packages() {
    local wanted=() name installed
    while IFS= read -r name || [ -n "$name" ]; do
        name="${name%%#*}"
        name="${name//[[:space:]]/}"
        [ -n "$name" ] && wanted+=("$name")
    done <"$ROOT/packages.txt"
    # dpkg-query fails when it knows a name not at all (a package never installed); what it did
    # print is still the list of the installed ones.
    installed="$(dpkg-query -W -f='${Package}\t${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null |
        awk -F'\t' '$2 == "installed" { print $1 }')" || true
    for name in "${wanted[@]}"; do
        # npm also comes bundled with other builds of Node.js; the command is what counts.
        if [ "$name" = npm ] && command -v npm >/dev/null 2>&1; then
            continue
        fi
        grep -qxF "$name" <<<"$installed" || printf '%s\n' "$name"
    done
}

setup_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages)
    if [ "${#missing[@]}" -eq 0 ]; then
        say "packages: all there"
        return
    fi
    say "packages: installing ${missing[*]}"
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || fail "these packages are missing and there is no sudo to install them: ${missing[*]}"
        as_root=(sudo)
    fi
    mkdir -p "$LOGS"
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update >"$LOGS/apt.log" 2>&1 ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
            "${missing[@]}" >>"$LOGS/apt.log" 2>&1; then
        show_log "$LOGS/apt.log"
        fail "the packages could not be installed"
    fi
    mapfile -t missing < <(missing_packages)
    [ "${#missing[@]}" -eq 0 ] || fail "still missing after installing: ${missing[*]}"
}

sha256_of() { sha256sum <"$1" | cut -d' ' -f1; }

# The icon set, fetched once into build/cache/icons/ and checked by its hash.
setup_icons() {
    local folder="$ROOT/build/cache/icons" tarball got
    local json="$folder/icons.json"
    if [ -f "$json" ] && [ "$(sha256_of "$json")" = "$ICON_SHA256" ]; then
        say "icons: $ICON_PACKAGE $ICON_VERSION"
        return
    fi
    say "icons: fetching $ICON_PACKAGE $ICON_VERSION"
    mkdir -p "$folder"
    rm -rf "$folder/unpack"
    if ! tarball="$(cd "$folder" && NPM_CONFIG_UPDATE_NOTIFIER=false npm pack --silent \
        "$ICON_PACKAGE@$ICON_VERSION" 2>"$folder/npm.log" </dev/null | tail -n 1)" || [ -z "$tarball" ]; then
        show_log "$folder/npm.log"
        fail "npm could not fetch the icon set"
    fi
    mkdir -p "$folder/unpack"
    tar -xzf "$folder/$tarball" -C "$folder/unpack" package/icons.json || fail "the icon set's package cannot be unpacked"
    got="$(sha256_of "$folder/unpack/package/icons.json")"
    [ "$got" = "$ICON_SHA256" ] || fail "the icon set's icons.json has SHA-256 $got, not $ICON_SHA256"
    mv "$folder/unpack/package/icons.json" "$json"
    rm -rf "$folder/unpack" "$folder/$tarball"
}

# Configures (the first time) and builds a preset. A terminal sees ninja's own status line;
# elsewhere the build goes to a log that is shown when it fails.
setup_build() {
    local preset="$1"
    mkdir -p "$LOGS"
    if [ ! -f "$ROOT/build/$preset/build.ninja" ]; then
        say "configure: $preset"
        if ! (cd "$ROOT" && cmake --preset "$preset") >"$LOGS/configure-$preset.log" 2>&1; then
            show_log "$LOGS/configure-$preset.log"
            fail "cmake could not configure the $preset preset"
        fi
    fi
    say "build: $preset"
    if [ -t 1 ]; then
        (cd "$ROOT" && cmake --build --preset "$preset") || fail "the $preset build failed"
    elif ! (cd "$ROOT" && cmake --build --preset "$preset") >"$LOGS/build-$preset.log" 2>&1; then
        # The compiler's own words first; the end of the log when there are none.
        grep -E -A12 'error:|FAILED:' "$LOGS/build-$preset.log" | head -n 150 >&2 ||
            show_log "$LOGS/build-$preset.log" 30
        fail "the $preset build failed"
    fi
}

# Bakes assets/ into build/assets/ with the preset's baker. Faults in some sources are reported and
# the rest of the assets still serve (the game reports what it misses); the status says whether
# everything baked.
setup_bake() {
    local preset="$1"
    if ! "$ROOT/build/$preset/bin/bake" --root "$ROOT" -j "$(nproc)" | sed -u 's/^/• /'; then
        say "bake: the faults above leave some assets out"
        return 1
    fi
}
