// What a tool's panel adapter hands its calculator, over the tool's page: a copy of each
// entry, the status line, the result rows with the numbers behind them, the format of the
// chosen significant digits, and the message box of the entries' reading. Each tool's
// adapter implements its calculator's panel interface with these, as the main window's
// handlers do over its controls.
#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <vector>

#include "arithmetic/number_text.h"
#include "toolbox/panel_fields.h"
#include "toolbox/tool_page.h"

namespace ombrix::toolbox {

class PageFields {
 public:
  // `entries`: the page's entry lines, in any order.
  PageFields(ToolPage& page, const std::vector<EntryLine*>& entries, int digits);
  PageFields(const PageFields&) = delete;
  PageFields& operator=(const PageFields&) = delete;

  EntryCopy& Entry(const QString& key);
  TextField& Status() { return status_; }
  TextField& Result(int row) { return results_.at(static_cast<std::size_t>(row)); }
  PlainMessageBox& MessageBox() { return reads_; }
  ResultFormat Format() const { return format_; }
  void ResultValue(int row, std::optional<long double> value) {
    page_.Results().SetValue(row, value);
  }

 private:
  ToolPage& page_;
  EntryReadOrder reads_;
  std::deque<EntryCopy> entries_;
  LabelField status_;
  std::vector<ResultRowField> results_;
  ResultFormat format_;
};

// A calculator's panel interface over a tool page: its result rows, message box, format and
// the numbers behind its results are the page's; each tool's adapter adds its entries.
template <typename Interface>
class PagePanel : public Interface {
 public:
  explicit PagePanel(PageFields& fields) : fields_(fields) {}

  TextField& Result(int row) override { return fields_.Result(row); }
  PlainMessageBox& MessageBox() override { return fields_.MessageBox(); }
  ResultFormat Format() const override { return fields_.Format(); }
  void ResultValue(int row, std::optional<long double> value) override {
    fields_.ResultValue(row, value);
  }

 protected:
  PageFields& fields_;
};

}  // namespace ombrix::toolbox
