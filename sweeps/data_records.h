// The records of network and noise data, read line by line into NetworkData: a frequency and
// its numbers over as many lines as they take, each record beginning on a line of its own.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string_view>

#include "sweeps/record_layout.h"
#include "sweeps/text_lines.h"
#include "sweeps/touchstone.h"

namespace ombrix::sweeps {

class RecordReader {
 public:
  // `noiseAfterFallingFrequency`: version 1 two-ports, whose noise data begins with the first
  // frequency not above the network frequency before it.
  RecordReader(NetworkData& data, long double frequencyScale, RecordLayout layout,
               bool noiseAfterFallingFrequency);

  // The counts version 2 declares: more records than these are refused.
  void SetLimits(long long networkRecords, long long noiseRecords);
  // Reserves room for at most this many network records.
  void Reserve(std::size_t networkRecords);
  // The records from now on are noise data (version 2's [Noise Data]).
  void StartNoiseSection() { inNoise_ = true; }
  bool InNoiseSection() const { return inNoise_; }

  void ReadLine(const TextLine& line);
  // Refuses a record left with too few numbers where the data ends.
  void Finish() const;

 private:
  void StartRecord(std::string_view frequencyWord, long line);
  void CheckNetworkFrequency(long double frequency, std::string_view word, long line);
  void CheckNoiseFrequency(long double frequency, std::string_view word, long line) const;
  void Store(double value);
  void CloseRecord();
  [[noreturn]] void RefuseTooMany(std::string_view rest, long line) const;
  std::string RecordName() const;

  NetworkData& data_;
  long double frequencyScale_;
  RecordLayout layout_;
  bool noiseAfterFallingFrequency_;
  bool inNoise_ = false;
  long long networkLimit_ = std::numeric_limits<long long>::max();
  long long noiseLimit_ = std::numeric_limits<long long>::max();

  // The open record.
  bool open_ = false;
  long firstLine_ = 0;
  std::string_view frequencyWord_;
  long double frequency_ = 0;
  std::size_t wanted_ = 0;  // numbers after the frequency
  std::size_t filled_ = 0;
  std::size_t matrixStart_ = 0;  // in data_.values
  std::array<double, 4> noiseValues_{};
};

}  // namespace ombrix::sweeps
