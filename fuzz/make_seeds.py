#!/usr/bin/env python3
"""Writes the seed corpora of the fuzzers into fuzz/corpus/<target>/, one small file per
worked example: the entry texts, the number texts, the level and reflection conversions, the
Touchstone files and the scans, factor tables and limit lines (among them NUL bytes and lines
far longer than any record).

Run it again after changing a fuzzer's input layout; the layouts are described at the top of
each fuzzer. Values are the doubles written here, or, where marked, the nearest extended value.
"""
import math
import shutil
import struct
from fractions import Fraction
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"


def extended_bits(significand, sign_and_exponent):
    return struct.pack("<QH", significand, sign_and_exponent)


def extended_from_fraction(value, negative=False):
    """The extended value nearest a positive rational, ties to even, as its 10 bytes."""
    exponent = value.numerator.bit_length() - value.denominator.bit_length()
    while Fraction(2) ** exponent > value:
        exponent -= 1
    while Fraction(2) ** (exponent + 1) <= value:
        exponent += 1
    scaled = value / Fraction(2) ** (exponent - 63)
    significand = math.floor(scaled)
    remainder = scaled - significand
    if remainder > Fraction(1, 2) or (remainder == Fraction(1, 2) and significand % 2 == 1):
        significand += 1
    if significand == 1 << 64:
        significand >>= 1
        exponent += 1
    return extended_bits(significand, (exponent + 16383) | (0x8000 if negative else 0))


def extended_from_double(x):
    """A double widened exactly to extended precision."""
    sign = 0x8000 if math.copysign(1.0, x) < 0 else 0
    if math.isnan(x):
        return extended_bits(0xC000000000000000, 0x7FFF)
    if math.isinf(x):
        return extended_bits(1 << 63, 0x7FFF | sign)
    if x == 0:
        return extended_bits(0, sign)
    return extended_from_fraction(Fraction(abs(x)), sign != 0)


def number_text(value, precision, digits):
    return value + struct.pack("<ii", precision, digits)


def write(target, name, data):
    directory = CORPUS / target
    directory.mkdir(parents=True, exist_ok=True)
    (directory / name).write_bytes(data)


def entry_seeds():
    texts = {
        "decimal_comma": "1,5", "small_comma": "0,001", "comma_then_point": "1,000.5",
        "two_commas": "1,000,5", "letters": "abc", "empty": "", "blanks": "   ",
        "exponent": "1e3", "negative_exponent": "1E-3", "leading_blank": " 2",
        "trailing_blank": "2 ", "minus_zero": "-0", "signed_fraction": "+.5", "point": ".",
        "bare_exponent": "e5", "minus": "-", "open_exponent": "1e", "open_exponent_sign": "1e+",
        "two_points": "1.2.3", "trailing_letters": "12abc", "blank_after_sign": "- 2",
        "hexadecimal": "0x10", "d_exponent": "1d3", "twenty_digits": "12345678901234567890",
        "near_largest": "1e4932", "beyond_largest": "2e4932", "overflow": "1e5000",
        "infinite_scale": "1e5120", "zero_infinite_scale": "0e6000",
        "negative_infinite_scale": "-1e6000", "underflow": "1e-5000", "tab": "\t1",
        "long_fraction": "0." + "0" * 199 + "1e200",
        # 10^4933: the digit accumulator leaves the extended range before any scaling.
        "accumulator_overflow": "1" + "0" * 4933 + "e-4933",
    }
    for name, text in texts.items():
        write("parse_number", name, text.encode())


