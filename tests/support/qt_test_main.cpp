// Runs the tests inside the toolkit's application object. A message box that a test does not
// expect fails that test instead of waiting for a user. Listing the tests needs no display.
#include <memory>

#include <gtest/gtest.h>

#include "tests/support/toolkit_testing.h"
#include "toolkit/application.h"

namespace {

class UnexpectedBoxes : public ombrix::toolkit::MessageBoxes {
 public:
  void Show(const ombrix::toolkit::Message& box) override {
    ADD_FAILURE() << "unexpected message box: " << testing::PrintToString(box);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  ombrix::toolkit::Application application("ombrix-test");
  application.SetMessageBoxes(std::make_unique<UnexpectedBoxes>());
  return RUN_ALL_TESTS();
}
