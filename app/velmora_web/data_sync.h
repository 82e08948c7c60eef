// The private data folder in a browser: an in-memory folder mounted on IndexedDB. Saved
// files come back from IndexedDB before the game starts, and go to it after each frame in
// which something under the folder was written, renamed or removed, so a save survives a
// reload without the game having to announce its saves.
#pragma once

namespace velmora::web {

// Mounts IndexedDB at `dir` and starts reading the saved files back (asynchronous; see
// DataRestored). Also saves once more when the page is hidden or left.
void MountSavedData(const char* dir);

// True once the saved files are in place, or reading them failed (the game then starts
// fresh and nothing is written back until it has started, so the stored copy is kept).
bool DataRestored();

// From now on, writes under `dir` are noted for TakeDataWritten. Mounting does not imply
// it, so it can be checked apart from IndexedDB.
void WatchDataWrites(const char* dir);

// True when anything under the watched folder changed since the last call.
bool TakeDataWritten();

// Copies the folder to IndexedDB: one copy at a time, a request during one runs once
// more after it. Does nothing before DataRestored or without a mount.
void SaveData();

}  // namespace velmora::web
