#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine and checks it as a user meets it:
# for the window and the toolbox, the installed desktop entry and AppStream metadata
# validate and are named alike, the entry's icon is there, its command is found on PATH and
# starts the program (offscreen), and the program's WM_CLASS is the entry's StartupWMClass;
# the toolbox's entry, run as a file manager runs it, opens a Touchstone file on the
# S-parameter page, and the installed MIME types name such files and list the toolbox for them;
# the installed ombrix computes, finds its drawing module and draws an SVG with it (no
# display), `man ombrix` shows its manual and its shell completions are where each shell
# looks. Removes the package again at the end, also when a check fails. It
# installs into the system, so it runs as root, on a machine that can be spared for it (CI).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

readonly package=harnwick-ombrix

if ((EUID != 0)); then
  echo "This installs $package into the system: run it as root." >&2
  exit 1
fi
if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed'; then
  echo "$package is installed already; remove it first with: dpkg -r $package" >&2
  exit 1
fi
ombrix_ensure_packages "${OMBRIX_INSTALL_CHECK_PACKAGES[@]}" "${OMBRIX_DISPLAY_PACKAGES[@]}"

scripts/package.sh
debs=(build/package/"$package"_*.deb)
((${#debs[@]} == 1)) || { echo "Expected one package, found: ${debs[*]}" >&2; exit 1; }

remove_package() {
  dpkg -r "$package" >/dev/null
  echo "Removed $package."
}
trap remove_package EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$PWD/${debs[0]}"

passed=0
failed=0
check() {
  local name=$1
  shift
  if "$@"; then
    echo "ok: $name"
    passed=$((passed + 1))
  else
    echo "FAILED: $name"
    failed=$((failed + 1))
  fi
}

installed_files() {
  dpkg -L "$package" | grep -E "$1"
}
mapfile -t desktops < <(installed_files '^/usr/share/applications/[^/]+\.desktop$')
mapfile -t metainfos < <(installed_files '^/usr/share/metainfo/[^/]+\.metainfo\.xml$')

# entry_value FILE KEY: the value of KEY in the desktop entry FILE.
entry_value() {
  sed -n "s/^$2=//p;T;q" "$1"
}

icon_installed() {
  compgen -G "/usr/share/icons/hicolor/*/apps/$(entry_value "$1" Icon).*" >/dev/null
}

exec_command() {
  entry_value "$1" Exec | cut -d ' ' -f 1
}

# The command is the package's own program, not one that happens to be on PATH already.
exec_on_path() {
  local program
  program=$(command -v "$(exec_command "$1")") && dpkg -S "$program" | grep -q "^$package:"
}

program_starts() {
  local pid
  QT_QPA_PLATFORM=offscreen "$(exec_command "$1")" &
  pid=$!
  sleep 2
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid" || echo "The program ended early with status $?." >&2
    return 1
  fi
  kill "$pid"
  wait "$pid" || true
}

# The entry FILE is "ID.desktop" for the ID of the metadata that launches it.
entry_named_after_metainfo() {
  local id
  id=$(basename "$1" .desktop)
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "/usr/share/metainfo/$id.metainfo.xml"
}

# Docks link a window to its launcher by the class half of its WM_CLASS: starts the command of
# the entry FILE on a virtual display and reads the class off its window with xprop.
wm_class_matches_entry() {
  local class
  class=$(xvfb-run --auto-servernum bash -c '
    "$1" &
    for _ in {1..50}; do
      id=$(xdotool search --pid $! 2>/dev/null | tail -n 1) && [[ -n $id ]] &&
        xprop -id "$id" WM_CLASS | grep -q "\"" && break
      sleep 0.2
    done
    xprop -id "$id" WM_CLASS | sed -E "s/.*\", \"(.*)\"$/\1/"
    kill $!' _ "$(exec_command "$1")")
  [[ $class == "$(entry_value "$1" StartupWMClass)" ]] || {
    echo "WM_CLASS class \"$class\", StartupWMClass \"$(entry_value "$1" StartupWMClass)\"" >&2
    return 1
  }
}

# entry_command_for_file ENTRY FILE: the command, one word a line, that a file manager runs to
# open FILE with ENTRY: the Exec line's words with %f and %F replaced by the file's path, %u
# and %U by its file: URL, and the other field codes dropped. The entries here quote nothing.
entry_command_for_file() {
  local words word
  read -ra words <<<"$(entry_value "$1" Exec)"
  for word in "${words[@]}"; do
    case $word in
      %f | %F) printf '%s\n' "$2" ;;
      %u | %U) printf 'file://%s\n' "$2" ;;
      %?) ;;
      *) printf '%s\n' "$word" ;;
    esac
  done
}

