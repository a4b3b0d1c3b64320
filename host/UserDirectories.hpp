#pragma once

#include <string>

// The user's usual places on the desktop (XDG base and user directories).
namespace UserDirectories {

// $XDG_DATA_HOME/bramblo (or ~/.local/share/bramblo): settings and log.txt.
std::string dataDirectory();
// The XDG pictures folder (or ~/Pictures) joined with "Bramblo": saved photos.
std::string picturesDirectory();

} // namespace UserDirectories
