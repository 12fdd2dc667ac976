#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace brontor {

// Files larger than this are not ours; they are refused instead of read into memory.
inline constexpr size_t kMaxStoredFileBytes = 1 << 20;

// Failed: the file is there but cannot be read (no permission, a folder or a FIFO in its place).
// TooLarge: it can be read but is larger than any file of ours.
enum class ReadResult { Ok, Missing, Failed, TooLarge };

// Reads a whole file of at most kMaxStoredFileBytes, never blocking on what is not a regular
// file. `error` says why on Failed and TooLarge.
ReadResult ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, std::string& error);

// False, with the reason, when something stands at `path` that cannot be read: what cannot be
// read cannot be kept, so it is never replaced.
bool CanReplace(const std::string& path, std::string& error);

// Replaces `path` so that a crash, a power loss or a full disk at any moment leaves either the old
// file or the new one, never a mix: the bytes go to a temporary file in the same folder, are
// flushed to the device, the temporary file is renamed over the old one, and the folder is then
// flushed so that the rename outlasts a power loss. On failure the old file is
// untouched, the temporary file is removed, and `error` says why. A stale temporary file is
// removed first; what CanReplace refuses is left as it is.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// Writes a file in place, for exports such as screenshots: truncates what is there and fails,
// never blocks, on anything that cannot take the bytes (a folder, a FIFO, a full device).
bool WriteWholeFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// Keeps the contents of a file that could not be read as `<path>.bad`, for recovery by hand;
// `bytes` (what was read of it) is the fallback where a second link cannot be made.
bool KeepDamagedCopy(const std::string& path, std::span<const uint8_t> bytes);

bool FileExists(const std::string& path);
// True only when nothing at all stands at `path`: no file, no folder, not even a link to nothing.
// Whatever cannot be looked at (a link loop, a folder that may not be searched) is not absent.
bool NothingAt(const std::string& path);
// Moves what stands at `path` to `<path>.bad`, for recovery by hand, so that a record is never
// removed without a copy. True when it was moved or nothing was there; false, with the reason.
bool SetAside(const std::string& path, std::string& error);
// Removes a file; a missing file is not an error.
bool RemoveFile(const std::string& path);

}  // namespace brontor
