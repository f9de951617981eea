// Text in an SVG's XML, so that any scan's or file's name leaves the drawing well formed:
// text that our code places there itself (a document's title) has its markup characters
// written as references, and the control characters that XML cannot hold (all below U+0020
// but tab, line feed and carriage return) are replaced by U+FFFD, in that text and in the
// texts Qt's SVG generator writes as they are drawn.
//
//   SvgText("A&B <1> \"x\" 'y'")    "A&amp;B &lt;1&gt; &quot;x&quot; &apos;y&apos;"
//   SvgText("a\x01b")                 "a\uFFFDb"
#pragma once

#include <QByteArray>
#include <QString>

namespace ombrix::charts {

QString SvgText(const QString& text);

// Replaces every control character that XML cannot hold in `svg`, written as UTF-8.
void ReplaceControlCharacters(QByteArray& svg);

}  // namespace ombrix::charts
