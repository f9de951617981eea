/*
 * Evaluates a scan request in a fixed order. Corrections and gains come first, then limits, each
 * added into a copy of the request's settings; then every scan file is read and judged with those
 * settings. Each word is looked up in its list's FreshFiles cache under a key of its own. Each
 * word adds exactly one note to lineNotes in list order, so the notes line up with the lines. Each
 * cache's round is ended once its list has been walked. When the entries could not be read,
 * corrections and limits are still read for their notes, but no scan is read or judged.
 */
#include "toolbox/scan_evaluation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "arithmetic/float_model.h"
#include "entry/number_entry.h"
#include "sweeps/builtin_limits.h"
#include "sweeps/emission_sources.h"
#include "sweeps/file_error.h"
#include "toolbox/system_names.h"

namespace ombrix::toolbox {
namespace {

// These are passed to JudgeScan as its peak count and peak width in percent.
constexpr std::size_t kPeakCount = 10;
constexpr double kPeakWidthPercent = 1;

QString Tr(const char* text) {
  return QCoreApplication::translate("ScanTool", text);
}

// What goes under a line: the file read again since it changed, then why it cannot be read.
template <typename Content>
QString NoteOf(const typename FreshFiles<Content>::Read& read) {
  QStringList note;
  // Both notes can appear, one per line; a word read without trouble gets an empty note.
  if (read.readAgain) note << Tr("changed on disk, read again");
  if (const auto* error = std::get_if<sweeps::FileError>(read.result.get()))
    note << QString::fromStdString(sweeps::FileErrorText(*error));
  return note.join('\n');
}

void ReadCorrections(const ScanRequest& request, ScanFiles& files, ScanEvaluation& done,
                     sweeps::ScanSettings& settings) {
  for (const ScanList list : {kCorrectionList, kGainList}) {
    // Gain words are read as subtracted, and their cache key starts with "-", so "10" as a
    // correction and "10" as a gain stay separate entries.
    const bool subtracted = list == kGainList;
    for (const QString& word : request.lists[list]) {
      const std::string text = word.toStdString();
      const ParseResult number = ParseNumber(NormalizeEntry(text));
      // A word that parses as a number is a constant in dB, and any other word is a file path:
      // "10" is the constant 10, "cable.csv" a file.
      const bool constant = number.code == 0;
      const std::variant<double, std::string> source =
          constant ? std::variant<double, std::string>(static_cast<double>(number.value))
                   : std::variant<double, std::string>(SystemPath(word));
      // A constant passes an empty path to the cache; the lambda runs only when the cache asks for
      // a read.
      const auto& read = files.corrections.Get(
          (subtracted ? "-" : "+") + text, constant ? std::string() : std::get<std::string>(source),
          [&] { return sweeps::ReadCorrection(source, subtracted); });
      done.lineNotes[list].push_back(NoteOf<sweeps::Correction>(read));
      // Only a correction that was read is applied; a file error leaves just the note.
      if (const auto* correction = std::get_if<sweeps::Correction>(read.result.get()))
        settings.corrections.push_back(*correction);
    }
  }
  files.corrections.EndRound();
}

void ReadLimits(const ScanRequest& request, ScanFiles& files, ScanEvaluation& done,
                sweeps::ScanSettings& settings) {
  const std::vector<std::string> builtins = sweeps::BuiltinLimitNames();
  for (const QString& word : request.lists[kLimitList]) {
    const std::string text = word.toStdString();
    // A word equal to a built-in limit's name is read by that name rather than as a path, for
    // example "cispr32-b-conducted-qp".
    const bool builtin = std::find(builtins.begin(), builtins.end(), text) != builtins.end();
    const std::string path = builtin ? std::string() : SystemPath(word);
    const auto& read =
        files.limits.Get(text, path, [&] { return sweeps::ReadLimit(builtin ? text : path); });
    done.lineNotes[kLimitList].push_back(NoteOf<sweeps::LimitLine>(read));
    if (const auto* limit = std::get_if<sweeps::LimitLine>(read.result.get()))
      settings.limits.push_back(*limit);
  }
  files.limits.EndRound();
}

// Makes the scan's chain and judges it, or says why not.
void Judge(const QString& name, const sweeps::FrequencyTable& table, const ScanRequest& request,
           const sweeps::ScanSettings& settings, ScanEvaluation& done) {
  auto made = sweeps::EmissionScan::Make(table, settings);
  // A scan the chain refuses adds a "name: reason" refusal and is not judged.
  if (const auto* refusal = std::get_if<sweeps::ScanRefusal>(&made)) {
    done.refusals << name + ": " + QString::fromStdString(refusal->reason);
    return;
  }
  auto& scan = std::get<sweeps::EmissionScan>(made);
  sweeps::JudgedScan judged =
      sweeps::JudgeScan(scan, request.requiredMargin, kPeakCount, kPeakWidthPercent);
  // A scan with points lacking a level is still kept and shown. Its refusal gives the count,
  // pluralised by %n, and the first failure.
  if (judged.pointsWithoutLevel > 0) {
    done.refusals << QCoreApplication::translate("ScanTool", "%1: %n point(s) without a level: %2",
                                                 nullptr,
                                                 static_cast<int>(judged.pointsWithoutLevel))
                         .arg(name, QString::fromStdString(judged.firstFailure));
  }
  done.judged.push_back({name, std::move(scan), std::move(judged)});
}

void ReadScansAndJudge(const ScanRequest& request, ScanFiles& files, ScanEvaluation& done,
                       const sweeps::ScanSettings& settings) {
  const sweeps::ScanLayout& layout = request.layout;
  for (const QString& word : request.lists[kScanList]) {
    const std::string path = SystemPath(word);
    // The layout is part of the key, so reading the same file with another value column, frequency
    // unit or linear setting is a separate entry. For example "3:6:0:/data/scan.csv"; -1 marks a
    // frequency unit taken from the file.
    const std::string key = std::to_string(layout.valueColumn) + ':' +
                            std::to_string(layout.frequencyExponent.value_or(-1)) + ':' +
                            std::to_string(layout.linearReadings) + ':' + path;
    const auto& read =
        files.scans.Get(key, path, [&] { return sweeps::ReadScanFile(path, layout); });
    done.lineNotes[kScanList].push_back(NoteOf<sweeps::FrequencyTable>(read));
    const auto* table = std::get_if<sweeps::FrequencyTable>(read.result.get());
    // An unread scan leaves only its note under the line.
    if (table == nullptr) continue;
    const QString name = QFileInfo(word).fileName();
    try {
      Judge(name, *table, request, settings, done);
    } catch (const FloatingPointError& failure) {
      // After a floating-point failure the unit is configured again before the next scan. The
      // failure becomes this scan's refusal, and the later scans are still judged.
      ConfigureFloatingPointUnit();
      done.refusals << name + ": " + QString::fromUtf8(failure.what());
    }
  }
  files.scans.EndRound();
}

}  // namespace

ScanEvaluation EvaluateScans(ScanRequest request, ScanFiles& files) {
  ScanEvaluation done;
  // The settings are moved out for the lists to extend; the request's lists and layout are still
  // read afterwards.
  sweeps::ScanSettings settings = std::move(request.settings);
  ReadCorrections(request, files, done, settings);
  ReadLimits(request, files, done, settings);
  // When entriesRead is false, no scan notes are written, so the scan list's note count will not
  // match its lines.
  if (request.entriesRead) ReadScansAndJudge(request, files, done, settings);
  return done;
}

}  // namespace ombrix::toolbox
