# fish completion for ombrix(1): commands, options, units, reflection kinds, formats, resistor
# series, detectors, built-in limits, Touchstone files and the files of an emission scan.

set -l commands level gain reflect load mismatch sum field wave antenna eirp link noise cascade pad sparam scan limits
set -l units dBuv dBmV dBV dBuA dBmA dBA dBpW dBm dBW uV mV V uA mA A pW mW W dBuV dBµV dBµA dBmW µV µA
set -l field_units dBuV/m V/m dBuA/m A/m dBpT T dBW/m2 W/m2 dBm/m2 mW/cm2 dBµV/m dBµA/m dBW/m² W/m² dBm/m² mW/cm² dBuv/m
set -l power_units dBm dBW mW W
set -l kinds vswr coef rl ml reflected transmitted
set -l formats text tsv csv json
# The names that `ombrix limits` lists, one per file in data/limits.
set -l limits cispr32-a-conducted-av cispr32-a-conducted-qp cispr32-a-radiated-10m cispr32-a-radiated-3m \
    cispr32-b-conducted-av cispr32-b-conducted-qp cispr32-b-radiated-10m cispr32-b-radiated-3m \
    cispr32-b-radiated-3m-av cispr32-b-radiated-3m-pk fcc15-a-conducted-av fcc15-a-conducted-qp \
    fcc15-a-radiated-10m fcc15-b-conducted-av fcc15-b-conducted-qp fcc15-b-radiated-3m

