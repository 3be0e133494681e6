// POSIX side of the platform layer.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include "platform.hpp"

extern char** environ;

namespace platform {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

int closeFd(int fd) {
    // POSIX leaves the descriptor's state open after EINTR; Linux always closes it.
    return ::close(fd) == 0 || errno == EINTR ? 0 : -1;
}

}  // namespace

std::string toUtf8(const fs::path& path) {
    return path.string();
}
fs::path fromUtf8(std::string_view text) {
    return fs::path(std::string(text));
}

std::optional<fs::path> envPath(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

std::optional<fs::path> userConfigDir() {
    if (auto xdg = envPath("XDG_CONFIG_HOME")) {
        if (!xdg->is_absolute()) return std::nullopt;
        return xdg;
    }
    if (auto home = envPath("HOME")) return *home / ".config";
    return std::nullopt;
}

std::optional<fs::path> executablePath() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return std::nullopt;
    return self;
}

std::error_code createDirectories(const fs::path& dir) {
    fs::path partial;
    for (const auto& part : dir) {
        partial /= part;
        if (partial == partial.root_path()) continue;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return lastError();
    }
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) return lastError();
    if (!S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::not_a_directory);
    return {};
}

std::error_code readWholeFile(const fs::path& file, std::string& out) {
    out.clear();
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return lastError();
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    std::error_code result;
    char chunk[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result = lastError();
            break;
        }
        if (n == 0) break;
        out.append(chunk, static_cast<std::size_t>(n));
    }
    closeFd(fd);
    if (result) out.clear();
    return result;
}

std::error_code writeFileDurable(const fs::path& file, std::string_view bytes, unsigned mode) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return lastError();
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            auto ec = lastError();
            closeFd(fd);
            return ec;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) {
        auto ec = lastError();
        closeFd(fd);
        return ec;
    }
    if (closeFd(fd) != 0) return lastError();
    return {};
}

std::error_code replaceFile(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return lastError();
    // Make the rename itself durable. The new file is in place either way, so
    // a directory that cannot be flushed (some file systems refuse) is no error.
    fs::path dir = to.parent_path();
    if (dir.empty()) dir = ".";
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        closeFd(fd);
    }
    return {};
}

ProcessResult startProcess(const fs::path& program, const std::vector<std::string>& args,
                           const ProcessOptions& options) {
    ProcessResult result;
    std::vector<std::string> argvText;
    argvText.push_back(program.string());
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    bool search = !program.has_parent_path();
    int rc = search ? ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ)
                    : ::posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        result.error = {rc, std::generic_category()};
        return result;
    }
    if (!options.wait) {
        // Reap the child when it ends, so that it leaves no zombie behind.
        std::thread([pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return result;
    }
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, 0)) < 0 && errno == EINTR) {
    }
    if (got < 0) {
        result.error = lastError();
        return result;
    }
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        result.exitCode = 128 + WTERMSIG(status);
    return result;
}

}  // namespace platform
