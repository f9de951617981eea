# fish completion for ombrix(1): commands, options, units, reflection kinds and formats.

set -l commands level gain reflect
set -l units dBuv dBmV dBV dBuA dBmA dBA dBpW dBm dBW uV mV V uA mA A pW mW W dBuV dBµV dBµA dBmW µV µA
set -l kinds vswr coef rl
set -l formats text tsv csv json

# The words after the command that are not options, before the current one.
function __ombrix_entry_count
    set -l words (commandline -opc)
    set -l count 0
    set -l skip_next 0
    for word in $words[3..-1]
        if test $skip_next = 1
            set skip_next 0
        else if contains -- $word --impedance --format
            set skip_next 1
        else if not string match -q -- '--*' $word
            set count (math $count + 1)
        end
    end
    echo $count
end

complete -c ombrix -f
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -l help -d 'Show the usage and the units'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -l version -d 'Show the version'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a level -d 'A level in all 18 units'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a gain -d 'Linear, voltage and power gain'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a reflect -d 'VSWR, reflection coefficient, return and mismatch loss'
complete -c ombrix -n "__fish_seen_subcommand_from $commands" -l format -x -a "$formats" -d 'Output format'
complete -c ombrix -n "__fish_seen_subcommand_from level" -l impedance -x -d 'Reference impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from level; and test (__ombrix_entry_count) = 1" -a "$units" -d 'Unit'
complete -c ombrix -n "__fish_seen_subcommand_from reflect; and test (__ombrix_entry_count) = 0" -a "$kinds" -d 'Kind'