# The words after the command that are not options, before the current one.
function __ombrix_entry_count
    set -l words (commandline -opc)
    set -l count 0
    set -l skip_next 0
    for word in $words[3..-1]
        if test $skip_next -gt 0
            set skip_next (math $skip_next - 1)
        else if contains -- $word --impedance --format --digits --gain --af --cable --z0 --param --ports --vf --er --loss --gt --gr --nf --factor --te --snr --temperature --series --to
            set skip_next 1
        else if contains -- $word --unit --freq-unit --column --limit --margin --detector --peaks --peak-width --plot --si
            set skip_next 1
        else if test $word = --distance
            # one length for eirp, the measuring and the judging distance for scan
            if test "$words[2]" = scan
                set skip_next 2
            else
                set skip_next 1
            end
        else if contains -- $word --band --tx
            set skip_next 2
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
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a load -d 'The reflection of a load R + jX'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a mismatch -d 'The mismatch uncertainty of a source and a load'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a sum -d 'The total of uncorrelated levels'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a field -d 'A plane wave in the ten field units'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a wave -d 'Wavelength, half and quarter wavelength and period'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a antenna -d 'Antenna factor, gain and effective aperture'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a eirp -d 'EIRP, ERP and the field at a distance'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a link -d 'Free-space path loss and received power'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a noise -d 'Thermal noise, noise floor and sensitivity'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a cascade -d 'Noise figure and intercept of a chain of stages'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a pad -d 'The resistors of an attenuator or a minimum-loss pad'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a sparam -d 'Every quantity of a Touchstone file, per frequency'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a scan -d 'An emission scan judged against limit lines'
complete -c ombrix -n "not __fish_seen_subcommand_from $commands" -a limits -d 'The built-in limit lines'
complete -c ombrix -n "__fish_seen_subcommand_from $commands; and not __fish_seen_subcommand_from limits" -l format -x -a "$formats" -d 'Output format'
complete -c ombrix -n "__fish_seen_subcommand_from $commands; and not __fish_seen_subcommand_from limits" -l digits -x -d 'Significant digits of every number, 1 to 17'
complete -c ombrix -n "__fish_seen_subcommand_from level sum" -l impedance -x -d 'Reference impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from sparam" -l impedance -x -d 'Renormalise every port to this impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from sparam" -l param -x -d 'Parameter shown, as S21 or S10_2'
complete -c ombrix -n "__fish_seen_subcommand_from sparam" -l band -x -d 'Frequencies kept, F1 F2'
complete -c ombrix -n "__fish_seen_subcommand_from sparam" -l summary -d 'The worst values and the network checks too'
complete -c ombrix -n "__fish_seen_subcommand_from sparam" -l ports -x -d 'Port count of a file from standard input'
complete -c ombrix -n "__fish_seen_subcommand_from sparam scan" -l si -x -a 'on off' -d 'SI prefixes in text'
complete -c ombrix -n "__fish_seen_subcommand_from sparam; and test (__ombrix_entry_count) = 0" -F -d 'Touchstone file'
complete -c ombrix -n "__fish_seen_subcommand_from load" -l impedance -x -d 'Line impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from field" -l impedance -x -d 'Impedance of a reading in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from level" -l gain -x -d 'Gain of a stage in dB'
complete -c ombrix -n "__fish_seen_subcommand_from field" -l gain -x -d 'Preamplifier gain in dB'
complete -c ombrix -n "__fish_seen_subcommand_from field" -l af -x -d 'Antenna factor in dB'
complete -c ombrix -n "__fish_seen_subcommand_from field" -l cable -x -d 'Cable loss in dB'
complete -c ombrix -n "__fish_seen_subcommand_from field" -l z0 -x -d 'Wave impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from reflect" -l all -d 'The reflected and transmitted power too'
complete -c ombrix -n "__fish_seen_subcommand_from mismatch" -l coef -d 'A and B are reflection coefficients'
complete -c ombrix -n "__fish_seen_subcommand_from level; and test (__ombrix_entry_count) = 1" -a "$units" -d 'Unit'
complete -c ombrix -n "__fish_seen_subcommand_from sum; and test (math (__ombrix_entry_count) % 2) = 1" -a "$units" -d 'Unit'
complete -c ombrix -n "__fish_seen_subcommand_from field; and test (__ombrix_entry_count) = 1" -a "$field_units $units" -d 'Unit'
complete -c ombrix -n "__fish_seen_subcommand_from reflect; and test (__ombrix_entry_count) = 0" -a "$kinds" -d 'Kind'
complete -c ombrix -n "__fish_seen_subcommand_from wave" -l vf -x -d 'Velocity factor, above 0 and up to 1'
complete -c ombrix -n "__fish_seen_subcommand_from wave" -l er -x -d 'Relative permittivity, 1 or more'
complete -c ombrix -n "__fish_seen_subcommand_from antenna" -l gain -x -d 'Gain in dBi'
complete -c ombrix -n "__fish_seen_subcommand_from antenna" -l af -x -d 'Antenna factor in dB/m'
complete -c ombrix -n "__fish_seen_subcommand_from antenna" -l impedance -x -d 'Impedance of the load in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from eirp" -l gain -x -d 'Antenna gain in dBi'
complete -c ombrix -n "__fish_seen_subcommand_from eirp" -l loss -x -d 'Loss between transmitter and antenna in dB'
complete -c ombrix -n "__fish_seen_subcommand_from eirp" -l distance -x -d 'Distance of the field'
complete -c ombrix -n "__fish_seen_subcommand_from eirp; and test (__ombrix_entry_count) = 1" -a "$power_units" -d 'Unit'
complete -c ombrix -n "__fish_seen_subcommand_from link" -l tx -x -d 'Transmitter power, P UNIT'
complete -c ombrix -n "__fish_seen_subcommand_from link" -l gt -x -d 'Transmitting antenna gain in dBi'
complete -c ombrix -n "__fish_seen_subcommand_from link" -l gr -x -d 'Receiving antenna gain in dBi'
complete -c ombrix -n "__fish_seen_subcommand_from noise" -l nf -x -d 'Noise figure in dB'
complete -c ombrix -n "__fish_seen_subcommand_from noise" -l factor -x -d 'Noise figure as a noise factor'
complete -c ombrix -n "__fish_seen_subcommand_from noise" -l te -x -d 'Noise figure as a noise temperature in K'
complete -c ombrix -n "__fish_seen_subcommand_from noise" -l snr -x -d 'Signal-to-noise ratio needed, in dB'
complete -c ombrix -n "__fish_seen_subcommand_from noise" -l temperature -x -d 'Temperature of the source in K'
complete -c ombrix -n "__fish_seen_subcommand_from pad" -l impedance -x -d 'Impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from pad" -l series -x -a 'E24 E96' -d 'Round to a series of preferred values'
complete -c ombrix -n "__fish_seen_subcommand_from pad" -l to -x -d 'Minimum-loss pad to a lower impedance in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from scan; and test (__ombrix_entry_count) = 0" -F -d 'Scan file'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l unit -x -a "$units" -d 'Unit of the readings'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l impedance -x -d 'Impedance of the readings in ohms'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l freq-unit -x -a 'Hz kHz MHz GHz' -d 'Unit of the frequencies'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l column -x -d 'Column of the readings, 2 or more'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l factor -r -F -d 'Correction added, a table file or dB'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l gain -r -F -d 'Preamplifier gain subtracted, a table file or dB'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l distance -x -d 'Measured at D1 metres, judged at D2'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l limit -r -F -a "$limits" -d 'Built-in limit or limit file'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l margin -x -d 'Margin required below each limit in dB'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l detector -x -a 'pk qp av' -d 'Detector of the scan'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l peaks -x -d 'Count of peaks listed'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l peak-width -x -d 'Window of each peak in % of its frequency'
complete -c ombrix -n "__fish_seen_subcommand_from scan" -l plot -r -F -d 'Picture of the scan, SVG or PNG'