def number_text_seeds():
    format_result = {
        "half": 0.5, "tenth": 0.1, "0_12345": 0.12345, "1e_minus_10": 1e-10,
        "minus_2_5e_minus_4": -2.5e-4, "carry_raises_exponent": 0.00099996,
        "carry_to_one": 0.99999, "zero": 0.0, "minus_zero": -0.0, "one": 1.0, "minus_one": -1.0,
        "carry_into_tens": 9.96, "12_345": 12.345, "carry_into_thousands": 999.95,
        "six_integer_digits": 123456.7, "carry_to_seven_digits": 999999.5,
        "seven_digits": 1234567.0, "1e300": 1e300, "smallest_double": 5e-324,
        "first_digit_significant": 9.98e-206, "inf": math.inf, "minus_inf": -math.inf,
        "nan": math.nan,
    }
    for name, x in format_result.items():
        write("number_text", "format_result_" + name, number_text(extended_from_double(x), 4, 1))

    plain = {
        "one_and_a_half": extended_from_double(1.5), "fifty": extended_from_double(50.0),
        "two_thirds": extended_from_fraction(Fraction(2, 3)),
        "smallest_fixed": extended_from_double(0.0001),
        "largest_scientific_below_one": extended_from_double(0.00001),
        "1_5e_minus_7": extended_from_double(1.5e-7),
        "fifteen_nines": extended_from_double(999999999999999.0),
        "1e15": extended_from_double(1e15),
        "eighteen_digits": extended_from_double(123456789012345678.0),
        "sixteen_nines": extended_from_fraction(Fraction(9999999999999999)),
        "near_largest_extended": extended_from_fraction(Fraction(10) ** 4932),
    }
    for name, x in plain.items():
        write("number_text", "plain_" + name, number_text(x, 15, 0))

    layouts = {
        "exponent_zero": (extended_from_double(0.0), 4, 1),
        "fixed_rounds_away": (extended_from_double(-0.04), 6, 1),
        "fixed_leading_zeros": (extended_from_double(0.0123), 6, 4),
        "fixed_pads_decimals": (extended_from_double(2.5), 6, 3),
        "fixed_no_decimals": (extended_from_double(2.5), 6, 0),
        "fixed_pads_integer_digits": (extended_from_double(1234567.0), 7, 2),
        "fixed_decimals_clamped": (extended_from_double(0.5), 18, 40),
        "fixed_switch_keeps_exponent_digits": (extended_from_double(1234567.0), 3, 2),
        "general_minimum_exponent_digits": (extended_from_double(1.5e-7), 15, 3),
        "general_exponent_digits_above_four": (extended_from_double(1.5e-7), 15, 5),
        "general_precision_clamped_up": (extended_from_double(0.123), 0, 0),
        "general_pads_integer_zeros": (extended_from_double(1200.0), 4, 0),
        "general_precision_clamped_down": (extended_from_fraction(Fraction(1, 10)), 25, 0),
        "exponent_pads_digits": (extended_from_double(0.5), 6, 3),
        "exponent_plus_sign": (extended_from_double(12.5), 3, 0),
        "tie_down_to_even": (extended_from_fraction(Fraction(1000000000000000005)), 18, 0),
        "tie_up_to_even": (extended_from_fraction(Fraction(1000000000000000015)), 18, 0),
        "cut_rounds_half_up": (extended_from_fraction(Fraction(1, 8)), 2, 0),
    }
    for name, (x, precision, digits) in layouts.items():
        write("number_text", "layout_" + name, number_text(x, precision, digits))

    encodings = {
        "largest": extended_bits(0xFFFFFFFFFFFFFFFF, 0x7FFE),
        "smallest_normal": extended_bits(1 << 63, 0x0001),
        "denormal": extended_bits(0x4000000000000000, 0x0000),
        "pseudo_denormal": extended_bits(0x8000000000000000, 0x0000),
        "negative_pseudo_denormal": extended_bits(0xC000000000000000, 0x8000),
        "unnormal": extended_bits(0x4000000000000000, 0x3FFF),
        "pseudo_zero": extended_bits(0, 0x3FFF),
        "pseudo_infinity": extended_bits(0, 0x7FFF),
        "pseudo_nan": extended_bits(0x4000000000000001, 0x7FFF),
        "signalling_nan": extended_bits(0x8000000000000001, 0x7FFF),
    }
    for name, x in encodings.items():
        write("number_text", "encoding_" + name, number_text(x, 18, 18))


