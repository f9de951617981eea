# bash completion for ombrix(1): commands, options, units, reflection kinds, formats, resistor
# series, detectors, built-in limits, Touchstone files and the files of an emission scan.

_ombrix() {
  local cur prev words cword
  _init_completion -n = || return

  local units='dBuv dBmV dBV dBuA dBmA dBA dBpW dBm dBW uV mV V uA mA A pW mW W dBuV dBµV dBµA dBmW µV µA'
  local field_units='dBuV/m V/m dBuA/m A/m dBpT T dBW/m2 W/m2 dBm/m2 mW/cm2 dBµV/m dBµA/m dBW/m² W/m² dBm/m² mW/cm² dBuv/m'
  local kinds='vswr coef rl ml reflected transmitted'
  local formats='text tsv csv json'
  local power_units='dBm dBW mW W'
  # The names that `ombrix limits` lists, one per file in data/limits.
  local limits='cispr32-a-conducted-av cispr32-a-conducted-qp cispr32-a-radiated-10m
    cispr32-a-radiated-3m cispr32-b-conducted-av cispr32-b-conducted-qp cispr32-b-radiated-10m
    cispr32-b-radiated-3m cispr32-b-radiated-3m-av cispr32-b-radiated-3m-pk fcc15-a-conducted-av
    fcc15-a-conducted-qp fcc15-a-radiated-10m fcc15-b-conducted-av fcc15-b-conducted-qp
    fcc15-b-radiated-3m'

  # The command and its entries so far, before the word being completed.
  local command='' i
  local -a entries=()
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --impedance | --format | --digits | --gain | --af | --cable | --z0 | --param | --ports) ((i++)) ;;
      --vf | --er | --loss | --gt | --gr) ((i++)) ;;
      --nf | --factor | --te | --snr | --temperature | --series | --to) ((i++)) ;;
      --unit | --freq-unit | --column | --limit | --margin | --detector | --peaks | --peak-width | --plot | --si) ((i++)) ;;
      --band) ((i += 2)) ;;
      --distance)
        # one length for eirp, the measuring and the judging distance for scan
        if [[ $command == scan ]]; then ((i += 2)); else ((i++)); fi
        ;;
      --tx)
        ((i += 2))
        ((i == cword)) && COMPREPLY=($(compgen -W "$power_units" -- "$cur")) && return
        ;;
      --*) ;;
      *)
        if [[ -z $command ]]; then
          command=${words[i]}
        else
          entries+=("${words[i]}")
        fi
        ;;
    esac
  done

  case $prev in
    --format)
      COMPREPLY=($(compgen -W "$formats" -- "$cur"))
      return
      ;;
    --factor | --gain)
      # a table file or a constant in dB for scan, a number elsewhere
      [[ $command == scan ]] && _filedir
      return
      ;;
    --impedance | --digits | --af | --cable | --z0 | --param | --band | --ports)
      return
      ;;
    --vf | --er | --loss | --distance | --gt | --gr | --tx)
      return
      ;;
    --nf | --te | --snr | --temperature | --to)
      return
      ;;
    --series)
      COMPREPLY=($(compgen -W 'E24 E96' -- "$cur"))
      return
      ;;
    --unit)
      COMPREPLY=($(compgen -W "$units" -- "$cur"))
      return
      ;;
    --freq-unit)
      COMPREPLY=($(compgen -W 'Hz kHz MHz GHz' -- "$cur"))
      return
      ;;
    --detector)
      COMPREPLY=($(compgen -W 'pk qp av' -- "$cur"))
      return
      ;;
    --si)
      COMPREPLY=($(compgen -W 'on off' -- "$cur"))
      return
      ;;
    --column | --margin | --peaks | --peak-width)
      return
      ;;
    --limit)
      COMPREPLY=($(compgen -W "$limits" -- "$cur"))
      _filedir
      return
      ;;
    --plot)
      _filedir '@(svg|png)'
      return
      ;;
  esac
  if [[ $cur == --format=* ]]; then
    COMPREPLY=($(compgen -W "$formats" -- "${cur#--format=}"))
    return
  fi

  if [[ -z $command ]]; then
    COMPREPLY=($(compgen -W 'level gain reflect load mismatch sum field wave antenna eirp link noise cascade pad sparam scan limits --help --version' -- "$cur"))
    return
  fi
  if [[ $cur == --* ]]; then
    local common='--digits --format --help'
    case $command in
      level) COMPREPLY=($(compgen -W "--impedance --gain $common" -- "$cur")) ;;
      gain) COMPREPLY=($(compgen -W "$common" -- "$cur")) ;;
      reflect) COMPREPLY=($(compgen -W "--all $common" -- "$cur")) ;;
      load | sum) COMPREPLY=($(compgen -W "--impedance $common" -- "$cur")) ;;
      mismatch) COMPREPLY=($(compgen -W "--coef $common" -- "$cur")) ;;
      field) COMPREPLY=($(compgen -W "--af --cable --gain --impedance --z0 $common" -- "$cur")) ;;
      wave) COMPREPLY=($(compgen -W "--vf --er $common" -- "$cur")) ;;
      antenna) COMPREPLY=($(compgen -W "--gain --af --impedance $common" -- "$cur")) ;;
      eirp) COMPREPLY=($(compgen -W "--gain --loss --distance $common" -- "$cur")) ;;
      link) COMPREPLY=($(compgen -W "--tx --gt --gr $common" -- "$cur")) ;;
      noise) COMPREPLY=($(compgen -W "--nf --factor --te --snr --temperature $common" -- "$cur")) ;;
      cascade) COMPREPLY=($(compgen -W "$common" -- "$cur")) ;;
      pad) COMPREPLY=($(compgen -W "--impedance --series --to $common" -- "$cur")) ;;
      sparam) COMPREPLY=($(compgen -W "--param --band --summary --impedance --ports --si $common" -- "$cur")) ;;
      scan)
        local scan_options='--unit --impedance --freq-unit --column --factor --gain --distance
          --limit --margin --detector --peaks --peak-width --plot --partial --si'
        COMPREPLY=($(compgen -W "$scan_options $common" -- "$cur"))
        ;;
      limits) COMPREPLY=($(compgen -W '--help' -- "$cur")) ;;
    esac
    return
  fi
  case $command in
    level)
      ((${#entries[@]} == 1)) && COMPREPLY=($(compgen -W "$units" -- "$cur"))
      ;;
    sum)
      ((${#entries[@]} % 2 == 1)) && COMPREPLY=($(compgen -W "$units" -- "$cur"))
      ;;
    field)
      ((${#entries[@]} == 1)) && COMPREPLY=($(compgen -W "$field_units $units" -- "$cur"))
      ;;
    eirp)
      ((${#entries[@]} == 1)) && COMPREPLY=($(compgen -W "$power_units" -- "$cur"))
      ;;
    reflect)
      ((${#entries[@]} == 0)) && COMPREPLY=($(compgen -W "$kinds" -- "$cur"))
      ;;
    sparam)
      ((${#entries[@]} == 0)) && _filedir '@([sS]+([0-9])[pP]|ts)'
      ;;
    scan)
      ((${#entries[@]} == 0)) && _filedir
      ;;
  esac
} &&
  complete -F _ombrix ombrix
