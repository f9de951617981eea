#include "toolbox/system_names.h"

namespace ombrix::toolbox {
namespace {

constexpr char16_t kEscapeBase = 0xDC00;  // U+DC80 … U+DCFF stand for the bytes 0x80 … 0xFF

// The length of the UTF-8 character at `at`, or 0 where the bytes there are not one: a stray
// continuation byte, a short or overlong sequence, a surrogate or a code point past U+10FFFF.
qsizetype CharacterLength(const QByteArray& bytes, qsizetype at) {
  const auto byte = [&](qsizetype k) { return static_cast<unsigned char>(bytes[at + k]); };
  const unsigned lead = byte(0);
  const qsizetype length = lead < 0x80    ? 1
                           : lead >= 0xF0 ? 4
                           : lead >= 0xE0 ? 3
                           : lead >= 0xC2 ? 2
                                          : 0;
  if (length == 0 || lead > 0xF4 || at + length > bytes.size()) return 0;
  char32_t code = length == 1 ? lead : lead & (0x3Fu >> (length - 1));
  for (qsizetype k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(k) & 0x3F);
  }
  const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

QString PathOfSystemName(const QByteArray& bytes) {
  QString path;
  qsizetype start = 0;  // of the run of whole characters not yet added
  qsizetype at = 0;
  while (at < bytes.size()) {
    const qsizetype length = CharacterLength(bytes, at);
    if (length > 0) {
      at += length;
      continue;
    }
    path += QString::fromUtf8(bytes.constData() + start, at - start);
    path += QChar(static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[at])));
    start = ++at;
  }
  return path + QString::fromUtf8(bytes.constData() + start, bytes.size() - start);
}

QByteArray SystemNameOfPath(const QString& path) {
  QByteArray bytes;
  qsizetype start = 0;
  for (qsizetype at = 0; at < path.size(); ++at) {
    const char16_t unit = path[at].unicode();
    const bool pairedLow = at > 0 && path[at - 1].isHighSurrogate();
    if (unit < kEscapeBase + 0x80 || unit > kEscapeBase + 0xFF || pairedLow) continue;
    bytes += path.mid(start, at - start).toUtf8();
    bytes += static_cast<char>(unit - kEscapeBase);
    start = at + 1;
  }
  return bytes + path.mid(start).toUtf8();
}

}  // namespace ombrix::toolbox
