/*
 * Checks that, with ReportUnguardedFailures installed, an EOverflow escaping RunGuarded leaves the
 * rounding mode at round-to-nearest and shows exactly one error message, a plain sentence.
 */
#include "window/unguarded_failures.h"

#include <cfenv>

#include <gtest/gtest.h>

#include "arithmetic/float_model.h"
#include "tests/support/toolkit_testing.h"

namespace ombrix {
namespace {

TEST(ReportUnguardedFailures, ResetsTheFloatingPointUnitAndShowsTheFailureAsASentence) {
  toolkit::Application& application = toolkit::Application::Instance();
  const toolkit::MessageRecorder recorder;
  ReportUnguardedFailures(application);
  // Rounding is moved off the default first, so the later check proves it was reset.
  std::fesetround(FE_DOWNWARD);

  application.RunGuarded([] { throw EOverflow(); });

  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  ASSERT_EQ(recorder.Shown().size(), 1u);
  EXPECT_EQ(recorder.Shown()[0].text, "Floating point overflow.");
  EXPECT_EQ(recorder.Shown()[0].kind, toolkit::Message::Kind::Error);
}

}  // namespace
}  // namespace ombrix
