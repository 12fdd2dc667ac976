#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_api.h"

namespace brontor {
namespace {

// The desktop opens SDL at run time; a machine without it (or with something else under its
// name) must get a message that says what to install, and the table must stay as it was.
TEST(SdlApiTest, ALibraryThatIsNotSdlIsRefusedWithTheReason) {
  struct Case {
    const char* library;
    const char* says;
  };
  const Case cases[] = {
      {"libbrontor-no-such-sdl.so.0", "SDL2 could not be loaded (libbrontor-no-such-sdl.so.0"},
      {"libm.so.6", "libm.so.6 is not a usable SDL2: it lacks SDL_GetError"},
  };
  for (const Case& c : cases) {
    sdl::Api table;
    std::string error;
    EXPECT_FALSE(sdl::LoadFrom(c.library, table, error)) << c.library;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_NE(error.find("install libsdl2-2.0-0"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(table.GetError, nullptr) << c.library;
  }
}

TEST(SdlApiTest, TheSystemSdlFillsEveryFunction) {
  std::string error;
  ASSERT_TRUE(sdl::Load(error)) << error;
  EXPECT_NE(sdl::api.GetError, nullptr);
  EXPECT_NE(sdl::api.SetClipboardText, nullptr);  // the last of the table
  EXPECT_GT(sdl::api.GetPerformanceFrequency(), 0u);
}

}  // namespace
}  // namespace brontor
