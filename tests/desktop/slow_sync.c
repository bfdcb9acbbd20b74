// Preloaded into the program by the slow-disk desktop tests. Every sync to
// disk (fsync, fdatasync, syncfs) waits 100 ms before it is made, as on a
// slow or busy disk, so that the program's writes on a thread of their own
// end well after the window has moved on. Each delayed call adds a line to
// the file named by KOL_SLOW_SYNC_LOG, so a test can see that the delay
// reached the program.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

static void Delay(const char* call)
{
    struct timespec left = {0, 100 * 1000 * 1000};
    while (nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
    const char* log = getenv("KOL_SLOW_SYNC_LOG");
    if (log == NULL || *log == '\0')
        return;
    const int fd = open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    char line[32];
    const size_t length = strlen(call);
    memcpy(line, call, length);
    line[length] = '\n';
    // One write for the whole line, so that lines of two threads never mix.
    (void)!write(fd, line, length + 1);
    close(fd);
}

typedef int (*FileCall)(int fd);

static int CallNext(const char* name, int fd)
{
    FileCall next = (FileCall)dlsym(RTLD_NEXT, name);
    if (next == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return next(fd);
}

int fsync(int fd)
{
    Delay("fsync");
    return CallNext("fsync", fd);
}

int fdatasync(int fd)
{
    Delay("fdatasync");
    return CallNext("fdatasync", fd);
}

int syncfs(int fd)
{
    Delay("syncfs");
    return CallNext("syncfs", fd);
}
