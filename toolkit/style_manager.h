// Visual styles, applied to all windows at once. The first style is the unstyled look,
// listed as kPlainStyle; after it come the Qt style sheets that the program carries in its
// resources under :/ombrix/styles/, each named by its file ("Auric.qss" is the style "Auric").
// Names compare without regard to case.
//
//   StyleNames() == {"Plain", "Auric"}     SetStyle("auric") makes "Auric" the active style
//   SetStyle("Neon") throws StyleNotFound: "Style 'Neon' not found"
#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>

namespace ombrix::toolkit {

inline constexpr char kPlainStyle[] = "Plain";

class StyleNotFound : public std::runtime_error {
 public:
  explicit StyleNotFound(const QString& name);
};

class StyleManager {
 public:
  static QStringList StyleNames();
  static QString ActiveStyle();
  static void SetStyle(const QString& name);
  // Reports an unknown name in an error box with a Close button instead of throwing.
  static bool TrySetStyle(const QString& name);
};

}  // namespace ombrix::toolkit
