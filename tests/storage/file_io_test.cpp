/*
 * Checks that a save file is replaced whole or not at all, that reading tells missing, oversized
 * and unreadable paths apart, and that the per-user data folder is chosen and filled correctly. A
 * write goes to the path plus ".tmp" and is then renamed over the target, so the tests look at
 * both names after success and after failure. Damaged contents are kept under the path plus
 * ".bad". The file tests work in temporary folders of their own, while the data folder tests
 * change process-wide settings.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/storage/data_folder.h"
#include "platform/storage/file_io.h"
#include "tests/storage/storage_test_support.h"

namespace brontor {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(FileIoTest, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  test::TempFolder folder;
  const std::string path = folder.File("a.dat");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, Bytes{1, 2, 3}, error)) << error;
  // The second content is shorter than the first, so bytes left over from the old file would show.
  ASSERT_TRUE(WriteFileAtomically(path, Bytes{4}, error)) << error;
  EXPECT_EQ(test::ReadBytes(path), Bytes{4});
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  Bytes read;
  EXPECT_EQ(ReadWholeFile(path, read, error), ReadResult::Ok);
  EXPECT_EQ(read, Bytes{4});
  EXPECT_EQ(ReadWholeFile(folder.File("none"), read, error), ReadResult::Missing);
}

TEST(FileIoTest, FailedWritesKeepTheOldFile) {
  test::TempFolder folder;
  const std::string path = folder.File("a.dat");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, Bytes{7, 7}, error));
  // The temporary file cannot be made: its name is a folder.
  std::filesystem::create_directory(path + ".tmp");
  EXPECT_FALSE(WriteFileAtomically(path, Bytes{9}, error));
  EXPECT_NE(error.find("a.dat.tmp"), std::string::npos) << error;
  EXPECT_EQ(test::ReadBytes(path), (Bytes{7, 7}));
  // The failed write must not clear away a folder that happens to have the temporary name.
  EXPECT_TRUE(std::filesystem::is_directory(path + ".tmp"));
  // The target is a folder: the rename fails and the temporary file goes away.
  const std::string folderTarget = folder.File("dir.dat");
  // The inner folder shows afterwards that the target's contents were not touched.
  std::filesystem::create_directories(folderTarget + "/keep");
  EXPECT_FALSE(WriteFileAtomically(folderTarget, Bytes{1}, error));
  EXPECT_FALSE(std::filesystem::exists(folderTarget + ".tmp"));
  EXPECT_TRUE(std::filesystem::exists(folderTarget + "/keep"));
  // A name longer than the file system allows.
  EXPECT_FALSE(WriteFileAtomically(folder.File(std::string(300, 'n')), Bytes{1}, error));
}

TEST(FileIoTest, RefusesFilesNoSaveCouldBe) {
  test::TempFolder folder;
  Bytes read;
  std::string error;
  std::filesystem::create_directory(folder.File("dir"));
  EXPECT_EQ(ReadWholeFile(folder.File("dir"), read, error), ReadResult::Failed);
  test::WriteBytes(folder.File("big"), {});
  // One byte over the limit, set by size alone so that the test need not write the data.
  std::filesystem::resize_file(folder.File("big"), kMaxStoredFileBytes + 1);
  EXPECT_EQ(ReadWholeFile(folder.File("big"), read, error), ReadResult::TooLarge);
  EXPECT_TRUE(read.empty());
}

TEST(FileIoTest, WhatCannotBeReadIsRefusedWithoutBlockingAndNeverReplaced) {
  test::TempFolder folder;
  const std::string fifo = test::MakeFifo(folder.File("fifo"));
  Bytes read;
  std::string error;
  ReadResult result = ReadResult::Ok;
  // Opening a fifo for reading normally waits for a writer, so a plain call could hang the whole
  // test run. `result` starts as Ok, so the Failed below must come from the call.
  EXPECT_TRUE(test::ReturnsWithoutBlocking([&] { result = ReadWholeFile(fifo, read, error); }, {fifo}));
  EXPECT_EQ(result, ReadResult::Failed);
  for (const std::string& path : {fifo, folder.File("dir")}) {
    // Runs in both rounds. In the second the folder already exists, and create_directory then just
    // returns false.
    std::filesystem::create_directory(folder.File("dir"));
    EXPECT_FALSE(WriteFileAtomically(path, Bytes{1}, error)) << path;
    EXPECT_NE(error.find("left as it is"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  }
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  // A folder path that is a file holds nothing.
  test::WriteBytes(folder.File("file"), {1});
  EXPECT_EQ(ReadWholeFile(folder.File("file") + "/a.dat", read, error), ReadResult::Missing);
}

TEST(FileIoTest, StaleTemporaryFileIsReplacedNeverWrittenThrough) {
  test::TempFolder folder;
  const std::string path = folder.File("a.dat");
  const std::string victim = folder.File("elsewhere");
  test::WriteBytes(victim, {5, 5});
  // Opening this link for writing would overwrite the victim, and renaming it would leave a link
  // at the target. The checks below rule out both.
  std::filesystem::create_symlink(victim, path + ".tmp");
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, Bytes{1, 2}, error)) << error;
  EXPECT_EQ(test::ReadBytes(victim), (Bytes{5, 5}));
  EXPECT_EQ(test::ReadBytes(path), (Bytes{1, 2}));
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  // symlink_status does not follow links, so even a link pointing nowhere would be noticed here.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path + ".tmp")));
}

TEST(FileIoTest, DamagedCopyKeepsTheContentsAfterTheOriginalIsReplaced) {
  test::TempFolder folder;
  const std::string path = folder.File("a.dat");
  test::WriteBytes(path, {1, 2});
  // The copy is made from the bytes passed in and has to outlast the original, whose name the next
  // write takes over.
  ASSERT_TRUE(KeepDamagedCopy(path, Bytes{1, 2}));
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, Bytes{3}, error));
  EXPECT_EQ(test::ReadBytes(path + ".bad"), (Bytes{1, 2}));
  EXPECT_EQ(test::ReadBytes(path), Bytes{3});
}

TEST(FileIoTest, PerUserFolderIsTheAppsOwnAndTakesOverTheDoubledOne) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path home = fs::temp_directory_path() / ("brontor-data-home-" + std::to_string(::getpid()));
  fs::remove_all(home);
  fs::create_directories(home / "Brontor" / "Brontor");
  { std::ofstream(home / "Brontor" / "Brontor" / "save.dat") << "record"; }
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied now, because setenv may invalidate the pointer from getenv. `before` later tells only
  // whether the variable was set, which an empty string could not.
  const std::string kept = before ? before : "";
  ::setenv("XDG_DATA_HOME", home.c_str(), 1);

  // The call itself moves the old files. Old and new folder names differ only in case, so the
  // checks after it need a case-sensitive file system.
  EXPECT_EQ(DataFolder::PerUserFolder(), (home / "brontor").string());
  EXPECT_TRUE(fs::exists(home / "brontor" / "save.dat"));
  EXPECT_FALSE(fs::exists(home / "Brontor"));
  // Once the new folder holds files, an old folder found later is left alone.
  fs::create_directories(home / "Brontor" / "Brontor");
  { std::ofstream(home / "Brontor" / "Brontor" / "save.dat") << "older"; }
  // Called for its effect: a second takeover would replace "record" with "older" or remove the old
  // folder.
  DataFolder::PerUserFolder();
  EXPECT_TRUE(fs::exists(home / "Brontor" / "Brontor" / "save.dat"));
  std::ifstream in(home / "brontor" / "save.dat");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "record");

  if (before) ::setenv("XDG_DATA_HOME", kept.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
  fs::remove_all(home);
}

TEST(FileIoTest, DataFolderSettingDropsTrailingSlashes) {
  DataFolder::Set("/some/where//");
  EXPECT_EQ(DataFolder::Path(), "/some/where");
}

}  // namespace
}  // namespace brontor
