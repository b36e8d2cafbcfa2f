/*
 * Checks that patchSharedFile leaves either the old file or the whole new one, whatever goes
 * wrong. FailingCalls wraps the real write, fsync and rename and, depending on its Fault, fails
 * one of them, writes short, or throws ProcessDied to stand for a kill at that point. The table
 * test then checks the outcome, the content, the mode and the absence of stray files for each
 * fault. The second test checks that a symlinked register is patched at its target.
 */
#include "platform/native/files/FileSystemCalls.h"
#include "platform/native/files/SharedFileAccess.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace sippora {
namespace {

// Old and New have the same length and differ only in bytes 8 to 11, which is exactly what
// newMoniker writes.
const std::string Old = "moniker:OLDd756d;rest of the file";
const std::string New = "moniker:NEWP756d;rest of the file";

// Stands for the process being killed: nothing after the call runs.
struct ProcessDied {};

// The real calls, with one of them made to fail, write short or die.
class FailingCalls : public FileSystemCalls {
public:
    enum class Fault {
        None,
        ShortWrites,
        WriteFails,
        WriteFillsTheDisk,
        FsyncFails,
        RenameFails,
        DiesInTheSecondWrite,
        DiesBeforeRename,
        DiesAfterRename,
        FolderFsyncFails
    };
    explicit FailingCalls(Fault fault) : fault_(fault) {}

    // writes_ counts every call, including failed ones, so a fault can target the nth write.
    ssize_t write(int fd, const void* bytes, size_t count) override {
        ++writes_;
        switch (fault_) {
        case Fault::ShortWrites:
            // At most 3 bytes go out per call, so the writer has to loop; this case still expects
            // Done.
            return FileSystemCalls::write(fd, bytes, std::min<size_t>(count, 3));
        case Fault::WriteFails:
            errno = EIO;
            return -1;
        case Fault::WriteFillsTheDisk:
            // The first call writes 4 bytes and every later call returns 0, meaning no progress.
            // This case expects WriteFailed and the old content.
            return writes_ == 1 ? FileSystemCalls::write(fd, bytes, 4) : 0;
        case Fault::DiesInTheSecondWrite:
            // The throw comes after the first call has written up to 4 bytes, leaving a partial
            // new file that must never replace the register.
            if (writes_ == 2)
                throw ProcessDied{};
            return FileSystemCalls::write(fd, bytes, std::min<size_t>(count, 4));
        default:
            return FileSystemCalls::write(fd, bytes, count);
        }
    }
    // The expected outcomes treat the first fsync as the new file's and the second as the
    // folder's. A failed file fsync gives WriteFailed with Old, and a failed folder fsync gives
    // WrittenNotConfirmed with New.
    int fsync(int fd) override {
        ++fsyncs_;
        if (fault_ == Fault::FsyncFails && fsyncs_ == 1) {
            errno = EIO;
            return -1;
        }
        if (fault_ == Fault::FolderFsyncFails && fsyncs_ == 2) {
            errno = EIO;
            return -1;
        }
        return FileSystemCalls::fsync(fd);
    }
    int rename(const char* from, const char* to) override {
        if (fault_ == Fault::RenameFails) {
            // EXDEV is the error rename gives across file systems.
            errno = EXDEV;
            return -1;
        }
        if (fault_ == Fault::DiesBeforeRename)
            throw ProcessDied{};
        // For DiesAfterRename the real rename has already happened, so the new file is in place
        // but no outcome is returned.
        const int renamed = FileSystemCalls::rename(from, to);
        if (fault_ == Fault::DiesAfterRename)
            throw ProcessDied{};
        return renamed;
    }

private:
    Fault fault_;
    int writes_ = 0;
    int fsyncs_ = 0;
};

// A file that cannot be opened reads as an empty string.
std::string contentOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The content is ignored; the patch is always "NEWP" at offset 8.
PatchDecision newMoniker(std::span<const std::uint8_t>) {
    return BytePatch{8, Bytes{'N', 'E', 'W', 'P'}};
}

// Whatever fails, and wherever the program stops, the register holds the old
// file or the whole new one, keeps its permissions, and no stray file stays
// beside it unless the program died. The outcome tells the truth about it.
TEST(AtomicPatch, LeavesTheOldFileOrTheWholeNewOne) {
    using Fault = FailingCalls::Fault;
    const struct {
        const char* label;
        Fault fault;
        std::optional<WriteOutcome> outcome; // nothing: the program died
        std::string content;
    } cases[] = {
        {"NoFault", Fault::None, WriteOutcome::Done, New},
        {"ShortWrites", Fault::ShortWrites, WriteOutcome::Done, New},
        {"WriteFails", Fault::WriteFails, WriteOutcome::WriteFailed, Old},
        {"WriteFillsTheDisk", Fault::WriteFillsTheDisk, WriteOutcome::WriteFailed, Old},
        {"FsyncFails", Fault::FsyncFails, WriteOutcome::WriteFailed, Old},
        {"RenameFails", Fault::RenameFails, WriteOutcome::WriteFailed, Old},
        {"FolderFsyncFails", Fault::FolderFsyncFails, WriteOutcome::WrittenNotConfirmed, New},
        {"DiesInTheSecondWrite", Fault::DiesInTheSecondWrite, std::nullopt, Old},
        {"DiesBeforeRename", Fault::DiesBeforeRename, std::nullopt, Old},
        {"DiesAfterRename", Fault::DiesAfterRename, std::nullopt, New},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString() + "/The Register";
        // Each case starts from a fresh Old in its own temporary folder.
        std::ofstream(path, std::ios::binary) << Old;
        ASSERT_EQ(::chmod(path.c_str(), 0640), 0);

        FailingCalls calls(c.fault);
        std::optional<WriteOutcome> outcome;
        try {
            // outcome stays nullopt when ProcessDied escapes, which matches cases whose expected
            // outcome is nothing.
            outcome = patchSharedFile(path, newMoniker, calls);
        } catch (const ProcessDied&) {
        }
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(contentOf(path), c.content);
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0640u);
        // The stray-file check is skipped for runs that died, since those may leave their
        // temporary file behind.
        if (c.outcome) {
            // The register must be the folder's only entry.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                                    std::filesystem::directory_iterator()),
                      1);
        }
    }
}

// A register reached through a link is replaced where the link points; the
// link stays a link.
TEST(AtomicPatch, ReplacesTheFileALinkPointsTo) {
    QTemporaryDir dir;
    const std::string real = dir.path().toStdString() + "/register.real";
    const std::string link = dir.path().toStdString() + "/The Register";
    std::ofstream(real, std::ios::binary) << Old;
    // The register is reached only through the symlink.
    std::filesystem::create_symlink(real, link);
    EXPECT_EQ(patchSharedFile(link, newMoniker), WriteOutcome::Done);
    // Replacing the link itself with a new file would make this fail, even if the content were
    // right.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(contentOf(real), New);
}

} // namespace
} // namespace sippora