write_touchstone_file() {
  printf '! a two-port\n# GHz S MA R 50\n1 0.5 0 0.9 -90 0.9 -90 0.5 0\n' >"$1"
}

# close_window ID: asks the X window ID to close, as a window manager's close button does
# (WM_DELETE_WINDOW), so that the program ends as it does for a user. Debian 12's xdotool
# cannot send that message, and the virtual display has no window manager to do it.
close_window() {
  python3 - "$1" <<'EOF'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                           ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

class ClientMessage(ctypes.Structure):  # XClientMessageEvent, padded to the size of an XEvent
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]

display = x11.XOpenDisplay(None)
window = int(sys.argv[1])
event = ClientMessage(type=33, window=window, format=32,
                      message_type=x11.XInternAtom(display, b"WM_PROTOCOLS", 0))
event.data[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sent = x11.XSendEvent(display, window, 0, 0, ctypes.byref(event))
x11.XCloseDisplay(display)
sys.exit(0 if sent else 1)
EOF
}

# show_and_close_toolbox COMMAND...: runs COMMAND and closes the toolbox's window once it shows.
show_and_close_toolbox() {
  local id=
  timeout 60 "$@" &
  for _ in {1..100}; do
    id=$(xdotool search --onlyvisible --name '^Harnwick Ombrix Toolbox$' 2>/dev/null | head -n 1)
    [[ -n $id ]] && break
    sleep 0.2
  done
  [[ -n $id ]] && close_window "$id"
  wait $!
}

# A file manager opening a Touchstone file with the entry ENTRY: runs the command it would
# for a two-port file, on a virtual display and with a configuration folder of its own,
# closes the window once it shows and reads the settings the toolbox saves on closing. The
# file opened on the S-parameter page is the first of that page's recent files. (The toolbox
# saves its settings when its window closes; killed, it saves nothing.)
entry_opens_touchstone_file() {
  local work command recent
  work=$(mktemp -d)
  write_touchstone_file "$work/amp.s2p"
  mapfile -t command < <(entry_command_for_file "$1" "$work/amp.s2p")
  # xvfb-run runs under /bin/sh, which drops exported bash functions: they go in as text.
  XDG_CONFIG_HOME=$work/config xvfb-run --auto-servernum bash -c \
    "$(declare -f close_window show_and_close_toolbox); show_and_close_toolbox \"\$@\"" \
    _ "${command[@]}"
  recent=$(sed -n '/^\[sparam\]$/,/^\[/s/^recent=//p' "$work/config/harnwick-ombrix/toolbox.ini" \
    2>/dev/null)
  rm -rf "$work"
  [[ ${recent%%,*} == "$work/amp.s2p" ]] || {
    echo "command: ${command[*]}; recent files saved: \"$recent\"" >&2
    return 1
  }
}

# touchstone_type_is NAME TYPE: the installed MIME database gives a Touchstone file named NAME
# the type TYPE.
touchstone_type_is() {
  local work type
  work=$(mktemp -d)
  write_touchstone_file "$work/$1"
  type=$(xdg-mime query filetype "$work/$1")
  rm -rf "$work"
  [[ $type == "$2" ]] || {
    echo "$1: $type" >&2
    return 1
  }
}

# The desktop database lists the toolbox for the type TYPE, so that a file manager offers it.
toolbox_opens_type() {
  [[ $(xdg-mime query default "$1") == org.harnwick.ombrix.toolbox.desktop ]]
}

ombrix_level_first_line() {
  local output
  output=$(ombrix level 0 dBm)
  [[ ${output%%$'\n'*} == "107.0 dBuv" ]] || {
    echo "ombrix level 0 dBm printed:" >&2
    echo "$output" >&2
    return 1
  }
}

# The module ombrix loads for --plot is installed, finds every library it needs, and draws.
plot_module_loads() {
  local module missing
  module=$(installed_files '/harnwick-ombrix/ombrix-plot\.so$') && [[ -f $module ]] || {
    echo "no ombrix-plot.so in the package" >&2
    return 1
  }
  missing=$(ldd "$module" | grep 'not found') && {
    echo "$module needs: $missing" >&2
    return 1
  }
  return 0
}

