#pragma once
/// Whole-file reads and writes that survive a crash: a write goes to a new file that is flushed to the disk and
/// then renamed over the old one, so the file on disk is always either the old version or the new one.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/binary_record.h"

namespace platform::durable {

using Bytes = engine::Bytes;

/// None when the file does not exist or cannot be read.
std::optional<Bytes> ReadFile(const std::filesystem::path& path);

/// Replaces the file's content. With `keepPrevious` the version being replaced stays as `BackupOf(path)`. On failure
/// the old file is untouched and `error` says why.
bool WriteFile(const std::filesystem::path& path, const Bytes& content, bool keepPrevious, std::string& error);

/// Where the previous version of a file is kept.
std::filesystem::path BackupOf(const std::filesystem::path& path);

/// Moves a file that cannot be read out of the way under a name that no other file has; returns that name.
std::filesystem::path KeepAside(const std::filesystem::path& path);

/// Removes the file and its previous version. False when the file was there and could not be removed.
bool Remove(const std::filesystem::path& path);

}  // namespace platform::durable
