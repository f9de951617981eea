// File names between the system's bytes and the toolbox's text: every name comes back as the
// bytes it was, and a UTF-8 name reads as its characters.
#include "toolbox/system_names.h"

#include <gtest/gtest.h>

namespace ombrix::toolbox {
namespace {

TEST(SystemNamesTest, EveryNameComesBackAsItsBytes) {
  const struct {
    const char* name;
    QByteArray bytes;
    QString text;
  } cases[] = {
      {"plain", "amp.s2p", QStringLiteral("amp.s2p")},
      {"UTF-8 é (C3 A9) and a four-byte character", "ampé😀.s2p", QStringLiteral("ampé😀.s2p")},
      {"Latin-1 é", "amp\xe9.s2p", QStringLiteral("amp") + QChar(0xDCE9) + ".s2p"},
      {"a lead byte cut short", "a\xc3", QStringLiteral("a") + QChar(0xDCC3)},
      {"an overlong slash", "\xc0\xaf", QString() + QChar(0xDCC0) + QChar(0xDCAF)},
      {"an encoded surrogate", "\xed\xa0\x80",
       QString() + QChar(0xDCED) + QChar(0xDCA0) + QChar(0xDC80)},
      {"past U+10FFFF", "\xf4\x90\x80\x80",
       QString() + QChar(0xDCF4) + QChar(0xDC90) + QChar(0xDC80) + QChar(0xDC80)},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(PathOfSystemName(each.bytes), each.text);
    EXPECT_EQ(SystemNameOfPath(PathOfSystemName(each.bytes)), each.bytes);
  }
}

}  // namespace
}  // namespace ombrix::toolbox
