#pragma once
/// Whole-file reads and writes that survive a crash: a write goes to a new file that is flushed to the disk and
/// then renamed over the old one, so the file on disk is always either the old version or the new one. Reads never
/// block and never take more than a save can hold: a pipe, a folder or a device in a file's place is refused.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/binary_record.h"

namespace platform::durable {

using Bytes = engine::Bytes;

/// The most a save file holds; anything larger is not one of ours.
constexpr std::size_t kMaxFileSize = std::size_t{8} << 20;

/// None when the file does not exist or cannot be read. When it exists but is no file to read (a folder, a pipe, a
/// device, unreadable, larger than `maxSize`) `problem` says so in a few words; for a missing file it stays empty.
std::optional<Bytes> ReadFile(const std::filesystem::path& path, std::string& problem,
                              std::size_t maxSize = kMaxFileSize);
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

/// Replaces the file's content. With `mirrored` the same content is then written to `BackupOf(path)` too, so that
/// either name alone still holds the latest value; a write cut short between the two leaves the older value under
/// the copy's name. On failure the old file is untouched and `error` says why. Something that is not a file in the
/// way (a folder under the file's name) is moved aside first.
bool WriteFile(const std::filesystem::path& path, const Bytes& content, bool mirrored, std::string& error);

/// Where the second copy of a file is kept. (Older versions of the game kept the version before the last write
/// there, which reads just as well.)
std::filesystem::path BackupOf(const std::filesystem::path& path);

/// Moves whatever is under the name (a file, a folder, a pipe, a link) out of the way under a name that nothing else
/// has; returns that name, or nothing when it could not be moved.
std::filesystem::path KeepAside(const std::filesystem::path& path);

/// Logs in one line which file cannot be used, why, where it went (`aside`, empty when it could not be moved) and
/// what the player can do about it.
void ReportUnusable(const std::filesystem::path& path, const std::string& problem, const std::filesystem::path& aside);

/// Removes the file and its copy. False when the file was there and could not be removed.
bool Remove(const std::filesystem::path& path);

/// Called before each step of a write reaches the disk, with a short name of the step; for tests that stop a
/// process at every step of a save. Nothing is called when none is set.
using StepObserver = void (*)(const char* step);
void SetStepObserver(StepObserver observer);

}  // namespace platform::durable
