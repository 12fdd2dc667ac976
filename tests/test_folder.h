#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace brontor {

// A scratch folder of this test alone: named after the test and the process, because ctest runs
// tests in parallel processes and more than one copy of the suite may run on the machine.
inline std::filesystem::path TestFolder(const std::string& prefix) {
  const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  return std::filesystem::temp_directory_path() / (prefix + "_" + test + "_" + std::to_string(::getpid()));
}

}  // namespace brontor
