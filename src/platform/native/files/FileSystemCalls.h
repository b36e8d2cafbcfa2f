#pragma once

#ifndef _WIN32

#include <sys/types.h>

namespace sippora {

// The system calls by which a patch writes, renames and flushes, handed in so
// that tests can make them write short, fail or stop the program midway. The
// real ones are the defaults.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;
    virtual ssize_t write(int fd, const void* bytes, size_t count);
    virtual int fsync(int fd);
    virtual int rename(const char* from, const char* to);

    static FileSystemCalls& real();
};

} // namespace sippora

#endif
