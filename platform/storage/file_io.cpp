#include "platform/storage/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/core/log.h"

namespace brontor {
namespace {

std::string Reason(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  Fd& operator=(Fd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  int Get() const { return fd_; }
  // Closing can report a late write error, so it is checked rather than left to the destructor.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A rename reaches the disk with its folder, not with the file: until the folder is flushed, a
// power loss can bring back the old name's contents. Where the folder cannot be flushed the store
// has still taken place, so it is said once and the store counts.
void FlushFolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Some file systems have no flush for a folder; on them a rename is as durable as it gets.
  if (dir.Get() >= 0 && (::fsync(dir.Get()) == 0 || errno == EINVAL || errno == EROFS)) return;
  Log::Once(Log::Level::Warning, "storage: " + Reason("cannot flush the folder", folder) +
                                     "; what is stored in it may not outlast a power loss");
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = ENOSPC;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Opens a file to read without ever blocking (a FIFO with no writer would wait for ever), and
// only if it is a regular file of a size a save can have.
ReadResult OpenForReading(const std::string& path, Fd& fd, struct stat& info, std::string& error) {
  fd = Fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) {
    // A data folder path that is a file holds no saves either.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    error = Reason("cannot open", path);
    return ReadResult::Failed;
  }
  if (::fstat(fd.Get(), &info) != 0) {
    error = Reason("cannot inspect", path);
    return ReadResult::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    error = "not a regular file: " + path;
    return ReadResult::Failed;
  }
  if (static_cast<uint64_t>(info.st_size) > kMaxStoredFileBytes) {
    error = "file too large: " + path;
    return ReadResult::TooLarge;
  }
  return ReadResult::Ok;
}

}  // namespace

ReadResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
  out.clear();
  Fd fd(-1);
  struct stat info {};
  if (const ReadResult opened = OpenForReading(path, fd, info, error); opened != ReadResult::Ok) return opened;
  out.resize(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::read(fd.Get(), out.data() + done, out.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.clear();
      error = Reason("cannot read", path);
      return ReadResult::Failed;
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  // A file that shrank while being read is decoded as it stands; one that grew is cut at the size
  // we saw, which the decoder then refuses if it matters.
  out.resize(done);
  return ReadResult::Ok;
}

bool CanReplace(const std::string& path, std::string& error) {
  Fd fd(-1);
  struct stat info {};
  const ReadResult opened = OpenForReading(path, fd, info, error);
  if (opened == ReadResult::Failed) error += "; it is left as it is";
  return opened != ReadResult::Failed;
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  if (!CanReplace(path, error)) return false;
  const std::string temporary = path + ".tmp";
  // A temporary file left by a store that was cut short is stale: start afresh, and never write
  // through whatever now stands at that name.
  ::unlink(temporary.c_str());
  Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
  if (fd.Get() < 0) {
    error = Reason("cannot create", temporary);
    return false;
  }
  bool ok = WriteAll(fd.Get(), bytes);
  if (!ok) error = Reason("cannot write", temporary);
  if (ok && ::fsync(fd.Get()) != 0) {
    error = Reason("cannot flush", temporary);
    ok = false;
  }
  if (!fd.Close() && ok) {
    error = Reason("cannot close", temporary);
    ok = false;
  }
  if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = Reason("cannot replace", path);
    ok = false;
  }
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  FlushFolderOf(path);
  return true;
}

bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644));
  if (fd.Get() < 0) {
    error = Reason("cannot create", path);
    return false;
  }
  if (!WriteAll(fd.Get(), bytes)) {
    error = Reason("cannot write", path);
    return false;
  }
  if (!fd.Close()) {
    error = Reason("cannot close", path);
    return false;
  }
  return true;
}

bool KeepDamagedCopy(const std::string& path, std::span<const uint8_t> bytes) {
  // A second name for the same contents costs nothing whatever the size, and survives the next
  // store, which renames a new file over the original name.
  const std::string kept = path + ".bad";
  ::unlink(kept.c_str());
  if (::link(path.c_str(), kept.c_str()) == 0) return true;
  std::string ignored;
  return !bytes.empty() && WriteFileAtomically(kept, bytes, ignored);
}

bool FileExists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

bool NothingAt(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool SetAside(const std::string& path, std::string& error) {
  if (std::rename(path.c_str(), (path + ".bad").c_str()) == 0) {
    FlushFolderOf(path);
    return true;
  }
  if (errno == ENOENT || errno == ENOTDIR) return true;
  error = Reason("cannot set aside", path);
  return false;
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

}  // namespace brontor
