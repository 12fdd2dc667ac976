// A store outlasts a power loss: its bytes are flushed before the rename, and its folder after.
// This program stands in for fsync and rename (the storage library is linked into it, so its
// calls land here), writes down each call while a test watches, and passes it on to the kernel.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/storage/file_io.h"
#include "tests/storage/storage_test_support.h"

namespace {

std::vector<std::string>* gCalls = nullptr;

std::string PathOf(int fd) {
  char path[4096];
  const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), path, sizeof(path) - 1);
  return n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string("?");
}

}  // namespace

extern "C" int fsync(int fd) {
  if (gCalls) gCalls->push_back("fsync " + PathOf(fd));
  return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int rename(const char* from, const char* to) {
  if (gCalls) gCalls->push_back(std::string("rename ") + to);
  return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace brontor {
namespace {

TEST(DurableStoreTest, TheFolderIsFlushedAfterTheRename) {
  test::TempFolder folder;
  // The kernel's own name for the folder, as /proc shows open files.
  char real[4096];
  ASSERT_NE(::realpath(folder.Path().c_str(), real), nullptr);
  const std::string at = real;
  std::vector<std::string> calls;
  std::string error;
  gCalls = &calls;
  const bool stored = WriteFileAtomically(folder.File("a.dat"), std::vector<uint8_t>{1, 2, 3}, error);
  const bool setAside = SetAside(folder.File("a.dat"), error);
  gCalls = nullptr;
  ASSERT_TRUE(stored && setAside) << error;
  const std::vector<std::string> expected = {"fsync " + at + "/a.dat.tmp", "rename " + folder.File("a.dat"), "fsync " + at,
                                             "rename " + folder.File("a.dat.bad"), "fsync " + at};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(test::ReadBytes(folder.File("a.dat.bad")), (std::vector<uint8_t>{1, 2, 3}));
}

}  // namespace
}  // namespace brontor
