#!/usr/bin/env bash
# Makes sure a Debian machine has what one of the two commands needs, installing what is missing.
#   setup.sh example   cmake, a C++ compiler, make
#   setup.sh test      the same and GoogleTest; also a locale with a decimal comma (de_DE.UTF-8),
#                      without which the formatter's locale test is skipped rather than failing
# Installs with apt-get as root, or through sudo for another user. Where neither works it stops
# with the exact command to run as root. Does nothing when everything is there.
set -euo pipefail

what=${1:-}
case "$what" in
  example|test) ;;
  *) echo "usage: $0 example|test" >&2; exit 2 ;;
esac

# Debian packages still missing. Tools are looked for by command, so a compiler or a newer CMake
# installed some other way is used as it is.
missing=()
command -v cmake >/dev/null || missing+=(cmake)
[ -n "${CXX:-}" ] || command -v c++ >/dev/null || command -v g++ >/dev/null || missing+=(g++)
command -v make >/dev/null || missing+=(make)
if [ "$what" = test ]; then
  # libgtest-dev carries the headers, the static libraries and the CMake package; the tests do
  # not use GoogleMock.
  [ -f /usr/include/gtest/gtest.h ] || [ -f /usr/local/include/gtest/gtest.h ] || missing+=(libgtest-dev)
fi

# Runs a command as root: directly when we are root, else through sudo (which may ask for the
# password). Fails when neither is possible.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    return 1
  fi
}

# apt-get's and dpkg's output goes to a log, shown only when the install fails.
apt_install() {
  command -v apt-get >/dev/null || return 1
  local log
  log=$(mktemp)
  if as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq >"$log" 2>&1 &&
     as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" \
       >>"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  tail -n 20 "$log" >&2
  rm -f "$log"
  return 1
}

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]} (needed by ./scripts/$what.sh)"
  if ! apt_install "${missing[@]}"; then
    {
      echo
      echo "setup: cannot install what ./scripts/$what.sh needs: ${missing[*]}"
      if ! command -v apt-get >/dev/null; then
        echo "This is not a Debian machine (no apt-get). Install with your package manager:"
        echo "CMake 3.20 or newer, a C++20 compiler (g++ 12), make and, for the tests, GoogleTest."
      else
        [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null ||
          echo "You are not root and sudo is not installed."
        echo "As root, run:"
        echo
        echo "    apt-get update && apt-get install -y ${missing[*]}"
        echo
        echo "then run ./scripts/$what.sh again."
      fi
    } >&2
    exit 1
  fi
fi

[ "$what" = test ] || exit 0

# A locale whose C library writes a decimal comma, so that the formatter's test of the host
# locale runs. Optional: when it cannot be made, that one test is skipped and the rest run.
has_comma_locale() { locale -a 2>/dev/null | grep -qiE '^de_DE\.utf-?8$'; }
make_comma_locale() {
  if ! command -v locale-gen >/dev/null; then
    apt_install locales || return 1
  fi
  as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen || return 1
  if ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen; then
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null || return 1
  fi
  as_root locale-gen >/dev/null
}
if ! has_comma_locale; then
  echo "setup: generating the locale de_DE.UTF-8 (for the formatter's locale test)"
  if ! make_comma_locale || ! has_comma_locale; then
    {
      echo "setup: could not generate de_DE.UTF-8; the formatter's locale test will be skipped."
      echo "To run it, as root: apt-get install -y locales, uncomment 'de_DE.UTF-8 UTF-8' in"
      echo "/etc/locale.gen, then run locale-gen."
    } >&2
  fi
fi
