# bash completion for ombrix(1): commands, options, units, reflection kinds and formats.

_ombrix() {
  local cur prev words cword
  _init_completion -n = || return

  local units='dBuv dBmV dBV dBuA dBmA dBA dBpW dBm dBW uV mV V uA mA A pW mW W dBuV dBµV dBµA dBmW µV µA'
  local kinds='vswr coef rl'
  local formats='text tsv csv json'

  case $prev in
    --format)
      COMPREPLY=($(compgen -W "$formats" -- "$cur"))
      return
      ;;
    --impedance)
      return
      ;;
  esac
  if [[ $cur == --format=* ]]; then
    COMPREPLY=($(compgen -W "$formats" -- "${cur#--format=}"))
    return
  fi

  local command='' i
  local -a entries=()
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --impedance | --format) ((i++)) ;;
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

  if [[ -z $command ]]; then
    COMPREPLY=($(compgen -W 'level gain reflect --help --version' -- "$cur"))
    return
  fi
  if [[ $cur == --* ]]; then
    case $command in
      level) COMPREPLY=($(compgen -W '--impedance --format --help' -- "$cur")) ;;
      gain | reflect) COMPREPLY=($(compgen -W '--format --help' -- "$cur")) ;;
    esac
    return
  fi
  case $command in
    level)
      ((${#entries[@]} == 1)) && COMPREPLY=($(compgen -W "$units" -- "$cur"))
      ;;
    reflect)
      ((${#entries[@]} == 0)) && COMPREPLY=($(compgen -W "$kinds" -- "$cur"))
      ;;
  esac
} &&
  complete -F _ombrix ombrix