ombrix_draws_svg() {
  local work status=0
  work=$(mktemp -d)
  printf '# frequency [MHz], level [dBuV]\n0.15 40\n1 35\n30 30\n' >"$work/scan.txt"
  env -u DISPLAY -u WAYLAND_DISPLAY ombrix scan "$work/scan.txt" --freq-unit MHz \
    --limit cispr32-b-conducted-qp --plot "$work/scan.svg" >/dev/null || status=$?
  if ((status >= 64)) || ! grep -q '<svg' "$work/scan.svg" 2>/dev/null; then
    echo "ombrix scan --plot ended with status $status and no SVG" >&2
    status=1
  else
    status=0
  fi
  rm -rf "$work"
  return "$status"
}

# The drawing module draws on Qt's offscreen platform, which Debian ships apart from Qt Gui.
depends_on_offscreen_platform() {
  dpkg-query -W -f='${Depends}' "$package" | grep -qw qt6-qpa-plugins
}

manual_renders() {
  local page
  page=$(MANPAGER=cat MANWIDTH=80 man ombrix 2>&1) && [[ $page == *"ombrix level 0 dBm"* ]] || {
    echo "man ombrix showed:" >&2
    echo "$page" >&2
    return 1
  }
}

completion_installed() {
  dpkg -L "$package" | grep -qx "$1" && [[ -s $1 ]]
}

release_matches_package() {
  local version
  version=$(dpkg-query -W -f='${Version}' "$package")
  grep -q "<release version=\"$version\"" "$1"
}

# The build machine has the font anyway; what counts is that the package brings it along.
depends_on_font() {
  dpkg-query -W -f='${Depends}' "$package" | grep -qw fonts-wine
}

check "two desktop entries, the window's and the toolbox's" test "${#desktops[@]}" -eq 2
check "two AppStream metadata files" test "${#metainfos[@]}" -eq 2
for metainfo in "${metainfos[@]}"; do
  check "AppStream metadata validates ($metainfo)" \
    appstreamcli validate --no-net --pedantic "$metainfo"
  check "AppStream metadata names this release ($metainfo)" release_matches_package "$metainfo"
done
for desktop in "${desktops[@]}"; do
  program=$(entry_value "$desktop" Name)
  check "desktop entry validates ($desktop)" desktop-file-validate "$desktop"
  check "$program: the entry is named after its AppStream id" entry_named_after_metainfo "$desktop"
  check "$program: the entry's icon is installed" icon_installed "$desktop"
  check "$program: the entry's command is the package's, on PATH" exec_on_path "$desktop"
  check "$program starts from the entry's command and keeps running" program_starts "$desktop"
  check "$program: its WM_CLASS class is the entry's StartupWMClass" wm_class_matches_entry "$desktop"
done
toolbox_entry=/usr/share/applications/org.harnwick.ombrix.toolbox.desktop
check "the toolbox's entry opens a Touchstone file on the S-parameter page" \
  entry_opens_touchstone_file "$toolbox_entry"
for named in amp.s2p:application/x-touchstone-s2p AMP.S2P:application/x-touchstone-s2p \
  probe.s1p:application/x-touchstone-s1p hybrid.S12P:application/x-touchstone; do
  check "${named%%:*} is of type ${named#*:}" touchstone_type_is "${named%%:*}" "${named#*:}"
done
for type in application/x-touchstone application/x-touchstone-s2p; do
  check "the toolbox opens $type" toolbox_opens_type "$type"
done
check "ombrix level 0 dBm prints 107.0 dBuv first" ombrix_level_first_line
check "the package depends on the window's font" depends_on_font
check "the drawing module is installed and finds its libraries" plot_module_loads
check "the package depends on Qt's offscreen platform" depends_on_offscreen_platform
check "ombrix scan --plot draws an SVG without a display" ombrix_draws_svg
check "man ombrix renders the manual" manual_renders
check "bash completion is installed" completion_installed /usr/share/bash-completion/completions/ombrix
check "zsh completion is installed" completion_installed /usr/share/zsh/vendor-completions/_ombrix
check "fish completion is installed" completion_installed /usr/share/fish/vendor_completions.d/ombrix.fish

echo "$passed passed, $failed failed"
((failed == 0))
