# shellcheck shell=bash
# Sourced by the project's commands, so that each can install what it needs.

# need_packages PACKAGE[=PROBE]...
#
# Installs those of the named Debian packages that are missing. PROBE is a command that succeeds
# when the thing is there, however it was installed; it is all we have to go by where there is no
# apt. Everything is said on standard error.
need_packages() {
  local entry missing=()
  for entry in "$@"; do
    is_present "$entry" || missing+=("${entry%%=*}")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these first (the names are Debian's): ${missing[*]}" >&2
    return 1
  fi
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing with apt: ${missing[*]}" >&2
  # One unreachable source fails the update, though the install may well succeed.
  "${as_root[@]}" apt-get update -qq >&2 || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

is_present() {
  local package=${1%%=*} probe=${1#*=}
  [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *"ok installed" ]] && return
  [[ $1 == *=* ]] && eval "$probe" >/dev/null 2>&1
}
