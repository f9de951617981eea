/*
 * Gathers the whitespace-separated numbers of Touchstone data into records, each a frequency word
 * followed by `wanted_` numbers, where a record may run over several lines. A network record
 * writes into a matrix slot appended to `data_.values`, at places given by the layout, and the
 * layout fills in the rest by symmetry when the record closes. A noise record collects its four
 * numbers in `noiseValues_` first. Call SetLimits and Reserve before the lines, ReadLine for each
 * line in order, and Finish at the end to refuse a record left open.
 */
#include "sweeps/data_records.h"

#include <string>
#include <utility>

#include "sweeps/file_numbers.h"
#include "sweeps/large_pages.h"
#include "sweeps/refusal.h"

namespace ombrix::sweeps {
namespace {

constexpr std::size_t kNoiseNumbers = 4;  // after the frequency: NFmin, |Γopt|, angle, Rn

}  // namespace

RecordReader::RecordReader(NetworkData& data, long double frequencyScale, RecordLayout layout,
                           bool noiseAfterFallingFrequency)
    : data_(data),
      frequencyScale_(frequencyScale),
      layout_(std::move(layout)),
      noiseAfterFallingFrequency_(noiseAfterFallingFrequency) {}

// The limits are compared for equality with the counts before each new record, so exactly that
// many records are accepted.
void RecordReader::SetLimits(long long networkRecords, long long noiseRecords) {
  networkLimit_ = networkRecords;
  noiseLimit_ = noiseRecords;
}

// Reserving the whole matrix storage lets the resize in StartRecord grow within capacity, without
// moving the buffer that was advised for huge pages.
void RecordReader::Reserve(std::size_t networkRecords) {
  data_.frequencies.reserve(networkRecords);
  data_.values.reserve(networkRecords * layout_.MatrixValues());
  AdviseHugePages(data_.values.data(), data_.values.capacity() * sizeof(double));
}

// The first word of a line starts a record only when none is open; otherwise the line continues
// the open record.
void RecordReader::ReadLine(const TextLine& line) {
  std::string_view rest = line.content;
  std::string_view word;
  if (!open_ && NextWord(rest, word)) StartRecord(word, line.number);
  while (NextWord(rest, word)) {
    if (filled_ == wanted_) RefuseTooMany(rest, line.number);
    Store(ReadReal(word, line.number));
  }
  // A record closes only at the end of the line that brings its last number; any word after that
  // number is refused first.
  if (filled_ == wanted_) CloseRecord();
}

void RecordReader::Finish() const {
  if (!open_) return;
  // The counts include the frequency word: a record with `wanted_` 8 that has received 3 numbers
  // reports 4 of its 9.
  throw Refusal{firstLine_, "too few numbers: " + RecordName() + " has " +
                                std::to_string(1 + filled_) + " of its " +
                                std::to_string(1 + wanted_)};
}

void RecordReader::StartRecord(std::string_view frequencyWord, long line) {
  const double written = ReadReal(frequencyWord, line);
  if (written < 0) throw Refusal{line, "a frequency below 0: " + Quoted(frequencyWord)};
  const long double frequency = static_cast<long double>(written) * frequencyScale_;
  // The switch to noise data happens once and is never undone, so every record after it is read as
  // noise.
  if (!inNoise_ && noiseAfterFallingFrequency_ && !data_.frequencies.empty() &&
      frequency <= data_.frequencies.back()) {
    inNoise_ = true;
  }
  if (inNoise_) {
    CheckNoiseFrequency(frequency, frequencyWord, line);
    wanted_ = kNoiseNumbers;
  } else {
    CheckNetworkFrequency(frequency, frequencyWord, line);
    wanted_ = layout_.WrittenNumbers() - 1;
    // The matrix slot is appended before its numbers arrive, so `values` can hold one open slot
    // beyond the frequencies of closed records.
    matrixStart_ = data_.values.size();
    data_.values.resize(matrixStart_ + layout_.MatrixValues());
  }
  open_ = true;
  firstLine_ = line;
  frequencyWord_ = frequencyWord;
  frequency_ = frequency;
  filled_ = 0;
}

void RecordReader::CheckNetworkFrequency(long double frequency, std::string_view word, long line) {
  if (!data_.frequencies.empty() && frequency <= data_.frequencies.back()) {
    throw Refusal{line, "the frequency " + Quoted(word) + " is not above the one before it"};
  }
  // Equality with the current count refuses the record one past the limit.
  if (static_cast<long long>(data_.frequencies.size()) == networkLimit_) {
    throw Refusal{line, "more network data than the " + std::to_string(networkLimit_) +
                            " frequencies of [Number of Frequencies]"};
  }
}

void RecordReader::CheckNoiseFrequency(long double frequency, std::string_view word,
                                       long line) const {
  if (!data_.noise.empty() && frequency <= data_.noise.back().frequency) {
    throw Refusal{line, "the noise frequency " + Quoted(word) + " is not above the one before it"};
  }
  if (static_cast<long long>(data_.noise.size()) == noiseLimit_) {
    throw Refusal{line, "more noise data than the " + std::to_string(noiseLimit_) +
                            " frequencies of [Number of Noise Frequencies]"};
  }
}

void RecordReader::Store(double value) {
  if (inNoise_) {
    noiseValues_[filled_] = value;
  } else {
    data_.values[matrixStart_ + layout_.Destination(filled_)] = value;
  }
  ++filled_;
}

void RecordReader::CloseRecord() {
  open_ = false;
  if (inNoise_) {
    data_.noise.push_back(
        {frequency_, noiseValues_[0], noiseValues_[1], noiseValues_[2], noiseValues_[3]});
    return;
  }
  layout_.CompleteBySymmetry(data_.values.data() + matrixStart_);
  data_.frequencies.push_back(frequency_);
}

void RecordReader::RefuseTooMany(std::string_view rest, long line) const {
  // A record that began the noise data with a frequency not above the last network one, but
  // brings more numbers than noise data has, is network data out of order.
  if (noiseAfterFallingFrequency_ && inNoise_ && data_.noise.empty()) {
    // `frequencies` is not empty here, because the switch to noise requires a network frequency
    // before it.
    const bool repeated = frequency_ == data_.frequencies.back();
    throw Refusal{firstLine_, "the frequency " + Quoted(frequencyWord_) +
                                  (repeated ? " repeats the one before it"
                                            : " is not above the one before it")};
  }
  // The total counts the frequency, the `wanted_` numbers, the word that overflowed and the words
  // after it: with `wanted_` 8 and two words left, this gives 12.
  const std::size_t total = 1 + wanted_ + 1 + static_cast<std::size_t>(CountWords(rest));
  std::string reason = "too many numbers: " + RecordName();
  if (line != firstLine_) reason += " (from line " + std::to_string(firstLine_) + ")";
  throw Refusal{line, reason + " takes " + std::to_string(1 + wanted_) +
                          ", this line brings it to " + std::to_string(total)};
}

std::string RecordReader::RecordName() const {
  return std::string(inNoise_ ? "the noise record" : "the record") + " of frequency " +
         Quoted(frequencyWord_);
}

}  // namespace ombrix::sweeps
