/*
 * Guards up to four file mappings against SIGBUS when the file shrinks under them. watchMapping()
 * installs the handler once, saving the previous one, and fills a free slot. On a fault inside a
 * watched range, the handler maps anonymous zero pages from the faulting page to the range's end
 * and sets a flag, so the faulting read runs again and finds zeros. Any other fault puts back the
 * previous handler and returns, so the fault repeats under that handler.
 */
#include "mapguard.h"

#include <sys/mman.h>
#include <unistd.h>

#include <csignal>

namespace platform {

namespace {

struct Watched {
    // watchMapping writes begin after length, and the handler reads begin first, so a non-null
    // begin comes with its length already set.
    char* volatile begin = nullptr;
    volatile std::size_t length = 0;
};

Watched watched[4];
volatile std::sig_atomic_t cut = 0;
bool installed = false;
struct sigaction previous {};

void onBusError(int, siginfo_t* info, void*) {
    char* const address = static_cast<char*>(info->si_addr);
    for (const Watched& w : watched) {
        char* const begin = w.begin;
        const std::size_t length = w.length;
        // Empty slots, and ranges that do not hold the address, are skipped.
        if (!begin || address < begin || address >= begin + length)
            continue;
        const std::size_t unit = systemPageSize();
        // The fault address is rounded down to a page start. With 4096-byte pages and a fault 5000
        // bytes in, from is begin + 4096.
        char* const from = begin + std::size_t(address - begin) / unit * unit;
        // MAP_FIXED replaces the file's pages in place, from the faulting page to the end of the
        // watched range.
        if (::mmap(from, std::size_t(begin + length - from), PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            cut = 1;
            return;
        }
        // If the remap fails, the search stops and the fault goes to the previous handler.
        break;
    }
    // Not a fault of a watched mapping: it comes again, to the handler that was there before.
    ::sigaction(SIGBUS, &previous, nullptr);
    // Cleared so that the next watchMapping() installs this handler again.
    installed = false;
}

}  // namespace

std::size_t systemPageSize() {
    static const std::size_t size = std::size_t(::sysconf(_SC_PAGESIZE));
    return size;
}

bool watchMapping(char* begin, std::size_t length) {
    systemPageSize();  // known before any fault: sysconf is not for signal handlers
    if (!installed) {
        struct sigaction action {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        installed = ::sigaction(SIGBUS, &action, &previous) == 0;
        if (!installed)
            return false;
    }
    for (Watched& w : watched) {
        if (w.begin)
            continue;
        w.length = length;
        w.begin = begin;
        return true;
    }
    // All four slots are taken.
    return false;
}

void stopWatching(const char* begin) {
    for (Watched& w : watched)
        if (w.begin == begin) {
            w.begin = nullptr;
            w.length = 0;
        }
}

bool mappedFileWasCut() {
    return cut != 0;
}

}  // namespace platform
