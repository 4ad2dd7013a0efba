# Shared by ./play and ./check, which source it.

# install_missing LIST...: installs the packages of those lists that this machine lacks.
install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you; what is needed is listed in $*." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$@"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# How many compilers fit: one a core, but no more than the memory holds at about a gigabyte each.
parallel_jobs() {
    local cores gigabytes
    cores=$(nproc)
    gigabytes=$(awk '/^MemAvailable/ { print int($2 / 1048576) }' /proc/meminfo)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# build PRESET [TARGET...]: configures the preset and builds those targets, or all.
build() {
    local preset=$1 checks=OFF
    shift
    pkg-config --exists gmock benchmark && checks=ON
    cmake --preset "$preset" -DTAVERN_CHECKS=$checks --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(parallel_jobs)}" --target "${@:-all}"
}
