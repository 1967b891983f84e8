// The main of every test binary. GoogleTest reports the tests of a suite whose SetUpTestSuite failed
// as skipped, and ctest counts a skip as no failure, so a broken set-up would leave the run green:
// here each such test fails instead.
#include <gtest/gtest.h>

namespace {

class SetUpFailureFailsEachTest : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    const ::testing::TestSuite* suite = ::testing::UnitTest::GetInstance()->current_test_suite();
    if (suite != nullptr && suite->ad_hoc_test_result().Failed())
      ADD_FAILURE() << "not run: the set-up of " << suite->name() << " failed (see above)";
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The listener list owns what it is given.
  ::testing::UnitTest::GetInstance()->listeners().Append(new SetUpFailureFailsEachTest);
  return RUN_ALL_TESTS();
}
