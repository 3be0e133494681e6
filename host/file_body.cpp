/*
 * Streams a file's bytes as an answer's body without holding them in memory. sendFile opens the
 * file without following a link, learns its size from its identity, and wraps the open file in a
 * FileBody that promises exactly that many bytes. FileBody counts the bytes still owed in left_,
 * and each read takes no more than that count. It reads either by waiting for the disk (read) or
 * only from what is ready without waiting (readIfReady), and it closes the file as soon as the
 * count reaches zero.
 */
#include "file_body.hpp"

#include <algorithm>

namespace {

class FileBody : public BodySource {
  public:
    FileBody(platform::File file, std::uint64_t size)
        : file_(std::move(file)), left_(size), size_(size) {}
    std::uint64_t size() const override { return size_; }
    std::error_code read(char* into, std::size_t room, std::size_t& got) override {
        got = 0;
        if (left_ == 0) return {};
        // Capping room at left_ keeps a file that grew after its size was learned from sending
        // more than size() bytes; with room 65536 and 100 bytes left, only 100 are asked for.
        room = static_cast<std::size_t>(std::min<std::uint64_t>(room, left_));
        if (auto ec = file_.read(into, room, got)) return ec;
        if (got == 0) return std::make_error_code(std::errc::io_error);  // shorter than it was
        left_ -= got;
        if (left_ == 0) file_.close();
        return {};
    }

    bool readIfReady(char* into, std::size_t room, std::size_t& got, std::error_code& ec) override {
        got = 0;
        if (left_ == 0) return true;
        room = static_cast<std::size_t>(std::min<std::uint64_t>(room, left_));
        bool wouldWait = false;
        ec = file_.readIfCached(into, room, got, wouldWait);
        // Nothing was read and left_ is unchanged, so the caller can take the same piece later
        // through read.
        if (wouldWait) return false;
        if (!ec && got == 0) ec = std::make_error_code(std::errc::io_error);
        if (ec) return true;
        left_ -= got;
        if (left_ == 0) file_.close();
        return true;
    }

  private:
    platform::File file_;
    std::uint64_t left_, size_;
};

}  // namespace

std::shared_ptr<BodySource> fileBody(platform::File file, std::uint64_t size) {
    return std::make_shared<FileBody>(std::move(file), size);
}

std::error_code sendFile(const std::filesystem::path& file, Response& res) {
    platform::File in;
    if (auto ec = platform::openForReadingNoLink(file, in)) return ec;
    platform::FileIdentity id;
    if (auto ec = in.identity(id)) return ec;
    res.source = fileBody(std::move(in), id.size);
    return {};
}
