// What the S-parameter page's tests do to it and read from it: a file opened and read, the
// charts drawn, and the number a row of the results shows, alone or with its unit.
#pragma once

#include <QString>
#include <QStringList>

#include "toolbox/sparam_tool.h"

namespace ombrix::toolbox {

// The page once `path` has been read off the interface thread and shown.
inline SparamTool& Opened(SparamTool& page, const QString& path) {
  page.OpenFiles({path});
  page.FileList().Reading().WaitUntilIdle();
  return page;
}

// The page once its charts' traces, made off the interface thread, are drawn.
inline SparamTool& Drawn(SparamTool& page) {
  page.TraceMaking().WaitUntilIdle();
  return page;
}

// The number shown in the row named `name`, or "(no row)".
inline QString Shown(const SparamTool& page, const QString& name) {
  const ResultTable& results = page.Results();
  for (int row = 0; row < results.RowCount(); ++row)
    if (results.Name(row).quantity == name) return results.Number(row);
  return QStringLiteral("(no row)");
}

// The number shown in the row named `name` and, after a blank, the unit beside it.
inline QString ShownInUnit(const SparamTool& page, const QString& name) {
  const ResultTable& results = page.Results();
  for (int row = 0; row < results.RowCount(); ++row)
    if (results.Name(row).quantity == name)
      return results.Number(row) + ' ' + results.UnitShown(row);
  return QStringLiteral("(no row)");
}

}  // namespace ombrix::toolbox
