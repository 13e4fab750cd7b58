// A stand-in for a library of the outside printing family, built only for the tests: its one
// export (named by FAKE_EXPORT) records each call, the window handle it was given and the
// size that a watched file had at that moment. The test keeps the library loaded itself, so
// what it recorded survives the program's unloading.
#include <sys/stat.h>

namespace {

int g_calls = 0;
void* g_window = nullptr;
long long g_watchedSize = -1;
char g_watched[4096] = {};

} // namespace

extern "C" {

__attribute__((visibility("default"))) void FAKE_EXPORT(void* window) {
    ++g_calls;
    g_window = window;
    struct stat info {};
    g_watchedSize = g_watched[0] != '\0' && ::stat(g_watched, &info) == 0
                        ? static_cast<long long>(info.st_size)
                        : -1;
}

__attribute__((visibility("default"))) int fake_calls() {
    return g_calls;
}

__attribute__((visibility("default"))) void* fake_window() {
    return g_window;
}

__attribute__((visibility("default"))) long long fake_watched_size() {
    return g_watchedSize;
}

// The file whose size the export records; its size at the call shows that it was written
// before the library was called.
__attribute__((visibility("default"))) void fake_watch(const char* path) {
    int i = 0;
    for (; path[i] != '\0' && i < static_cast<int>(sizeof g_watched) - 1; ++i) {
        g_watched[i] = path[i];
    }
    g_watched[i] = '\0';
}
}
