# Sourced by the start and test commands: makes sure the Debian packages the build needs are
# installed. As root it installs what is missing; otherwise it names the command and stops.

readonly OMBRIX_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev nlohmann-json3-dev scdoc
  qt6-base-dev qt6-svg-dev libxcb1-dev fonts-wine
)

# What the tests of ombrix's manual page and shell completions use where it is there: a roff
# formatter, and each shell to check its completion file (bash-completion for a real run).
readonly OMBRIX_COMPLETION_TEST_PACKAGES=(groff-base bash-completion zsh fish)

# What the scripts that run the real window under a virtual display need on top.
readonly OMBRIX_DISPLAY_PACKAGES=(xvfb xauth xdotool x11-utils imagemagick python3)

# What the command line's memory measurement needs on top (GNU time reports the peak).
readonly OMBRIX_MEASURING_PACKAGES=(time)

# What building the Debian package needs on top (cpack's DEB generator reads the programs'
# library needs with file and dpkg-shlibdeps), and what checking the installed package needs:
# xdg-mime reads the MIME database through File::MimeInfo where no desktop is running.
readonly OMBRIX_PACKAGING_PACKAGES=(dpkg-dev file)
readonly OMBRIX_INSTALL_CHECK_PACKAGES=(
  desktop-file-utils appstream man-db shared-mime-info xdg-utils libfile-mimeinfo-perl
)

ombrix_missing_packages() {
  local wanted
  for wanted in "$@"; do
    dpkg-query -W -f='${Status}' "$wanted" 2>/dev/null | grep -q 'install ok installed' ||
      printf '%s\n' "$wanted"
  done
}

ombrix_ensure_packages() {
  local missing
  mapfile -t missing < <(ombrix_missing_packages "${OMBRIX_PACKAGES[@]}" "$@")
  ((${#missing[@]} == 0)) && return 0
  if ((EUID != 0)); then
    echo "Some packages are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}" >&2
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
