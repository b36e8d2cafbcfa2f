/*
 * Default FileSystemCalls that pass straight to the POSIX calls; real() hands out one shared
 * instance, created on first use, which the two-argument patchSharedFile uses.
 */
#ifndef _WIN32

#include "platform/native/files/FileSystemCalls.h"

#include <cstdio>
#include <unistd.h>

namespace sippora {

ssize_t FileSystemCalls::write(int fd, const void* bytes, size_t count) {
    return ::write(fd, bytes, count);
}

int FileSystemCalls::fsync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::rename(const char* from, const char* to) {
    return ::rename(from, to);
}

FileSystemCalls& FileSystemCalls::real() {
    static FileSystemCalls calls;
    return calls;
}

} // namespace sippora

#endif
