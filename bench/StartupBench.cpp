// Times a command against the floor probe (or another command), alternating
// runs, and compares their peak memory. Standard output is dropped.
//   startup_bench [--goal G] FLOOR_PROBE RUNS LABEL COMMAND [ARGUMENTS...]
//   startup_bench --reference GOAL COMMAND [ARGUMENTS...] -- RUNS LABEL COMMAND [ARGUMENTS...]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds;
    long peakKilobytes;
};

Run RunOnce(char** argv)
{
    const char* path = argv[0];
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path, &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", path);
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly (status %d)\n", path, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(end - start).count(), usage.ru_maxrss};
}

double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * double(values.size() - 1) + 0.5)];
}

double Median(std::vector<double> values)
{
    return Quantile(std::move(values), 0.5);
}

} // namespace

int main(int argc, char* argv[])
{
    // The reference is the floor probe, alone, or a command of its own
    // between --reference GOAL and "--".
    std::vector<char*> reference;
    double goal = 1.2;
    const char* referenceName = "floor";
    int next = 1;
    if (argc > 2 && std::string(argv[1]) == "--goal") {
        goal = std::atof(argv[2]);
        next = 3;
    }
    if (argc > next + 1 && std::string(argv[next]) == "--reference") {
        goal = std::atof(argv[next + 1]);
        for (next += 2; next < argc && std::string(argv[next]) != "--"; ++next)
            reference.push_back(argv[next]);
        ++next;
        referenceName = "reference";
    } else if (argc > next) {
        reference.push_back(argv[next++]);
    }
    if (argc - next < 3 || reference.empty()) {
        std::fprintf(stderr,
                     "usage: %s [--goal G] FLOOR_PROBE RUNS LABEL COMMAND [ARGUMENTS...]\n"
                     "       %s --reference GOAL COMMAND [ARGUMENTS...] -- RUNS LABEL COMMAND [ARGUMENTS...]\n",
                     argv[0], argv[0]);
        return 2;
    }
    reference.push_back(nullptr);
    char** floorArgv = reference.data();
    const int runs = std::atoi(argv[next]);
    const char* label = argv[next + 1];
    char** command = argv + next + 2;
    RunOnce(command); // warm the file cache for both
    RunOnce(floorArgv);
    std::vector<double> program, floor, pairRatios, programMemory, floorMemory;
    for (int i = 0; i < runs; ++i) {
        const Run a = RunOnce(command);
        const Run b = RunOnce(floorArgv);
        program.push_back(a.milliseconds);
        floor.push_back(b.milliseconds);
        pairRatios.push_back(a.milliseconds / b.milliseconds);
        programMemory.push_back(double(a.peakKilobytes));
        floorMemory.push_back(double(b.peakKilobytes));
    }
    const double time = Median(program);
    const double floorTime = Median(floor);
    const double memory = Median(programMemory) / 1024;
    const double floorMemoryMb = Median(floorMemory) / 1024;
    std::printf("%s: %.1f ms, %s %.1f ms, ratio %.2f (goal <= %.1f), median of %d\n", label, time, referenceName,
                floorTime, time / floorTime, goal, runs);
    // The two run back to back, so the spread of their ratios shows how
    // much the machine itself wavered during the measurement.
    std::printf("  ratio of each pair of runs: quartiles %.2f to %.2f\n", Quantile(pairRatios, 0.25),
                Quantile(pairRatios, 0.75));
    std::printf("peak memory: %.1f MiB, %s %.1f MiB, ratio %.2f\n", memory, referenceName, floorMemoryMb,
                memory / floorMemoryMb);
    return 0;
}
