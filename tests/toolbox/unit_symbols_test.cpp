// Units in the toolbox are shown in their symbols, while the rows keep the calculators'
// ASCII names that the command line and the main window print.
#include "toolbox/unit_symbols.h"

#include <QString>
#include <ostream>

#include <gtest/gtest.h>

#include "arithmetic/field_strength.h"
#include "arithmetic/level_units.h"
#include "tests/toolbox/toolbox_fixture.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

// A unit as the calculators write it in ASCII and as the toolbox should show it; PrintTo names
// each case by its written form.
struct UnitCase {
  const char* written;
  const char* shown;

  friend void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.written; }
};

class ShownUnitTest : public testing::TestWithParam<UnitCase> {};

// Both sides go through fromUtf8 because µ, ² and Ω are UTF-8 in the source. dBuv becomes dBµV, so
// the final letter's case is set as well; the empty string and units already in symbols or without
// a micro or squared come back unchanged.
TEST_P(ShownUnitTest, WritesMicroAndSquaredAsSymbols) {
  EXPECT_EQ(ShownUnit(QString::fromUtf8(GetParam().written)), QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Units, ShownUnitTest,
    testing::Values(UnitCase{"uV", "µV"}, UnitCase{"uA", "µA"}, UnitCase{"dBuv", "dBµV"},
                    UnitCase{"dBuA", "dBµA"}, UnitCase{"dBuV/m", "dBµV/m"},
                    UnitCase{"dBuA/m", "dBµA/m"}, UnitCase{"W/m2", "W/m²"},
                    UnitCase{"dBW/m2", "dBW/m²"}, UnitCase{"dBm/m2", "dBm/m²"},
                    UnitCase{"mW/cm2", "mW/cm²"}, UnitCase{"m2", "m²"}, UnitCase{"ohm", "Ω"},
                    // Nothing of micro or squared in them.
                    UnitCase{"dBm", "dBm"}, UnitCase{"dBmV", "dBmV"}, UnitCase{"dB/m", "dB/m"},
                    UnitCase{"dBpT", "dBpT"}, UnitCase{"V/m", "V/m"}, UnitCase{"mm", "mm"},
                    UnitCase{"deg", "deg"}, UnitCase{"Ω", "Ω"}, UnitCase{"", ""}));

using ShownUnitsOnScreenTest = ToolboxFixture;

// The field's unit list shows the level units after its own units and a separator, hence
// kFieldUnitCount + 1. Rows show the symbol but keep the ASCII unit in their name, and the copy
// button's accessible name uses the symbol.
TEST_F(ShownUnitsOnScreenTest, ListsAndRowsShowSymbolsWhileTheRowsKeepTheirNames) {
  ToolPage& field = ChooseTool(kFieldTool);
  const QComboBox* units = field.Entry("value").Units();
  EXPECT_EQ(units->itemText(kDbuVPerMeter), "dBµV/m");
  EXPECT_EQ(units->itemText(kWattPerSquareMeter), "W/m²");
  EXPECT_EQ(units->itemText(kFieldUnitCount + 1 + kDbuV), "dBµV");
  EXPECT_EQ(units->itemText(kFieldUnitCount + 1 + kMicrovolt), "µV");

  const ResultTable& rows = field.Results();
  EXPECT_EQ(rows.UnitShown(kDbuVPerMeter), "dBµV/m");
  EXPECT_EQ(rows.Name(kDbuVPerMeter).unit, "dBuV/m");
  EXPECT_EQ(rows.UnitShown(kWattPerSquareMeter), "W/m²");
  EXPECT_EQ(rows.CopyButton(kDbuVPerMeter)->accessibleName(),
            "Copy electric field strength in dBµV/m");
}

}  // namespace
}  // namespace ombrix::toolbox
