// Visual styles, applied to all windows at once. The first style is the unstyled look, listed
// as kPlainStyle; after it come the styles the program carries in its resources under
// :/ombrix/styles/, each a JSON file named after its style ("Auric.json" is the style "Auric").
// Names compare without regard to case.
//
// A style draws like Qt's Fusion in the colours its file gives: "palette" sets colour roles
// of QPalette for every control, "widgets" sets the roles that differ for the controls of a
// class and its subclasses, optionally only while a boolean property of theirs is true. The
// style owns the colours of the classes it names; any other colour that the program gives a
// control itself stays.
//
//   {"palette": {"Window": "#f4ecd8", "Highlight": "#8a6a1a"},
//    "widgets": {"QMenuBar": {"Window": "#5b4512"}, "QLineEdit[readOnly]": {"Base": "#f1e6c8"}}}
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
