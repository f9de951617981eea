#include "charts/svg_text.h"

namespace ombrix::charts {
namespace {

bool XmlCannotHold(char16_t character) {
  return character < 0x20 && character != u'\t' && character != u'\n' && character != u'\r';
}

}  // namespace

QString SvgText(const QString& text) {
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar character : text) {
    switch (character.unicode()) {
      case u'&':
        escaped += u"&amp;";
        break;
      case u'<':
        escaped += u"&lt;";
        break;
      case u'>':
        escaped += u"&gt;";
        break;
      case u'"':
        escaped += u"&quot;";
        break;
      case u'\'':
        escaped += u"&apos;";
        break;
      default:
        escaped += XmlCannotHold(character.unicode()) ? QChar::ReplacementCharacter : character;
    }
  }
  return escaped;
}

void ReplaceControlCharacters(QByteArray& svg) {
  // No byte of a character beyond ASCII is below 0x80 in UTF-8, so bytes can be looked at alone.
  const QByteArray replacement = QString(QChar::ReplacementCharacter).toUtf8();
  for (qsizetype k = svg.size() - 1; k >= 0; --k) {
    if (XmlCannotHold(static_cast<unsigned char>(svg[k]))) svg.replace(k, 1, replacement);
  }
}

}  // namespace ombrix::charts