LEVEL_UNITS = ["dBuv", "dBmV", "dBV", "dBuA", "dBmA", "dBA", "dBpW", "dBm", "dBW",
               "uV", "mV", "V", "uA", "mA", "A", "pW", "mW", "W"]


def level(from_unit, to_unit, value, impedance=50.0):
    def index(unit):
        return LEVEL_UNITS.index(unit) if isinstance(unit, str) else unit
    return struct.pack("<iidd", index(from_unit), index(to_unit), value, impedance)


def level_seeds():
    for unit in LEVEL_UNITS:
        write("convert_level", "0_dBm_to_" + unit, level("dBm", unit, 0.0))
    cases = {
        "0_dBm_at_75_ohms": level("dBm", "dBuv", 0.0, 75.0),
        "minus_10_dBm": level("dBm", "dBuv", -10.0),
        "1_pW_to_uV": level("pW", "uV", 1.0), "1_pW_to_V": level("pW", "V", 1.0),
        "1_pW_to_uA": level("pW", "uA", 1.0), "1_pW_to_dBuv": level("pW", "dBuv", 1.0),
        "1_V_to_dBuv": level("V", "dBuv", 1.0), "1_V_to_dBm": level("V", "dBm", 1.0),
        "1_V_to_mW": level("V", "mW", 1.0), "20_dBuv_to_uV": level("dBuv", "uV", 20.0),
        "0_dBuv_to_uV": level("dBuv", "uV", 0.0), "0_uV_to_dBuv": level("uV", "dBuv", 0.0),
        "0_uV_to_mV": level("uV", "mV", 0.0), "3100_dBuv_to_pW": level("dBuv", "pW", 3100.0),
        "3100_dBuv_to_mW": level("dBuv", "mW", 3100.0),
        "3100_dBuv_to_uV": level("dBuv", "uV", 3100.0),
        "minus_7000_dBuv_to_uV": level("dBuv", "uV", -7000.0),
        "minus_100000_dBuv_to_uV": level("dBuv", "uV", -100000.0),
        "minus_100001_dBuv_to_uV": level("dBuv", "uV", -100001.0),
        "unit_outside": level(18, "dBuv", 1.0),
    }
    for name, data in cases.items():
        write("convert_level", name, data)


def reflection_seeds():
    inputs = {
        "vswr_2": (0, 2.0), "coefficient_half": (1, 0.5), "return_loss_20": (2, 20.0),
        "vswr_1": (0, 1.0), "coefficient_0": (1, 0.0), "return_loss_0": (2, 0.0),
        "return_loss_minus_6": (2, -6.0), "return_loss_98660": (2, 98660.0),
        "return_loss_98661": (2, 98661.0), "vswr_inf": (0, math.inf),
    }
    for name, (kind, value) in inputs.items():
        for row in range(4):
            write("convert_reflection", f"{name}_row_{row}", struct.pack("<iid", kind, row, value))
    write("convert_reflection", "kind_outside", struct.pack("<iid", 3, 0, 2.0))


# A text of about 4000 bytes, near the longest input fuzz/run.sh gives these fuzzers.
LONG = 4000


