// The program's two start modes, for the tests that run in each.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "app/program.h"

namespace tallywick::testing {

struct StartMode {
  const char* name;
  std::uint8_t equipment_byte;
};

inline constexpr StartMode kStartModes[] = {
    {"MultiPage", ProgramOptions{}.equipment_byte},
    {"SinglePage", kSinglePageEquipmentByte},
};

inline void PrintTo(const StartMode& mode, std::ostream* os) { *os << mode.name; }

// The test's name after the mode's: ".../MultiPage".
inline std::string StartModeName(const ::testing::TestParamInfo<StartMode>& info) { return info.param.name; }

}  // namespace tallywick::testing
