/* A filesystem without flock, for the lock's test: every flock fails with ENOLCK
   (what an NFS mount without a lock daemon gives). Loaded with LD_PRELOAD. */
#include <errno.h>

int flock(int fd, int operation) {
    (void)fd;
    (void)operation;
    errno = ENOLCK;
    return -1;
}
