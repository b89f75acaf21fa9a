#pragma once
// A 64 KiB tmpfs mounted over a temporary folder for a test's lifetime, to save onto a file system that is
// really full. Mounting needs root; a test that can't mount fails under CI and skips elsewhere.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

namespace testsupport {

class SmallFileSystem {
public:
    SmallFileSystem() {
        if (!folder.isValid())
            problem = "no temporary folder";
        else if (geteuid() != 0)
            problem = "not running as root";
        else if (mount("tmpfs", QFile::encodeName(folder.path()).constData(), "tmpfs", 0, "size=64k") != 0)
            problem = std::string("mount failed: ") + std::strerror(errno);
        else
            mounted = true;
    }
    ~SmallFileSystem() {
        if (mounted)
            umount2(QFile::encodeName(folder.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    QString Path(const QString& name) const { return folder.filePath(name); }
    // Writes a filler file until no byte more fits.
    void Fill() const {
        const int fd = ::open(QFile::encodeName(Path("täyte")).constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        const std::string block(4096, 'x');
        for (size_t size = block.size(); size > 0; size /= 2)
            while (::write(fd, block.data(), size) == ssize_t(size)) {
            }
        ::close(fd);
    }

    QTemporaryDir folder;
    bool mounted = false;
    std::string problem;
};

} // namespace testsupport

// Skips or fails the test (under CI) when the small file system could not be mounted.
#define ORIVEK_REQUIRE_SMALL_FILE_SYSTEM(disk)                                                               \
    do {                                                                                                     \
        if (!(disk).mounted) {                                                                               \
            if (qEnvironmentVariableIsSet("CI"))                                                             \
                FAIL() << "a small file system is needed and could not be mounted: " << (disk).problem;      \
            GTEST_SKIP() << "a small file system could not be mounted: " << (disk).problem;                  \
        }                                                                                                    \
    } while (false)
