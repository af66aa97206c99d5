// The build's list of programs and the program table name the same
// programs, in the same order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramTable/ProgramTable.h"

namespace {

TEST(ProgramTableTest, TheBuildMakesAProgramOfEveryRow) {
  std::vector<std::string> built, tabled;
  std::string names = SURFACE_PROGRAM_NAMES;  // CMake's list: "a,b,c"
  // Each pass takes the text before the first comma and erases it with the comma. From "a,b,c" the
  // loop takes a and b; c has no comma after it and is added below.
  for (std::size_t end; (end = names.find(',')) != std::string::npos; names.erase(0, end + 1))
    built.push_back(names.substr(0, end));
  built.push_back(names);
  for (const ProgramRecord& program : AllPrograms()) tabled.emplace_back(program.name);
  EXPECT_EQ(built, tabled);
}

TEST(ProgramTableTest, EveryModuleDrawsAndStoresItsOwnShapeOfData) {
  for (const ProgramRecord& program : AllPrograms()) {
    SCOPED_TRACE(std::string(program.name));
    const SurfaceModule& module = program.module;
    // Asserted, not expected: both are called through pointers, so a null one has to end the test
    // before the next line calls it.
    ASSERT_TRUE(module.BuiltInData && module.DrawSurface);
    EXPECT_FALSE(module.BuiltInData().empty());
    ASSERT_GE(module.patch_count, 1);
    for (int patch = 0; patch < module.patch_count; ++patch)
      EXPECT_TRUE(module.patches[patch].SurfacePoint && module.patches[patch].EvaluateMesh);
    // The weight flag is kept in both the module and the settings, and the two must agree.
    EXPECT_EQ(module.weighted, program.settings.weight_grid);
  }
}

}  // namespace
