// Starts each of several programs once per page, in turn on every page, the way the editor starts
// the validator: straight from a small program, without a shell in between (a shell's own fork
// costs each child about as much as starting /bin/true). Prints, for each program, the CPU time
// (user + system, from wait4) and the wall time per page, and its ratio to the first program.
//
// Usage: process_per_page LIST -- PROGRAM ARGS... [-- PROGRAM ARGS...]...
//   LIST holds one page path per line; each page is given as the last argument. Both outputs of
//   the programs go to /dev/null.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Program {
    std::vector<std::string> arguments;
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

double seconds(const timeval& t) {
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

// Runs the program on the page; adds its CPU and wall time to its totals.
void runOnce(Program& program, const std::string& page, int devNull) {
    std::vector<char*> argv;
    for (std::string& a : program.arguments) argv.push_back(a.data());
    std::string pageArgument = page;
    argv.push_back(pageArgument.data());
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(devNull, 1);
        ::dup2(devNull, 2);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    program.wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    program.cpuSeconds += seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || std::string_view(argv[2]) != "--") {
        std::fprintf(stderr, "usage: %s LIST -- PROGRAM ARGS... [-- PROGRAM ARGS...]...\n", argv[0]);
        return 2;
    }
    std::vector<Program> programs;
    for (int k = 2; k < argc; ++k) {
        if (std::string_view(argv[k]) == "--")
            programs.emplace_back();
        else
            programs.back().arguments.emplace_back(argv[k]);
    }
    std::ifstream list(argv[1]);
    std::vector<std::string> pages;
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            pages.push_back(line);
    if (pages.empty() || programs.front().arguments.empty()) {
        std::fprintf(stderr, "no page or no program\n");
        return 2;
    }
    const int devNull = ::open("/dev/null", O_WRONLY);
    for (const std::string& page : pages)
        for (Program& program : programs) runOnce(program, page, devNull);
    const double n = double(pages.size());
    for (const Program& program : programs)
        std::printf("%s %.4f %.4f %.2f\n", program.arguments.front().c_str(), program.cpuSeconds / n * 1e3,
                    program.wallSeconds / n * 1e3, programs.front().cpuSeconds / program.cpuSeconds);
}
