// File names between the system's bytes and the text the toolbox shows and keeps. A name
// that is not UTF-8, such as "r\xe9sultat.s2p" written by a Latin-1 system, cannot be told
// by Qt's own decoding (QFile::decodeName gives U+FFFD for the byte, and the file is lost):
// here each byte that is no part of a UTF-8 character becomes the lone surrogate U+DC80 + byte
// on the way in, and that byte again on the way out, so every name opens the file it named.
//
//   PathOfSystemName("r\xe9sultat.s2p")  "r\udce9sultat.s2p"
//   SystemNameOfPath(that)               "r\xe9sultat.s2p"
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

namespace ombrix::toolbox {

QString PathOfSystemName(const QByteArray& bytes);
QByteArray SystemNameOfPath(const QString& path);
inline std::string SystemPath(const QString& path) {
  return SystemNameOfPath(path).toStdString();
}

}  // namespace ombrix::toolbox
