#pragma once
// Files mapped into memory, watched. A file cut short while it is mapped makes reading beyond its
// new end raise SIGBUS, which would end the program. While a mapping is watched, that signal maps
// zero pages over the rest of it instead, notes it and lets the reading go on: a reader that
// maps a file must ask mappedFileWasCut() before trusting what it made of the bytes, and read the
// file again (copied) when it was cut. Faults anywhere else get the handler that was there before.
//
// For the check program, which maps its configuration and large pages: it runs on one thread.
#include <cstddef>

namespace platform {

// The size of the system's memory pages.
std::size_t systemPageSize();

// Watches the mapping [begin, begin + length) until stopWatching(begin); at most a few at once
// (false when no room is left: the mapping is then not to be used).
bool watchMapping(char* begin, std::size_t length);
void stopWatching(const char* begin);

// True when a file was cut short under one of the watched mappings since the program started.
bool mappedFileWasCut();

}  // namespace platform
