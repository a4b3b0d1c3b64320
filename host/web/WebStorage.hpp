#pragma once

#include <functional>
#include <string>

// The browser's lasting storage for the data folder: IndexedDB behind a folder of the in-memory
// file system, read in once before the game starts and written back after each settings flush.
namespace WebStorage {

// Mounts the folder and reads what the last visit stored; `ready` runs when that has finished,
// even when the browser keeps nothing (a private window), which is logged.
void mount(const std::string& folder, std::function<void()> ready);
// Writes the folder back; the browser finishes it after the call returns.
void persist();

} // namespace WebStorage