def touchstone_seeds():
    """The first byte is the port count's selector (see touchstone_fuzzer.cpp)."""
    texts = {
        "one_port_version1": b"\x00# MHz S RI R 75\n1 0.5 -0.25\n2 0.4 -0.3\n",
        "three_port_version1": b"\x02#\tKHZ Z DB R 50\n1 1 0 2 0 3 0\n  4 0 5 0 6 0\n"
                               b"  7 0 8 0 9 0\n",
        "two_port_noise_version1": b"\x01! two-port with noise\n# GHz S MA\n"
                                   b"1 0.9 -10 2.1 80 0.01 5 0.8 -20\n"
                                   b"2 0.8 -20 2.0 70 0.02 10 0.7 -30\n"
                                   b"1 1.5 0.3 45 0.4\n3 1.7 0.25 -60 0.5\n",
        "lower_version2": b"\x06[Version] 2.0\n#\n[Number of Ports] 3\n[Number of Frequencies] 1\n"
                          b"[Matrix Format] Lower\n[Begin Information]\n[End Information]\n"
                          b"[Network Data]\n1 1 0\n2 0 3 0\n4 0 5 0 6 0\n[End]\n",
        "two_port_version2": b"\x04[Version] 2.0\n# GHz Y RI R 50\n[Number of Ports] 2\n"
                             b"[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n"
                             b"[Number of Noise Frequencies] 1\n[Reference] 50\n 75\n"
                             b"[Network Data]\n1 1 0 2 0 3 0 4 0\n[Noise Data]\n"
                             b"1 1.2 0.5 90 30\n[End]\n",
        # Bytes no text has, and lines far longer than any record's.
        "nul_in_a_number": b"\x00# MHz S RI R 50\n1 0.5 0\n2 0.5\x00 0\n",
        "nul_in_the_option_line": b"\x01# GHz S\x00 MA\n1 0.9 -10 2.1 80 0.01 5 0.8 -20\n",
        "nul_alone": b"\x00\x00\x00\x00",
        "byte_order_mark": b"\x00\xef\xbb\xbf# MHz S MA\n1 1 179.93\n",
        "long_line_of_numbers": b"\x00# MHz S RI\n1" + b" 0" * (LONG // 2) + b"\n",
        "long_number": b"\x00# MHz S RI\n1 0." + b"5" * LONG + b" 0\n",
        "long_comment_before_version2": b"\x04! " + b"x" * LONG + b"\n[Version] 2.0\n",
        "line_without_end": b"\x00# MHz S RI\n" + b"1 0 0 " * (LONG // 6),
        "repeated_two_port_frequency": b"\x01# GHz S RI\n1 1 0 2 0 3 0 4 0\n"
                                       b"1 1 0 2 0 3 0 4 0\n",
    }
    for name, data in texts.items():
        write("touchstone", name, data)


def emission_file_seeds():
    """The first byte chooses the reader and a scan's layout (see emission_files_fuzzer.cpp)."""
    texts = {
        "scan_semicolon": b"\x00Frequency [MHz];Level [dBuV]\n0,15;45,2\n0,16;44,9\n",
        "scan_tabs_column3": b"\x04# trace\nHz\tdBuV\tdBm\n1e6\t10\t-97\n2e6\t11\t-96\n",
        "factor_table": b"\x01MHz dB/m\n30 12.5\n300 18\n1000 24\n",
        "limit_steps": b"\x02# standard: CISPR 32\n# detector: qp\n# detector: av above 1 GHz\n"
                       b"MHz dBuV/m\n30 40\n230 40\n230 47\n1000 47\n",
        # Bytes no text has, and lines far longer than any row's.
        "scan_nul_in_a_row": b"\x00Frequency [MHz];Level [dBuV]\n0,15;45\x002\n0,16;44,9\n",
        "factor_nul_alone": b"\x01\x00\x00\x00",
        "limit_nul_in_a_comment": b"\x02# standard:\x00 CISPR 32\nMHz dBuV/m\n30 40\n230 40\n",
        "scan_long_header": b"\x00" + b"h" * LONG + b"\nMHz dBuV\n30 40\n31 41\n",
        "limit_long_row": b"\x02MHz dBuV/m\n30 40" + b" 40" * (LONG // 3) + b"\n230 40\n",
        "scan_long_number": b"\x00MHz dBuV\n30 4" + b"0" * LONG + b"\n31 41\n",
        "factor_line_without_end": b"\x01MHz dB\n" + b"30 1 " * (LONG // 5),
    }
    for name, data in texts.items():
        write("emission_files", name, data)


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    entry_seeds()
    number_text_seeds()
    level_seeds()
    reflection_seeds()
    touchstone_seeds()
    emission_file_seeds()


if __name__ == "__main__":
    main()
