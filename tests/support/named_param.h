#pragma once
// Names a parameterised test after the `name` member of its case, so a
// failure reads "Slots/Acceptance.X/FourBandTolerance" instead of ".../7".

#include <gtest/gtest.h>

#include <string>

namespace vantorel::test {

struct ByName {
  template <class TCase>
  std::string operator()(const ::testing::TestParamInfo<TCase>& param) const {
    return param.param.name;
  }
};

}  // namespace vantorel::test
