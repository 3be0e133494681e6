/*
 * Rebuilds a document from a splice body and feeds it to a wrapped upload. The body is a series of
 * lines: "i<n>" announces n literal bytes that follow it, and "c<offset>,<length>" copies that
 * range from the stored version. Each produced byte goes through the wrapped upload's inspect and
 * then take. The stored version is opened at the first complete line and must carry the single tag
 * the If-Match header named. The first refusal sticks, and finish then drops the temporary file
 * and reports that reason.
 */
#include "splice.hpp"

#include <charconv>
#include <utility>

#include "limits.hpp"

namespace fs = std::filesystem;

namespace {

// The most digits a step's number may have (2^53 and more are no file's size here).
constexpr std::size_t kMostDigits = 15;
// The longest line a step may take: "c" and two numbers.
constexpr std::size_t kLongestLine = 2 * kMostDigits + 2;
// Bytes of the stored version read at once for a copy.
constexpr std::size_t kCopyPiece = 256 * 1024;

// A step's number: decimal digits, no sign, no leading zero.
bool readNumber(std::string_view text, std::uint64_t& out) {
    // "0" passes, but "007", an empty string or sixteen digits fail.
    if (text.empty() || text.size() > kMostDigits || (text.size() > 1 && text.front() == '0')) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be digits, so "5x" fails.
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<std::string> singleVersion(const AcceptedVersions& accepted) {
    // A splice needs exactly one named version: "*" (nullopt) or several tags refuse the upload in
    // the constructor.
    if (!accepted || accepted->size() != 1) return std::nullopt;
    return accepted->front();
}

}  // namespace

SpliceUpload::SpliceUpload(fs::path dir, AcceptedVersions accepted)
    : dir_(std::move(dir)),
      version_(singleVersion(accepted)),
      upload_(dir_, accepted, false) {
    if (!version_) refuse(SaveResult::BadSplice);
}

void SpliceUpload::refuse(SaveResult why) {
    // Only the first reason is kept, so a later failure cannot mask the cause.
    if (!refused_) refused_ = why;
}

// The stored version, opened at the first step; refused unless it is the
// one the page named.
bool SpliceUpload::openBase() {
    if (baseOpen_) return !refused_;
    baseOpen_ = true;
    // A true result from openDocument counts as a read failure; a missing file or another tag is a
    // Conflict.
    if (openDocument(dir_, base_)) {
        refuse(SaveResult::ReadFailed);
    } else if (!base_.file.isOpen() || base_.tag != *version_) {
        refuse(SaveResult::Conflict);
    }
    return !refused_;
}

void SpliceUpload::emit(std::string_view bytes) {
    made_ += bytes.size();
    // The limit applies to the rebuilt document, not to the splice body.
    if (made_ > kBodyLimit) return refuse(SaveResult::BadSplice);
    upload_.inspect(bytes);
    upload_.take(bytes);
}

void SpliceUpload::copy(std::uint64_t offset, std::uint64_t length) {
    // Written as a subtraction so that offset plus length cannot overflow. With size 10, offset 4
    // and length 6 pass, but length 7 is refused.
    if (offset > base_.size || length > base_.size - offset) return refuse(SaveResult::BadSplice);
    if (base_.file.seek(offset)) return refuse(SaveResult::ReadFailed);
    std::string buffer(kCopyPiece, '\0');
    while (length > 0 && !refused_) {
        std::size_t got = 0;
        std::size_t room = length < kCopyPiece ? static_cast<std::size_t>(length) : kCopyPiece;
        // A read of zero bytes means the file is shorter than its recorded size.
        if (base_.file.read(buffer.data(), room, got) || got == 0) return refuse(SaveResult::ReadFailed);
        emit(std::string_view(buffer.data(), got));
        length -= got;
    }
}

// One step's line, without its line feed.
void SpliceUpload::step(std::string_view line) {
    if (line.empty()) return refuse(SaveResult::BadSplice);
    char kind = line.front();
    line.remove_prefix(1);
    if (kind == 'i') {
        // "i0" is accepted and inserts nothing.
        if (!readNumber(line, inserting_)) refuse(SaveResult::BadSplice);
        return;
    }
    std::size_t comma = line.find(',');
    std::uint64_t offset = 0, length = 0;
    if (kind != 'c' || comma == std::string_view::npos || !readNumber(line.substr(0, comma), offset) ||
        !readNumber(line.substr(comma + 1), length))
        return refuse(SaveResult::BadSplice);
    copy(offset, length);
}

void SpliceUpload::take(std::string_view piece) {
    while (!piece.empty() && !refused_) {
        // Literal bytes may contain line feeds; they are not parsed as steps.
        if (inserting_ > 0) {
            std::size_t n = piece.size() < inserting_ ? piece.size() : static_cast<std::size_t>(inserting_);
            emit(piece.substr(0, n));
            inserting_ -= n;
            piece.remove_prefix(n);
            continue;
        }
        std::size_t end = piece.find('\n');
        line_.append(piece.substr(0, end));
        // A partial line is carried across pieces, and this cap bounds it.
        if (line_.size() > kLongestLine) return refuse(SaveResult::BadSplice);
        if (end == std::string_view::npos) return;
        piece.remove_prefix(end + 1);
        std::string line = std::move(line_);
        line_.clear();
        if (openBase()) step(line);
    }
}

SaveOutcome SpliceUpload::finish(bool bodyBroken) {
    // A body that ends mid-insert or mid-line, or produces no bytes, is refused.
    if (!refused_ && !bodyBroken && (inserting_ > 0 || !line_.empty())) refuse(SaveResult::BadSplice);
    if (!refused_ && !bodyBroken && made_ == 0) refuse(SaveResult::BadSplice);
    if (refused_) {
        upload_.finish(true);  // the temporary file goes
        SaveOutcome outcome;
        outcome.result = *refused_;
        return outcome;
    }
    return upload_.finish(bodyBroken);
}
